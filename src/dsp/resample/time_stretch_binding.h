// The binding of the optional time-stretch library. Failures are silent: there is then no source.
#pragma once

#include <cstdint>
#include <memory>

#include "abi/time_stretch.h"

struct TResampleSourceReleaser {
    void operator()(IResampleSource* source) const { source->Release(); }
};
using TResampleSourcePtr = std::unique_ptr<IResampleSource, TResampleSourceReleaser>;

/// The library's own settings for a source, passed on as they are.
struct TResampleSourceSettings {
    int32_t First = 1;
    float Second = 0.1f;
    int32_t Third = 11050;
    int32_t Fourth = 0;
};

/// The library's module, which stays GlyphVault's; null when it is refused or lacks one of its entry points.
void* LoadElastique();

/// The provider must outlive the source.
TResampleSourcePtr CreateResampleSource(TElastiqueResampleSourceInputProvider& provider, int channels, float inputRate,
                                        float outputRate, TResampleSourceSettings settings = {});

/// Has the loader looked up in this module instead of GlyphVault, so that a test can stand in for it; null undoes that.
void SetTimeStretchLoaderModule(void* module);
