// The words in which controls say where they belong.
#pragma once

#include <cstdint>

#include "abi/flags.h"
#include "abi/geometry.h"

/// Which side of its parent's free area a control takes. `alCustom` leaves it to the parent's `OnAlignPosition`.
enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

/// The edges that keep their distance from the parent's. With neither of two opposite ones, the middle keeps its
/// relative place.
enum TAnchorKind : std::uint8_t { akLeft = 0x1, akTop = 0x2, akRight = 0x4, akBottom = 0x8 };
FLAG_SET(TAnchors, TAnchorKind);

/// Where text stands in a rectangle.
enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TVerticalLayout : std::uint8_t { tlTop, tlCenter, tlBottom };

/// Room on the four sides of a rectangle, in pixels.
struct TMargins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr TRect Around(const TRect& rect) const {
        return {rect.Left - Left, rect.Top - Top, rect.Right + Right, rect.Bottom + Bottom};
    }
    constexpr TRect Inside(const TRect& rect) const {
        return {rect.Left + Left, rect.Top + Top, rect.Right - Right, rect.Bottom - Bottom};
    }
    constexpr bool operator==(const TMargins&) const = default;
};

using TPadding = TMargins;
