/*
 * Converts blocks sample by sample with plain loops; the public functions mostly choose a type, a
 * gain or a count for a shared loop. Stereo is interleaved, left before right, so a count of
 * frames stands for twice as many values. Nothing is kept between calls.
 */
#include "dsp/kernels/conversion.h"

#include <algorithm>

#include "dsp/audio_constants.h"
#include "numeric/rounding.h"

namespace {

// Works from the end, so that both blocks may start at one address.
template <class T>
void DoubleEachValue(const T* mono, T* stereo, int count) {
    // Going upwards, i = 0 would overwrite mono[1] before it was read when both blocks are one.
    // Going down, i = 1 fills places 2 and 3 first.
    for (int i = count - 1; i >= 0; --i) stereo[2 * i] = stereo[2 * i + 1] = mono[i];
}

template <class T>
void AverageFramePairs(const T* src, T* dst, int frames) {
    // Reads 2 * `frames` frames. Writing never overtakes reading, so `dst` may be `src` itself:
    // the second frame is read from places 4 to 7 and written to 2 and 3.
    for (int i = 0; i < frames; ++i, src += 4, dst += 2) {
        dst[0] = (src[0] + src[2]) / 2;
        dst[1] = (src[1] + src[3]) / 2;
    }
}

}  // namespace

void StereoToMonoGain(const float* stereo, float* mono, int frames, float gain) {
    for (int i = 0; i < frames; ++i) mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) * gain;
}

void StereoToMonoSum(const float* stereo, float* mono, int frames) { StereoToMonoGain(stereo, mono, frames, 1); }

void StereoToMonoAverage(const float* stereo, float* mono, int frames) { StereoToMonoGain(stereo, mono, frames, 0.5f); }

void MonoToStereoInPlace(float* block, int count) { DoubleEachValue(block, block, count); }

void MonoToStereo64(const double* mono, double* stereo, int count) { DoubleEachValue(mono, stereo, count); }

void DecimateStereo(const float* src, float* dst, int frames) { AverageFramePairs(src, dst, frames); }

void DecimateStereoDouble(const double* src, double* dst, int frames) { AverageFramePairs(src, dst, frames); }

void Int16ToFloat(const int16_t* src, float* dst, int count, float scale) {
    for (int i = 0; i < count; ++i) dst[i] = src[i] * scale;
}

void Int16StereoToFloatPair(const int16_t* stereo, float* const* channels, int frames, float scale) {
    for (int i = 0; i < frames; ++i) {
        channels[0][i] = stereo[2 * i] * scale;
        channels[1][i] = stereo[2 * i + 1] * scale;
    }
}

void FloatToInt16(const float* src, int16_t* dst, int count, float scale) {
    // Clamping has to come before the cast, which would wrap around: at a scale of 32768 a sample
    // of 1.0 rounds to 32768 and is stored as 32767.
    for (int i = 0; i < count; ++i)
        dst[i] = static_cast<int16_t>(std::clamp(Round(src[i] * scale), INT16_MIN, INT16_MAX));
}

void FloatToInt16Rounded(const float* src, int16_t* dst, int frames, float scale) {
    FloatToInt16(src, dst, 2 * frames, scale);
}

void SplitFixed32(double value, int32_t& whole, uint32_t& fraction) {
    // The shift rounds towards minus infinity and the fraction is never negative, so whole +
    // fraction / 2^32 gives the value back. -0.25 splits into -1 and 0xC0000000, which is 0.75.
    // The whole part has to fit 32 bits.
    const int64_t fixed = Round64(value * kFixedPointScale);
    whole = static_cast<int32_t>(fixed >> 32);
    fraction = static_cast<uint32_t>(fixed);
}
