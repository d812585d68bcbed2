// Both shipped plug-ins, and what a host that drives them through their binary interface alone needs beyond
// TPlugDriver: to render from one buffer into another, and to find a sample that is not finite.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "support/plugin/plug_driver.h"

inline constexpr const char* kShippedPlugs[] = {"Tonewarp", "VelvetSwirl"};

/// For a test named after each plug-in.
inline std::string PlugName(const testing::TestParamInfo<const char*>& info) { return info.param; }

inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kDenormal = std::numeric_limits<float>::denorm_min();

/// Renders one block without `TPlugInstance::Process`: from `source` into `dest`, which may be the same, while the
/// host holds its render lock as it does around every block.
inline void RenderBlock(TPlugDriver& plug, const float* source, float* dest, int frames) {
    const std::lock_guard lock(plug.Host.RenderLock);
    plug.Plug().RenderEffect(source, dest, frames);
    plug.Host.Song.Advance(double(frames) / plug.SampleRate());
}

/// Where the output has a sample that is not finite; -1 when all are.
inline std::ptrdiff_t FirstNonFinite(TSignalView signal) {
    const auto found = std::ranges::find_if(signal, [](float sample) { return !std::isfinite(sample); });
    return found == signal.end() ? -1 : found - signal.begin();
}
