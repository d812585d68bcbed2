// Gains, mixes and pans over blocks of floats.
//
// As with all kernels: `count` counts values and `frames` frames (a stereo frame is left, then right); source and
// destination may be one block; nothing allocates, locks or checks its arguments. "Mix" and "Add" kernels add to the
// destination, the others overwrite it. A ramp's step is added to its gain after each frame.
#pragma once

#include <array>

void MixGain(const float* src, float* dst, int count, float gain);
void MixGainRamp(const float* src, float* dst, int count, float gain, float step);
void MixStereoGains(const float* src, float* dst, int frames, float left, float right);
void MixStereoGainRamp(const float* src, float* dst, int frames, float gain, float step);
void MixStereoGainRamps(const float* src, float* dst, int frames, float left, float right, float leftStep,
                        float rightStep);
void MixMonoToStereoGains(const float* mono, float* stereo, int frames, float left, float right);
void MixMonoToStereoGainRamps(const float* mono, float* stereo, int frames, float left, float right, float leftStep,
                              float rightStep);
void AddMonoToStereo(const float* mono, float* stereo, int frames);
void AddStereo(const float* src, float* dst, int frames);
/// dst = a, scaled per channel, plus b.
void MixTwoStereoGains(const float* a, const float* b, float* dst, int frames, float left, float right);

void ScaleBlock(const float* src, float* dst, int count, float gain);
void ScaleBlockRamp(const float* src, float* dst, int count, float gain, float step);
void ScaleStereo(const float* src, float* dst, int frames, float gain);
void ScaleStereoRamp(const float* src, float* dst, int frames, float gain, float step);

/// dst += a * b.
void MultiplyAdd(const float* a, float* dst, int count, const float* b);
/// dst = a * b.
void MultiplyBlocks(const float* a, float* dst, const float* b, int count);
/// Scales each frame by its own gain.
void MultiplyStereoByMono(const float* src, float* dst, const float* gains, int frames);

/// A 2 x 2 mix. Both arrays are in the order: left to left, right to right, right to left, left to right.
struct TStereoMatrix {
    std::array<float, 4> Gains{1, 1, 0, 0};
    std::array<float, 4> Steps{};
};

/// Both answer whether the matrix was ramping.
bool StereoMatrix(const float* src, float* dst, int frames, const TStereoMatrix& matrix);
bool StereoMatrixAdd(const float* src, float* dst, int frames, const TStereoMatrix& matrix);

/// The channel gains for a pan of -1 (left) to 1 (right): -3 dB at the centre.
void PanEqualPower(float& left, float& right, float pan, float volume);
/// The same at full level in the centre: only the far channel is turned down.
void PanLinear(float& left, float& right, float pan, float volume);
