#pragma once

#include <memory>
#include <string>

#include "graphics/dib.h"
#include "platform/ui/win_control.h"

/// A picture of controls, to examine or to look at. Colours are colour values (red low) without alpha.
class TSnapshot {
public:
    TSnapshot(int width, int height, TColor background = 0);

    /// The control on what lies beneath it, with `margin` pixels around. Nothing needs to be on the screen.
    static TSnapshot Of(TControl& control, int margin = 0);
    /// What the screen shows of the window's client area.
    static TSnapshot OfScreen(TWinControl& window);

    TDIB& DIB() const { return *FDIB; }
    TRect Bounds() const { return FDIB->GetBounds(); }
    TColor At(int x, int y) const;
    TColor At(TPoint point) const { return At(point.X, point.Y); }
    int Count(TColor color) const;
    /// The box around the pixels that are not of this colour; empty when there are none.
    TRect InkBounds(TColor background) const;
    /// The box around the pixels in which it differs from one of the same size.
    TRect Difference(const TSnapshot& other) const;

    /// Writes out/<name>.png.
    void Save(const std::wstring& name) const;

private:
    std::unique_ptr<TDIB> FDIB;
};
