// How frames are stored, and conversion from one way to another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "dsp/audio_constants.h"

class TObject;

enum class TSampleFormat : uint8_t { Int16, Float32, Float64 };

using TSampleBlock = std::vector<std::byte>;

/// Frames are interleaved, channel 0 first.
struct TFrameLayout {
    int Channels = 2;  ///< 1 or 2.
    TSampleFormat Format = TSampleFormat::Int16;

    constexpr int BytesPerSample() const { return 2 << static_cast<int>(Format); }
    constexpr int BytesPerFrame() const { return Channels * BytesPerSample(); }
    bool operator==(const TFrameLayout&) const = default;
};

/// What turns a stored value into the range -1..1.
template <class T>
inline constexpr float kSampleScale = 1;
template <>
inline constexpr float kSampleScale<int16_t> = kInt16Scale;

template <class T>
constexpr float SampleToFloat(T value) {
    return static_cast<float>(value) * kSampleScale<T>;
}

/// Calls `visit` with `data` as a pointer to the values of `format`.
template <class TVisitor>
auto VisitSamples(TSampleFormat format, const void* data, TVisitor visit) {
    if (format == TSampleFormat::Int16) return visit(static_cast<const int16_t*>(data));
    if (format == TSampleFormat::Float32) return visit(static_cast<const float*>(data));
    return visit(static_cast<const double*>(data));
}

/// Stereo becomes mono by averaging. On the way to 16 bits values are clipped, unless `normalise` scales them all down
/// to fit. Conversions of more than 4 MB report their progress.
void ConvertSampleFrames(const void* source, void* destination, int64_t frames, TFrameLayout from, TFrameLayout to,
                         bool normalise = false);

/// ReportProgress for counts of frames, which may not fit its integers.
void ReportFrameProgress(TObject* sender, int64_t done, int64_t total);
