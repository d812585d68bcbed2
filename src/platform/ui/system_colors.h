// Colour values that stand for a colour of the user's desktop theme, or for none.
#pragma once

#include "abi/color.h"
#include "abi/win32.h"

constexpr TColor SystemColor(int index) { return 0xFF000000 | TColor(index); }

constexpr TColor clActiveCaption = SystemColor(COLOR_ACTIVECAPTION);
constexpr TColor clInactiveCaption = SystemColor(COLOR_INACTIVECAPTION);
constexpr TColor clMenu = SystemColor(COLOR_MENU);
constexpr TColor clWindow = SystemColor(COLOR_WINDOW);
constexpr TColor clWindowText = SystemColor(COLOR_WINDOWTEXT);
constexpr TColor clCaptionText = SystemColor(COLOR_CAPTIONTEXT);
constexpr TColor clBtnFace = SystemColor(COLOR_BTNFACE);
constexpr TColor clInactiveCaptionText = SystemColor(COLOR_INACTIVECAPTIONTEXT);

constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

/// Red, green and blue alone. Other values with a full alpha byte are ordinary colours, opaque black among them.
inline TColor ColorToRGB(TColor color) {
    const bool isSystemColor = color > SystemColor(0) && color <= SystemColor(COLOR_MENUBAR);
    return (isSystemColor ? GetSysColor(int(color & 0xFF)) : color) & 0xFFFFFF;
}
