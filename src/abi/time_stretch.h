// The time-stretch library, which GlyphVault loads on request. It is optional, and only its resampler is used.
#pragma once

#include <cstdint>

/// Where a resample source gets its input. It is called from inside IResampleSource::Render.
class TElastiqueResampleSourceInputProvider {
public:
    /// Fills `count` floats of each channel's block with the frames from `position` on, which may lie anywhere.
    virtual void ProvideInput(int64_t position, int32_t count, float* const* channels) noexcept = 0;

protected:
    ~TElastiqueResampleSourceInputProvider() = default;
};

/// A resampler of the library. Positions are in frames of the input; one thread at a time may use it.
class IResampleSource {
public:
    virtual void Release() noexcept = 0;
    virtual void Reserved1() noexcept = 0;
    virtual void Reserved2() noexcept = 0;
    virtual void SetPosition(double position) noexcept = 0;
    /// Fills `count` floats of each channel's block and answers the new position.
    virtual double Render(float* const* channels, int32_t count) noexcept = 0;

protected:
    ~IResampleSource() = default;
};

/// The object that comes with the library and stays its own. Before each creation it expects Prepare, then
/// Configure(kTimeStretchConfiguration).
class ITimeStretchShared {
public:
    virtual void Reserved0() noexcept = 0;
    virtual void Reserved1() noexcept = 0;
    virtual void Reserved2() noexcept = 0;
    virtual void Configure(int32_t value) noexcept = 0;
    virtual void Reserved4() noexcept = 0;
    virtual void Prepare() noexcept = 0;

protected:
    ~ITimeStretchShared() = default;
};

inline constexpr int32_t kTimeStretchConfiguration = 0x1000000;

/// The export ElResampleSource_CreateInstance. Rates are in Hz; the last four values are the library's own settings.
using TCreateResampleSource = IResampleSource* (*)(TElastiqueResampleSourceInputProvider* provider, int32_t channels,
                                                   float inputRate, float outputRate, int32_t, float, int32_t, int32_t);
