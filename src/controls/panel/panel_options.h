#pragma once

#include <cstdint>

#include "abi/flags.h"

enum TVectorPanelStyle : std::uint8_t {
    psDefault,     ///< no border
    psSober,       ///< a border
    psSoberFocus,  ///< a border, and a ring that fades in with the focus
    psNoPaint,     ///< no image of its own
    psPaintBg,     ///< no border; a memo fills its text area
};

enum TQuickScrollBoxOption : std::uint32_t {
    sbScrollChildren = 1 << 0,  ///< scrolling moves the child controls
    sbInvalidate = 1 << 1,      ///< scrolling repaints instead of moving pixels
    sbPan = 1 << 2,             ///< the middle button drags the content, and the X buttons press the arrows
    sbAutoHMax = 1 << 3,        ///< the content is as wide as the children need
    sbAutoVMax = 1 << 4,        ///< and as high
    sbPages = 1 << 5,           ///< scrolls by whole views
    sbEndless = 1 << 6,         ///< the last page is followed by the first
    sbElastic = 1 << 7,
    sbInertia = 1 << 8,

    sbCollapsible = 1 << 9,
    sbCollapseArrowOnly = 1 << 10,  ///< the rest of a collapsed panel's caption does not open it
    sbCollapseNoMoveChildren = 1 << 11,
    sbCollapseNoHideChildren = 1 << 12,  ///< no effect

    sbFullCaption = 1 << 13,       ///< the caption band spans the whole width
    sbAutoPadding = 1 << 14,       ///< `Padding` keeps aligned children off the caption band and the bars
    sbFormSizer = 1 << 15,         ///< its bottom-right corner resizes the form
    sbCaptionParentCol = 1 << 16,  ///< the caption band has the parent's colour
    sbParentAlpha = 1 << 17,       ///< as translucent as its form
    sbParentAlphaAlt = 1 << 18,    ///< `Alpha` leads from the form's translucency to opaque
    sbSolidBorder = 1 << 19,       ///< the caption band's corner is square
    sbForwardKeys = 1 << 20,       ///< offers keys to its parent first, and keeps no focus
    sbReversedPosition = 1 << 21,  ///< the bars are at the top and the left
};
FLAG_SET(TQuickScrollBoxOptions, TQuickScrollBoxOption);
