// Rectangles from one number type to another.
#pragma once

#include "abi/geometry.h"
#include "numeric/rounding.h"

/// Each edge to the nearest pixel.
template <class T>
TRect Rounded(const TBasicRect<T>& rect) {
    return {Round(rect.Left), Round(rect.Top), Round(rect.Right), Round(rect.Bottom)};
}

template <class T>
constexpr TRectD ToRectD(const TBasicRect<T>& rect) {
    return {double(rect.Left), double(rect.Top), double(rect.Right), double(rect.Bottom)};
}

constexpr TSize SizeOf(const TRect& rect) { return {rect.Width(), rect.Height()}; }
