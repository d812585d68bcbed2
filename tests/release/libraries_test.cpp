// What holds for every DLL of the release.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "abi/glyph_vault.h"
#include "abi/pitch_engine.h"
#include "abi/vecprims.h"
#include "abi/vector_renderer.h"
#include "abi/video.h"
#include "abi/vst2.h"
#include "base/file_tools.h"
#include "platform/core/stream.h"
#include "platform/core/text.h"
#include "support/plugin/plug_driver.h"
#include "support/ui/leaks.h"
#include "support/ui/pump.h"
#include "vsthost/formats/export_table.h"

namespace {

namespace fs = std::filesystem;
using TNames = std::set<std::string>;

#define EXPORT_OF(module, name) FindExport<decltype(&name)>(module, #name)
#define NAME_OF_ENTRY(result, name, parameters) #name,

void UseGlyphVault(HMODULE module) {
    EXPORT_OF(module, FontCache_AcquireFont)("missing.ttf", nullptr)->Release();
    EXPORT_OF(module, AcquireSharedThreadBank)(kThreadBankVersion)->Release();
    EXPORT_OF(module, AcquireSharedAnimTimer)()->Release();
}

void UseRenderer(HMODULE module) { FindExport<AggRenderer* (*)()>(module, "AggCreateInstance")()->Release(); }

void UsePitchEngine(HMODULE module) {
    PSOLAIntf* engine = FindExport<PSOLAIntf* (*)()>(module, "PSOLA_CreateInstance")();
    engine->Init(48000);
    engine->Destroy();
}

void UsePictureLoader(HMODULE module) {
    EXPORT_OF(module, QNVideo_LoadBitmap)("missing.png", nullptr, [](void*, int, int, int, int, const void*) {});
}

void UseChorusEngine(HMODULE module) {
    const auto host = [](AEffect*, int, int, std::intptr_t, void*, float) -> std::intptr_t { return kVstVersion; };
    AEffect* effect = FindExport<TVstEntry>(module, "VSTPluginMain")(host);
    for (const int opcode : {effOpen, effClose}) effect->dispatcher(effect, opcode, 0, 0, nullptr, 0);
}

void UsePlugin(HMODULE module) {
    TPlugDriver plug(GetModulePath(module));
    plug.OpenEditor();
    PumpMessages();
}

struct TLibrary {
    fs::path File;
    void (*Use)(HMODULE);
    TNames Exports;
};

void PrintTo(const TLibrary& library, std::ostream* out) { *out << library.File; }

const TLibrary kLibraries[] = {
    {"Shared/GlyphVault_x64.dll",
     UseGlyphVault,
     {"FontCache_AcquireFont", "FontCache_CleanUp", "FontCache_GetStats", "AcquireSharedThreadBank",
      "AcquireSharedAnimTimer", "LoadSharedElastiqueDll"}},
    {"Shared/vecprims_v2_x64.dll", UseRenderer, {VECPRIMS_ENTRIES(NAME_OF_ENTRY) "AggCreateInstance"}},
    {"Shared/qndsp_x64.dll", UsePitchEngine, {"GeneralTonewarp_CreateInstance", "PSOLA_CreateInstance"}},
    {"Shared/ffmpeg/x64/qnvideo_x64.dll", UsePictureLoader, {"QNVideo_LoadBitmap"}},
    {"Plugins/VelvetSwirl/engine_x64.dll", UseChorusEngine, {"VSTPluginMain", "main"}},
    {"Plugins/VelvetSwirl/VelvetSwirl_x64.dll", UsePlugin, {"CreatePlugInstance"}},
    {"Plugins/Tonewarp/Tonewarp_x64.dll", UsePlugin, {"CreatePlugInstance"}},
};

const std::set<std::wstring> kWindowsLibraries{L"advapi32.dll",      L"comdlg32.dll", L"gdi32.dll",   L"kernel32.dll",
                                               L"msvcrt.dll",        L"ole32.dll",    L"shell32.dll", L"user32.dll",
                                               L"windowscodecs.dll", L"winmm.dll"};

fs::path Stage() { return fs::path(GetModulePath(nullptr)).parent_path(); }

std::vector<std::wstring> ImportedLibraries(const fs::path& file) {
    const TModuleHandle module(LoadLibraryExW(file.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES));
    const auto* image = reinterpret_cast<const char*>(module.get());
    const auto* headers =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(image + reinterpret_cast<const IMAGE_DOS_HEADER*>(image)->e_lfanew);
    const DWORD table = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    std::vector<std::wstring> names;
    for (auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(image + table); entry->Name; ++entry) {
        names.push_back(LowerCase(ToWide(image + entry->Name)));
    }
    return names;
}

TEST(Release, EveryLibraryIsListedHere) {
    std::set<fs::path> found, listed;
    for (const char* folder : {"Shared", "Plugins"}) {
        for (const auto& entry : fs::recursive_directory_iterator(Stage() / folder)) {
            if (entry.path().extension() == ".dll") found.insert(entry.path().filename());
        }
    }
    for (const TLibrary& library : kLibraries) listed.insert(library.File.filename());
    EXPECT_EQ(found, listed);
}

class TShippedLibrary : public testing::TestWithParam<TLibrary> {
protected:
    void LoadUseAndUnload() const {
        TModuleHandle module(LoadLibraryW(File.c_str()));
        ASSERT_TRUE(module);
        GetParam().Use(module.get());
        module.reset();
        // A thread on its way out may hold one for a moment.
        ASSERT_TRUE(PumpUntil([] {
            return std::ranges::none_of(
                kLibraries, [](const TLibrary& library) { return GetModuleHandleW(library.File.filename().c_str()); });
        }));
    }

