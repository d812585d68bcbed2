#include "dsp/resample/time_stretch_binding.h"

#include <algorithm>
#include <array>

#include "base/font/glyph_vault_library.h"

namespace {

constexpr const char* kCreateResampleSource = "ElResampleSource_CreateInstance";
constexpr std::array kEntryPoints{"ElPro_CreateInstance", "ElProDirect_CreateInstance", "ElProV3_CreateInstance",
                                  "ElProV3Direct_CreateInstance", kCreateResampleSource};

HMODULE loaderModule = nullptr;

struct TLibrary {
    HMODULE Module = nullptr;
    ITimeStretchShared* Shared = nullptr;
};

TLibrary Load() {
    const HMODULE loader = loaderModule ? loaderModule : GlyphVault().Module;
    const auto load = FindExport<decltype(&LoadSharedElastiqueDll)>(loader, "LoadSharedElastiqueDll");
    void* loaded = nullptr;
    void* shared = nullptr;
    if (!load || load(&loaded, &shared) == 0 || !loaded || !shared) return {};

    const auto module = static_cast<HMODULE>(loaded);
    if (!std::ranges::all_of(kEntryPoints, [=](const char* name) { return GetProcAddress(module, name) != nullptr; }))
        return {};
    return {module, static_cast<ITimeStretchShared*>(shared)};
}

}  // namespace

void* LoadElastique() { return Load().Module; }

TResampleSourcePtr CreateResampleSource(TElastiqueResampleSourceInputProvider& provider, int channels, float inputRate,
                                        float outputRate, TResampleSourceSettings settings) {
    const TLibrary library = Load();
    if (!library.Module) return nullptr;
    library.Shared->Prepare();
    library.Shared->Configure(kTimeStretchConfiguration);
    const auto create = FindExport<TCreateResampleSource>(library.Module, kCreateResampleSource);
    return TResampleSourcePtr(create(&provider, channels, inputRate, outputRate, settings.First, settings.Second,
                                     settings.Third, settings.Fourth));
}

void SetTimeStretchLoaderModule(void* module) { loaderModule = static_cast<HMODULE>(module); }
