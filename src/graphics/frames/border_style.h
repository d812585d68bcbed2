// Border styles, and the traits that each stands for.
#pragma once

#include <cstdint>

#include "abi/flags.h"

enum TQuickBorderStyle : uint8_t {
    bsNone,
    bsUnknown,  ///< A set of traits that has no name.
    bsRaised,
    bsRounded,
    bsBlack,
    bsSingle,
    bsFlatSingle,
    bsOpaqueSingle,
    bsMiterSingle,
    bsOpaqueMiterSingle,
    bsColorSingle,
    bsColorMiterSingle,
    bsRoomSingle,
    bsDouble,
    bsFlatDouble,
    bsOpaqueDouble,
    bsMiterDouble,
    bsColorDouble,
    bsOutlineDouble,
    bsOpaqueDoubleAlt,
};

enum TQuickBorderTrait : uint16_t {
    bsxSingle = 1 << 0,
    bsxDouble = 1 << 1,         ///< A fainter second line round the first.
    bsxDoubleAlt = 1 << 2,      ///< The second line drops like a shadow.
    bsxDoubleOutline = 1 << 3,  ///< The second line is a light halo.
    bsxRoom = 1 << 4,           ///< Leaves room for a border and draws none.
    bsxOpaque = 1 << 5,         ///< Darkened background instead of translucent black.
    bsxColor = 1 << 6,          ///< Darkened face instead of translucent black.
    bsxMiter = 1 << 7,
    bsxBlackFill = 1 << 8,
    bsxGradient = 1 << 9,
    bsxOldRaised = 1 << 10,
    bsxOldFlat = 1 << 11,
    bsxOldRounded = 1 << 12,
};
FLAG_SET(TQuickBorderStyleEx, TQuickBorderTrait);

inline constexpr TQuickBorderStyleEx kDoubleBorderTraits = bsxDouble | bsxDoubleAlt | bsxDoubleOutline;

/// No traits for a value that names no style.
TQuickBorderStyleEx BorderStyleToEx(TQuickBorderStyle style);

/// The first style with exactly these traits, or bsUnknown.
TQuickBorderStyle BorderStyleFromEx(TQuickBorderStyleEx traits);

/// How many lines wide a border is: 0, 1 or 2.
int BorderLineCount(TQuickBorderStyleEx traits);
