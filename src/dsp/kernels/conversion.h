// Kernels that change a block's channel count, rate or number format. See mixing.h for what all kernels share.
#pragma once

#include <cstdint>

/// mono = (left + right) * gain.
void StereoToMonoGain(const float* stereo, float* mono, int frames, float gain);
void StereoToMonoSum(const float* stereo, float* mono, int frames);
void StereoToMonoAverage(const float* stereo, float* mono, int frames);

/// Writes each value twice; the block has room for 2 * count values.
void MonoToStereoInPlace(float* block, int count);
void MonoToStereo64(const double* mono, double* stereo, int count);

/// Halves the rate: each of the `frames` frames written is the mean of two frames read.
void DecimateStereo(const float* src, float* dst, int frames);
void DecimateStereoDouble(const double* src, double* dst, int frames);

void Int16ToFloat(const int16_t* src, float* dst, int count, float scale);
/// Splits stereo frames into channels[0] and channels[1].
void Int16StereoToFloatPair(const int16_t* stereo, float* const* channels, int frames, float scale);

/// Scales, rounds (ties to even) and saturates.
void FloatToInt16(const float* src, int16_t* dst, int count, float scale);
/// The same for stereo frames.
void FloatToInt16Rounded(const float* src, int16_t* dst, int frames, float scale);

/// The two halves of `value` in 32.32 fixed point.
void SplitFixed32(double value, int32_t& whole, uint32_t& fraction);
