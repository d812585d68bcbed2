#include "vsthost/vst2/library.h"

#include <algorithm>
#include <cfenv>

#include "base/file_tools.h"
#include "platform/core/text.h"
#include "vsthost/guards/export_names.h"

namespace {

/// The spellings that entry functions have been seen in, most usual first.
constexpr const char* EntryNameTable[] = {
    "VstPluginMain", "VSTPluginMain", "main",          "maiN",          "maIn",
    "maIN",          "mAin",          "mAiN",          "mAIn",          "mAIN",
    "Main",          "MaiN",          "MaIn",          "MaIN",          "MAin",
    "MAiN",          "MAIn",          "MAIN",          "vstpluginmain", "VSTPluginmain",
    "VSTpluginmain", "VSTpluginMain", "vstPluginMain", "vstPluginmain", "vstpluginMain",
};

}  // namespace

bool HasEntryExport(const std::wstring& fileName, const char* entryName) {
    TStringList exports;
    ListExportNames(fileName, exports);
    return std::ranges::any_of(exports.Entries(), [entryName](const TStringList::TEntry& entry) {
        const std::wstring name = LowerCase(entry.Text);
        return name == L"main" || name == L"vstpluginmain" || (entryName && name == LowerCase(ToWide(entryName)));
    });
}

TModuleHandle SafeLoadLibrary(const std::wstring& fileName) {
    const TErrorModeScope quiet(SEM_NOOPENFILEERRORBOX | SEM_FAILCRITICALERRORS);
    std::fenv_t floatingPointState;
    std::fegetenv(&floatingPointState);
    TModuleHandle module(LoadLibraryW(fileName.c_str()));
    std::fesetenv(&floatingPointState);
    return module;
}

TVstEntry FindEntryPoint(HMODULE module, const char* entryName) {
    if (const auto entry = entryName ? FindExport<TVstEntry>(module, entryName) : nullptr) return entry;
    for (const char* name : EntryNameTable) {
        if (const auto entry = FindExport<TVstEntry>(module, name)) return entry;
    }
    return nullptr;
}
