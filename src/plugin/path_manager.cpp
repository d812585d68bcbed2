#include "plugin/path_manager.h"

#include <array>

#include "platform/core/text.h"

std::wstring TPathManagerWrapper::GetPath(THostPath id) const { return GetPathEx(id, {}, 0, 4); }

std::wstring TPathManagerWrapper::GetPathEx(THostPath id, std::wstring_view text, int a, int b) const {
    std::array<char, kHostPathSize> path{};
    if (!FManager || !FManager->GetPath(id, ToUtf8(text).c_str(), a, b, path.data())) return {};
    path.back() = '\0';
    return ToWide(path.data());
}
