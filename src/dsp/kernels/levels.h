// Kernels that measure or limit magnitudes. See mixing.h for what all kernels share.
#pragma once

/// Whether no magnitude exceeds `threshold`. Not-a-number counts as loud.
bool IsSilent(const float* block, int count, float threshold);

/// The largest magnitude; 0 for an empty block.
float PeakAbs(const float* block, int count);

/// The larger of two values that are not negative.
float MaxOfTwo(float a, float b);

/// dst = min(src, dst).
void MinInPlace(const float* src, float* dst, int count);

/// Limits every magnitude, not-a-number included, and keeps the sign.
void ClipInPlace(float* block, int count, float limit);

/// Above Threshold a magnitude approaches Threshold + Range exponentially, at Rate per unit of excess.
struct TSoftClip {
    float Threshold;
    float Range;
    float Rate;
};

/// Returns how many values were above the threshold.
int SoftClip(float* block, int count, const TSoftClip& curve);

/// Zeroes the values whose magnitude is below kTinyThreshold.
void FlushTinyFloats(float* block, int count);
void FlushTinyDoubles(double* block, int count);