    const fs::path File = (Stage() / GetParam().File).make_preferred();
};

TEST_P(TShippedLibrary, ExportsItsEntryPointsAndImportsOnlyWindows) {
    const std::vector<std::string> exports = ReadExportNames(ReadFileBytes(File));
    EXPECT_EQ(TNames(exports.begin(), exports.end()), GetParam().Exports);

    for (const std::wstring& name : ImportedLibraries(File)) EXPECT_TRUE(kWindowsLibraries.contains(name)) << name;
}

TEST_P(TShippedLibrary, LeavesNothingBehindWhenUnloaded) {
    // Windows' own libraries fill caches at first, and some leak when they are unloaded.
    for (const std::wstring& name : kWindowsLibraries) LoadLibraryW(name.c_str());
    const THostWindow host;
    for (int round = 0; round < 2; ++round) ASSERT_NO_FATAL_FAILURE(LoadUseAndUnload());
    const int slots = CountFreeThreadSlots();
    const int gdiObjects = CountGdiObjects();
    const int kernelHandles = CountKernelHandles();

    // Windows' thread pool opens handles as it pleases, so only one for every round counts as a leak.
    constexpr int kRounds = 12;
    for (int round = 0; round < kRounds; ++round) ASSERT_NO_FATAL_FAILURE(LoadUseAndUnload());
    EXPECT_EQ(CountFreeThreadSlots(), slots);
    EXPECT_EQ(CountGdiObjects(), gdiObjects);
    EXPECT_LT(CountKernelHandles(), kernelHandles + kRounds);
}

/// Whether the library holds the run-time type of the class, which it does when it holds the class's code.
bool HoldsClass(const TBytes& library, const std::string& name) {
    const std::string typeName = std::to_string(name.size()) + name + '\0';
    return std::ranges::search(library, typeName, {}, [](std::uint8_t b) { return char(b); }).begin() != library.end();
}

TEST(Release, VelvetSwirlLeavesOutWhatOnlyTonewarpUses) {
    const TBytes tonewarp = ReadFileBytes((Stage() / "Plugins/Tonewarp/Tonewarp_x64.dll").wstring());
    const TBytes velvetSwirl = ReadFileBytes((Stage() / "Plugins/VelvetSwirl/VelvetSwirl_x64.dll").wstring());
    for (const char* name :
         {"TTestPlug", "TSynthEditorForm", "TWAVSample", "TResampler", "THQWAVScope", "TQuickXYZ", "TVectorDigiWheel",
          "TCustomVectorPanel", "TQuickCombo", "TQuickCustomMemo", "TFavOpenDialog", "TPaletteEditorForm",
          "TNameEditForm", "TLightweightLayeredControl", "TLayeredControlThread"}) {
        EXPECT_TRUE(HoldsClass(tonewarp, name)) << name;
        EXPECT_FALSE(HoldsClass(velvetSwirl, name)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Release, TShippedLibrary, testing::ValuesIn(kLibraries),
                         [](const auto& info) { return info.param.File.stem().string(); });

}  // namespace
