// Kernels that take whole areas of 32-bit bitmaps.
#pragma once

#include "graphics/dib.h"

/// Copy `sourceRect` to (x, y), turned a quarter counter-clockwise or clockwise. Neither clips.
void CopyRowRotateLeft(const TDIB& source, const TRect& sourceRect, TDIB& dest, int x, int y);
void CopyRowRotateRight(const TDIB& source, const TRect& sourceRect, TDIB& dest, int x, int y);

/// ScaleRow32 over the part of `rect` that the clip rectangle lets through.
void ScaleRect32(TDIB& dib, TRect rect, int factor);
