// Messages. Controls get Windows' own and those below through one procedure, whether they have a window or not.
#pragma once

#include "abi/win32.h"

struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;

    /// The position that a mouse message carries.
    constexpr TPoint Pos() const { return {short(LParam), short(LParam >> 16)}; }
    /// The virtual key or the character that a key message carries.
    constexpr WORD CharCode() const { return WORD(WParam); }
    constexpr int WheelDelta() const { return short(WParam >> 16); }

    /// The record that `LParam` points at.
    template <class T>
    T& Data() const {
        return *reinterpret_cast<T*>(LParam);
    }
};

using TWMKey = TMessage;

constexpr LPARAM PointToLParam(TPoint point) { return LPARAM(DWORD(WORD(point.X)) | DWORD(WORD(point.Y)) << 16); }

/// What controls tell each other. Those that end in CHANGED come after the new value is stored.
enum : UINT {
    CM_BASE = 0xB000,
    CM_ACTIVATE = CM_BASE,
    CM_DEACTIVATE,
    CM_ENTER,  ///< the focus came into the control or one of its children
    CM_EXIT,
    CM_DIALOGKEY,   ///< Tab, an arrow, Enter or Escape that the focused control does not want; answer 1 to take it
    CM_DIALOGCHAR,  ///< the same for a character
    CM_HITTEST,     ///< `Pos` in the control's coordinates; answer 0 to let the mouse through
    CM_DESIGNHITTEST,
    CM_MOUSEENTER,
    CM_MOUSELEAVE,
    CM_MOUSEWHEEL,  ///< as `WM_MOUSEWHEEL`; goes on to the parent until a control answers 1
    CM_VISIBLECHANGED,
    CM_SHOWINGCHANGED,
    CM_ENABLEDCHANGED,
    CM_COLORCHANGED,
    CM_FONTCHANGED,
    CM_CURSORCHANGED,
    CM_TEXTCHANGED,
    CM_SHOWHINTCHANGED,
    CM_TABLETOPTIONSCHANGED,
    CM_PARENTCOLORCHANGED,  ///< with `WParam` 1, `LParam` is the colour to take instead of the parent's
    CM_PARENTFONTCHANGED,
    CM_PARENTSHOWHINTCHANGED,
    CM_PARENTTABLETOPTIONSCHANGED,
    CM_CONTROLCHANGE,  ///< `WParam` is the child that came (`LParam` 1) or went (0)
    CM_RELEASE,        ///< posted: free yourself
};

/// A key message is first offered under one of these numbers, for shortcuts and dialog keys; answer 1 to take it.
enum : UINT {
    CN_BASE = 0xBC00,
    CN_KEYDOWN = CN_BASE + WM_KEYDOWN,
    CN_KEYUP = CN_BASE + WM_KEYUP,
    CN_CHAR = CN_BASE + WM_CHAR,
    CN_SYSKEYDOWN = CN_BASE + WM_SYSKEYDOWN,
    CN_SYSKEYUP = CN_BASE + WM_SYSKEYUP,
    CN_SYSCHAR = CN_BASE + WM_SYSCHAR,
};

constexpr bool IsKeyMessage(UINT msg) { return msg >= WM_KEYFIRST && msg <= WM_KEYLAST; }
constexpr bool IsKeyNotification(UINT msg) { return IsKeyMessage(msg - CN_BASE); }
constexpr bool IsMouseMessage(UINT msg) { return msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST; }
