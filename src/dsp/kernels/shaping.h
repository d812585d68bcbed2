// Kernels that draw curves or send values through them. See mixing.h for what all kernels share.
#pragma once

#include <cstdint>

/// dst = |2 frac(src * frequency) - 1| * amplitude, for phases that are not negative.
void TriangleWave(const float* src, float* dst, int count, float frequency, float amplitude);

/// dst[i] = 1 - amount * ratio^i.
void FillDecayRamp(float* dst, int count, float amount, float ratio);

/// dst = (x (2 - x))^2: an S-curve over 0..1.
void SquaredEaseOut(const float* src, float* dst, int count);

// Table shapers: dst = dry * x + wet * curve(x * drive), where a 16-bit entry of 32768 would stand for 1.

/// Entries 0..top cover 0..1 and are mirrored for negative inputs. Takes the nearest entry.
void ShapeTable16(const float* src, float* dst, int count, const int16_t* table, int top, float dry, float wet,
                  float drive);
/// The same, interpolated; the table has a guard entry at top + 1.
void ShapeTable16Lerp(const float* src, float* dst, int count, const int16_t* table, int top, float dry, float wet,
                      float drive);
/// The same over a float table, without a dry part.
void ShapeTableFloatLerp(const float* src, float* dst, int count, const float* table, int top, float wet, float drive);

/// Entries 0..top cover -1..1. Takes the nearest entry.
void ShapeTable16Offset(const float* src, float* dst, int count, const int16_t* table, int top, float dry, float wet,
                        float drive);
/// The same, interpolated; the table has guard entries at -1 and top + 1, whose slopes continue outwards.
void ShapeTable16OffsetLerp(const float* src, float* dst, int count, const int16_t* table, int top, float dry,
                            float wet, float drive);
