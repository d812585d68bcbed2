// The options of laying out, measuring and drawing text.
#pragma once

#include <cstdint>

#include "abi/color.h"
#include "abi/flags.h"

/// Alignment and ellipsis are fields of several bits: choose one value of each, and compare under its mask.
enum TTextFlag : uint32_t {
    tfLeft = 0,
    tfRight = 0x1,
    tfCenter = 0x2,
    tfHorizontalMask = 0x3,

    tfTop = 0x8,  ///< The same as giving no vertical alignment.
    tfBottom = 0x10,
    tfMiddle = 0x18,       ///< Centres the lines.
    tfMiddleCaps = 0x20,   ///< Centres the capital letters.
    tfMiddleGlyph = 0x28,  ///< Centres the ink of this very text.
    tfVerticalMask = 0x38,

    tfEndEllipsis = 0x40,
    tfStartEllipsis = 0xC0,
    tfMiddleEllipsis = 0x100,
    tfEllipsisMask = 0x1C0,

    tfCharBreak = 0x400,       ///< Wraps at any character.
    tfWordBreak = 0x800,       ///< Wraps between words, and inside one only when it is wider than the rectangle.
    tfFillWidth = 0x2000,      ///< Spreads each line over the width, by at most MaxXSpacing a character.
    tfRaggedEnd = 0x4000,      ///< With tfFillWidth: the last line of a paragraph is not spread.
    tfNoPrefix = 0x8000,       ///< "&" is a character, not the mark that underlines the next one.
    tfGreyscale = 0x20000,     ///< One coverage for all channels even with QFH_LCD; for translucent targets.
    tfClip = 0x40000,          ///< Clips to the rectangle. The bitmap does this, by narrowing the target.
    tfNoDraw = 0x80000,        ///< The only flag that suppresses drawing.
    tfExtent = 0x100000,       ///< Answers the rectangle of the lines: advances by line heights.
    tfInkExtent = 0x200000,    ///< Answers the rectangle of the ink; with tfExtent, the union of both.
    tfKeepInside = 0x2000000,  ///< Ink that overhangs the aligned edge is moved inside it.
    tfEditing = 0x4000000,     ///< Even in wrapped text, spaces that end a paragraph count towards its width.
    tfPositions = 0x8000000,   ///< Fills the table of character positions.
};
FLAG_SET(TTextFlags, TTextFlag);

constexpr TTextFlag HorizontalAlignment(TTextFlags flags) {
    return TTextFlag(flags.Bits() & uint32_t{tfHorizontalMask});
}
constexpr TTextFlag VerticalAlignment(TTextFlags flags) { return TTextFlag(flags.Bits() & uint32_t{tfVerticalMask}); }
constexpr TTextFlag EllipsisKind(TTextFlags flags) { return TTextFlag(flags.Bits() & uint32_t{tfEllipsisMask}); }

/// The opacity at which the controls draw captions: a sixteenth over the full level, which firms up thin strokes.
constexpr int kFullTextOpacity = kFullLevel + kFullLevel / 16;

/// The length of a side of a text rectangle that is not meant to bound the text.
constexpr int kUnboundedText = 1 << 20;
