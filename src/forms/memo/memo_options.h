#pragma once

#include <cstdint>

#include "abi/flags.h"

enum TQuickMemoOption : std::uint16_t {
    qmSingleLine = 1 << 0,  ///< the line is as high as the memo, breaks become spaces, and Enter accepts
    qmWordBreak = 1 << 1,
    qmCharBreak = 1 << 2,
    qmFillWidth = 1 << 3,    ///< wrapped lines are justified, unless the text can be edited
    qmAutoYOffset = 1 << 4,  ///< centres the capitals in their lines
    qmPassword = 1 << 5,     ///< masks the text, and keeps it off the clipboard
    qmNumerical = 1 << 6,    ///< only the characters of numbers can be typed
    qmNoZoom = 1 << 7,
    qmUseTab = 1 << 8,              ///< Tab is typed instead of moving the focus
    qmNoUnfocus = 1 << 9,           ///< leaves Escape and Enter to its form
    qmNoUnfocusOnAccept = 1 << 10,  ///< without `OnAccept`, Enter raises `OnExit` and keeps the focus
    qmVFadeOut = 1 << 11,           ///< the text fades out over the top and bottom margins
    qmHFadeOut = 1 << 12,           ///< no effect
};
FLAG_SET(TQuickMemoOptions, TQuickMemoOption);

/// Each allows less than the one before.
enum TQuickMemoAccessMode : std::uint8_t {
    qmFull,
    qmReadOnly,  ///< selecting and copying
    qmViewOnly,  ///< scrolling and zooming
};
