#include "host/plug_library.h"

#include <fmt/core.h>

#include <stdexcept>

#include "host/encoding.h"

namespace {

HMODULE Load(const std::filesystem::path& file) {
    if (const HMODULE module = LoadLibraryW(std::filesystem::absolute(file).make_preferred().c_str())) return module;
    const bool refused = GetLastError() == ERROR_DLL_INIT_FAILED;
    const char* reason = !std::filesystem::exists(file) ? "there is no such plug-in"
                         : refused                      ? "the plug-in cannot start; is its Shared folder missing?"
                                                        : "this is not a 64-bit Windows library";
    throw std::runtime_error(fmt::format("{}: {}", Utf8Of(file), reason));
}

}  // namespace

TPlugLibrary::TPlugLibrary(const std::filesystem::path& file)
    : FModule(Load(file)), FCreate(FindExport<TCreatePlugInstance>(FModule, kCreatePlugInstanceName)) {
    if (FCreate) return;
    FreeLibrary(FModule);
    throw std::runtime_error(fmt::format("{}: this library is not a plug-in", Utf8Of(file)));
}

std::filesystem::path InstalledPlugPath(const std::filesystem::path& name) {
    constexpr DWORD kLongestPath = 32768;
    std::wstring program(kLongestPath, L'\0');
    program.resize(GetModuleFileNameW(nullptr, program.data(), kLongestPath));
    return std::filesystem::path(program).parent_path() / "Plugins" / name / (name.native() + L"_x64.dll");
}
