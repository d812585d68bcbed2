// The Windows API, and our geometry seen as its own.
#pragma once

#include <windows.h>

#include <bit>

#include "abi/geometry.h"

constexpr RECT AsRECT(const TRect& rect) { return std::bit_cast<RECT>(rect); }
constexpr POINT AsPOINT(TPoint point) { return std::bit_cast<POINT>(point); }
constexpr TRect AsRect(const RECT& rect) { return std::bit_cast<TRect>(rect); }
constexpr TPoint AsPoint(POINT point) { return std::bit_cast<TPoint>(point); }

/// The export `name` of `module` as a pointer of the type `TFunction`; null when either is missing.
template <class TFunction>
TFunction FindExport(HMODULE module, const char* name) {
    return module ? reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}
