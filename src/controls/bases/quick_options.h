// The option word that decides how a control is painted, hit and scrolled.
#pragma once

#include <cstdint>

#include "abi/flags.h"

enum TQuickOption : std::uint32_t {
    qoNoFlicker = 0x1,         ///< painted through a bitmap even where no paint root provides one
    qoClipByRects = 0x2,       ///< `Paint` runs for each rectangle of the clip region, not once for the box around it
    qoDIBOnly = 0x4,           ///< its canvas gets a bitmap, but no device context
    qoTransparent = 0x8,       ///< what lies below shows through
    qoPaintRoot = 0x10,        ///< a window that paints all the controls inside it
    qoNoPaint = 0x20,          ///< has no image of its own
    qoTopLayer = 0x40,         ///< a window whose `Paint` runs again over its children
    qoEraseBackground = 0x80,  ///< Windows may erase the window
    qoDesignInteractive = 0x100,  ///< in a designer, takes the mouse below its top quarter
    qoSolid = 0x200,              ///< takes the mouse instead of letting it through
    qoTouchTarget = 0x400,        ///< with `qoSolid`, attracts a finger that lands nearby
    qoPreciseHitTest = 0x800,     ///< only its drawn shape takes the mouse; for descendants to honour
    qoNoScroll = 0x1000,          ///< stays in place when its parent scrolls
    qoHotMargins = 0x2000,        ///< takes the mouse in its margins too
    qoNoAutoFocus = 0x4000,       ///< a form inside another window that does not take the focus by itself
};
FLAG_SET(TQuickOptions, TQuickOption);

/// A control with such a word: the control bases, and the forms, which do not descend from them.
class IQuickOptionsOwner {
public:
    /// Also copies the word into the control's canvas.
    virtual void SetQuickOptions(TQuickOptions options) = 0;

protected:
    ~IQuickOptionsOwner() = default;
};
