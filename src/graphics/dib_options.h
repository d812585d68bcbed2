// The modes and option words that TDIB's operations take.
#pragma once

#include <cstdint>

#include "abi/flags.h"
#include "abi/vecprims.h"

/// How primitives put a colour into a pixel. Switch it around a drawing and restore pmNormal.
enum TDIBPixelMode : uint8_t {
    pmNormal,
    pmAdd,        ///< adds light, saturating
    pmSubtract,   ///< takes light away, saturating
    pmChannel,    ///< as pmNormal, on the byte TDIB::Channel() alone
    pmWholeClip,  ///< makes the radial glow modulate the whole clip rectangle
};

enum TClipFlag : uint8_t {
    cfPixelsOnly = 0,
    cfRenderer = 1,  ///< the vector renderer follows the change
};
FLAG_SET(TClipFlags, TClipFlag);

enum TRampFlag : uint8_t {
    rfEaseOut = 1,      ///< softens both ends
    rfExponential = 2,  ///< the curve bends exponentially instead of cubically
};
FLAG_SET(TRampFlags, TRampFlag);

enum TResampleFlag : uint32_t {
    rsNearest = 1,
    rsNoSuperSampling = 2,       ///< shrinks with Lanczos too
    rsKeepFactors = 4,           ///< does not fit the factors to the rounded size
    rsZeroBorder = 0x10000,      ///< the filter sees zeros beyond the edges
    rsRepeatedBorder = 0x20000,  ///< the filter sees the edge pixels repeated
};
FLAG_SET(TResampleFlags, TResampleFlag);

/// One filter, with any of the edge treatments.
enum TInterpolationFlag : uint32_t {
    ifNearest = kResizeNearest,
    ifSuperSampling = kResizeSuperSampling,
    ifLanczos = kResizeLanczos,
    ifZeroBorder = rsZeroBorder,
    ifRepeatedBorder = rsRepeatedBorder,
    ifSubpixelEdge = kResizeSubpixelEdge,
};
FLAG_SET(TInterpolation, TInterpolationFlag);

enum class TMarginFill { Color, RepeatEdge, None };

enum TPNGFlag : uint8_t { pngUncompressed = 1 };
FLAG_SET(TPNGFlags, TPNGFlag);
