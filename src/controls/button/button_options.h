#pragma once

#include <cstdint>

#include "abi/flags.h"
#include "controls/wheel/wheel_options.h"

enum TTransBtnOption : std::uint32_t {
    tbDirectClick = 1u << 0,   ///< clicks on the press instead of the release
    tbNoRelease = 1u << 1,     ///< a click cannot bring it up again
    tbNoLostFocus = 1u << 2,   ///< dragging out of it does not take the press back
    tbShowPressed = 1u << 3,   ///< the content moves while it is down
    tbShowDisabled = 1u << 4,  ///< looks disabled, and works all the same
    tbOnOver = 1u << 5,        ///< repaints when the mouse comes and goes

    // The cells that follow the normal one in the glyph strip, in this order.
    tbHasDownGlyph = 1u << 6,
    tbHasDisabledGlyph = 1u << 7,
    tbHasOnOverGlyph = 1u << 8,

    tbAutoOnOverGlyph = 1u << 9,     ///< no effect
    tbAutoDisabledGlyph = 1u << 10,  ///< no effect
    tbAutoSize = 1u << 11,           ///< with `FS_Bitmap`, takes the size of a glyph cell
    tbBorder = 1u << 12,
    tbFocusParent = 1u << 13,  ///< a press gives its parent the focus
    tbTransparent = 1u << 14,
    tbOwnPopupProp = 1u << 15,        ///< its menu takes its colours
    tbFlatCornersOnPopup = 1u << 16,  ///< the corners that touch its open menu are square
    tbHiddenAnim = 1u << 17,          ///< the effect runs even while nobody can see it
    tbDownArrow = 1u << 18,
    tbHighlight = 1u << 19,  ///< the caption lights up while it is down or, with `tbOnOver`, under the mouse

    // For combo boxes.
    tbCanEdit = 1u << 20,
    tbSplitList = 1u << 21,  ///< no effect
    tbGlyphFromValue = 1u << 22,
    tbNoText = 1u << 23,
    tbLeftPopupAlign = 1u << 24,

    tbTextFillWidth = 1u << 25,
    tbTextCenterUpper = 1u << 26,  ///< centres the capital letters
    tbTextCenterGlyph = 1u << 27,  ///< centres the ink
    tbTextMidEllipsis = 1u << 28,
    tbNoAutoMargins = 1u << 29,   ///< the content may reach into the frame's corners
    tbTrashGlyph = 1u << 30,      ///< no effect
    tbLightenCaption = 1u << 31,  ///< the effect lightens the caption instead of fading it to the font's colour
};
FLAG_SET(TTransBtnOptions, TTransBtnOption);

enum TTransBtnOption2 : std::uint8_t {
    tbStayDown = 1 << 0,          ///< a toggle
    tbSorted = 1 << 1,            ///< for combo boxes
    tbNoTree = 1 << 2,            ///< for combo boxes
    tbKeepStateOnPopup = 1 << 3,  ///< does not go down while its menu is open
    tbRemoveEmptyMenus = 1 << 4,  ///< for combo boxes
    tbMatchFontSize = 1 << 5,     ///< for combo boxes
};
FLAG_SET(TTransBtnOptions2, TTransBtnOption2);

/// What a button's effect level moves. Any but the first moves the drop-down arrow and the captions that fade.
enum TFXType : std::uint8_t {
    FX_None,
    FX_Blend,  ///< frame and glyph cross-fade to their pressed look
    FX_Color,
    FX_HRasterBlend,  ///< the pressed glyph shines through in a band that sweeps across its rows
};

/// The effect position at full level.
inline constexpr int kFXFull = 12288;

/// Effect positions a millisecond, 1..kFXFull.
using TFXSpeed = int;
