#include "plugin/path_manager.h"

#include <array>

#include "platform/core/text.h"

namespace {

/// What every plug-in passes; their meaning is the host's.
constexpr int kUsualA = 0, kUsualB = 4;

}  // namespace

std::wstring TPathManagerWrapper::GetPath(THostPath id) const { return GetPathEx(id, {}, kUsualA, kUsualB); }

std::wstring TPathManagerWrapper::GetPathEx(THostPath id, std::wstring_view text, int a, int b) const {
    std::array<char, kHostPathSize> path{};
    if (!FManager || !FManager->GetPath(id, ToUtf8(text).c_str(), a, b, path.data())) return {};
    path.back() = '\0';
    return ToWide(path.data());
}
