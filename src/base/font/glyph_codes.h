// The characters of the two picture fonts. artwork/fonts/ holds the pictures.
#pragma once

constexpr wchar_t kGlyphFontFile[] = L"QNGlyphsEx.qnfont";  // the font of the preset "P_QNGlyphs"
constexpr wchar_t kCursorFontFile[] = L"QNCursors.qnfont";

// Menus. The twelve gutter glyphs run from kGlyphSubmenu to kGlyphRadioDot.
constexpr wchar_t kGlyphSubmenu = L'a';
constexpr wchar_t kGlyphCheck = L'b';
constexpr wchar_t kGlyphEmptyBox = L'c';
constexpr wchar_t kGlyphDragHandle = L'd';
constexpr wchar_t kGlyphRadioRing = L'j';
constexpr wchar_t kGlyphRadioDot = L'l';

// Title bars.
constexpr wchar_t kGlyphClose = L'm';
constexpr wchar_t kGlyphMinimize = L'n';
constexpr wchar_t kGlyphMaximize = L'o';
constexpr wchar_t kGlyphRestore = L'p';
constexpr wchar_t kGlyphCaptionize = L'q';

// Tools.
constexpr wchar_t kGlyphArrowLeft = 0xF01E;
constexpr wchar_t kGlyphArrowRight = 0xF01F;
constexpr wchar_t kGlyphDropper = 0xF024;
constexpr wchar_t kGlyphSnap = 0xF027;
constexpr wchar_t kGlyphSearch = 0xF05B;
constexpr wchar_t kGlyphSineWave = 0xF063;
constexpr wchar_t kGlyphTriangleWave = 0xF064;
constexpr wchar_t kGlyphDice = 0xF0C2;
constexpr wchar_t kGlyphPadlock = 0xF45C;
constexpr wchar_t kGlyphScreenDropper = 0xF50B;

// These may stand in text of any font.
constexpr wchar_t kGlyphPasswordStar = 0x2605;
constexpr wchar_t kGlyphDecimalMark = 0xE5A0;  ///< Takes no room.

/// The picture of an icon number of the name editor.
constexpr wchar_t MixerIconGlyph(int index) {
    constexpr wchar_t kFirstMixerIcon = 0xF400;
    return static_cast<wchar_t>(kFirstMixerIcon + index);
}

/// Which of the two sets of in-text marks holds the character: 1, 2, or 0 for neither. Each set fills the block of
/// 256 characters that starts at its first.
constexpr int IconFontIndex(wchar_t ch) {
    constexpr wchar_t kFirstMark = 0xE400, kFirstOtherMark = 0xE500;
    constexpr int kBlockBits = 8;
    switch (ch >> kBlockBits) {
        case kFirstMark >> kBlockBits: return 1;
        case kFirstOtherMark >> kBlockBits: return 2;
        default: return 0;
    }
}
