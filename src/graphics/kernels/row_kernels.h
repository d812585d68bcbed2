// The inner loops of bitmap drawing. They work on raw rows and know nothing of clipping. A destination may be the
// same row as its source, pitches are in bytes and may be negative, and a count below 1 does nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "graphics/pixel_color.h"

/// Four 16-bit lanes, one a channel: blue, green, red, alpha, from the low bits up.
using TChannelWords = uint64_t;
/// Four pixels that repeat along a row.
using TPixelPattern = std::array<TPixelColor, 4>;
/// What WeightAddRow adds to four neighbouring pixels, in 1/64 of a level.
using TAddendPattern = std::array<TChannelWords, 4>;

constexpr TChannelWords AllChannels(uint16_t value) { return value * 0x0001'0001'0001'0001ull; }

// Compositing; opacity is 0..256.

/// Premultiplied source over destination.
void BlendRowsPremul(const TPixelColor* source, TPixelColor* dest, int width, int height, ptrdiff_t sourcePitch,
                     ptrdiff_t destPitch);
void BlendRowsPremulOpacity(const TPixelColor* source, TPixelColor* dest, int width, int height, ptrdiff_t sourcePitch,
                            ptrdiff_t destPitch, int opacity);
/// Moves all four bytes towards the source, whatever its alpha.
void CrossfadeRows(const TPixelColor* source, TPixelColor* dest, int width, int height, ptrdiff_t sourcePitch,
                   ptrdiff_t destPitch, int opacity);

// Multiplying and adding.

/// byte × factor / 256, saturated. Only the low 16 bits of the factor count.
void ScaleRow32(const TPixelColor* source, TPixelColor* dest, int count, int factor);
/// byte × factor / 256 + addend, saturated, on `count` pixels of three bytes.
void MulAddRow24(const uint8_t* source, uint8_t* dest, int count, TChannelWords factor, TChannelWords addend);
/// (byte × factor + addend) / 256; the sum must fit 16 bits.
void MulAddRow32(const TPixelColor* source, TPixelColor* dest, int count, TChannelWords addend, TChannelWords factor);
/// Adds each pixel's level, limited to 0..255, to its four bytes.
void AddGreyRow(const TPixelColor* source, TPixelColor* dest, int count, const int32_t* levels);
/// (byte × weight / 256 + addend) / 64, saturated: a weight of 16384 keeps the pixel.
void WeightAddRow(const TPixelColor* source, TPixelColor* dest, int count, const float* weights,
                  const TAddendPattern& addend);

// Fills and patterns.

void FillRow32(TPixelColor* dest, TPixelColor value, int count);
/// The fill that primitives call. Start-up swaps in a wider one where the processor has it.
extern void (*FillRow)(TPixelColor* dest, TPixelColor value, int count);
void FillColumn32(TPixelColor* dest, TPixelColor value, int count, ptrdiff_t stride);
void StorePatternRow(const TPixelPattern& pattern, TPixelColor* dest, int count);
void AddPatternRow(const TPixelColor* source, TPixelColor* dest, int count, const TPixelPattern& pattern);
void SubPatternRow(const TPixelColor* source, TPixelColor* dest, int count, const TPixelPattern& pattern);
