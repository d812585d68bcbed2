// The backgrounds of forms and panels: a plain colour or a wallpaper, and the border around the client area.
#pragma once

#include "graphics/image_strip.h"
#include "platform/ui/win_control.h"

/// Fills all that is being painted of a control with its `Color`. The opacity, 0..256, needs a bitmap to paint into.
void FillBackground(TControl& control, int opacity = kFullLevel);

/// Covers any size with one bitmap: its corners stay in the corners, and what lies between them repeats.
struct TWallpaperPainter {
    TDIBmp* Bitmap = nullptr;  ///< borrowed
    /// The parts of the bitmap that do not repeat. If they leave nothing between them, all of it does.
    TMargins Border;
    /// Where the bitmap's top-left corner lies; not to the right of or below (0, 0).
    TPoint Origin;

    bool IsEmpty() const { return !Bitmap || Bitmap->Empty(); }

    /// These cover (0, 0) to `size`.
    void Paint(TDIB& target, TSize size) const;
    void Paint(TCanvas& target, TSize size) const;
    /// From within the control's `Paint`: its whole size, on its bitmap or else its device context.
    void Paint(TControl& control) const;
};

/// The look of a window's border that has no wallpaper: black lines outermost, then a bevel, then the colour.
struct TPlainBorder {
    TColor Color = 0;
    int FrameLines = 1;
};

/// Answers `WM_NCPAINT`. A painter whose bitmap is empty fills the border with the window's colour.
void PaintWindowBorder(TWinControl& window, const TMessage& message, const TWallpaperPainter& painter,
                       TPlainBorder plain);
