/*
 * Takes pictures of controls into a 32-bit DIB and answers questions about their pixels. A picture
 * comes either from painting the control straight into the DIB or from copying the window's pixels
 * off the screen. Searches for ink and differences go through `At`, which checks the position and
 * drops the alpha.
 */
#include "support/controls/snapshot.h"

#include <filesystem>
#include <stdexcept>

#include "controls/painting/window_painting.h"

namespace {

// Grows an empty box pixel by pixel: a single hit at (3, 4) gives 3, 4 to 4, 5, as right and
// bottom are exclusive.
TRect BoundsWhere(const TRect& area, auto holds) {
    TRect bounds;
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            if (holds(x, y)) bounds = bounds.Union(TRect::FromSize(x, y, 1, 1));
        }
    }
    return bounds;
}

}  // namespace

TSnapshot::TSnapshot(int width, int height, TColor background)
    : FDIB(new TDIB(TDIB::CreateSize(width, height, 32, false))) {
    FDIB->FillRectAlpha(Bounds(), SwapRedBlue(background) | kOpaqueAlpha, kFullLevel);
}

TSnapshot TSnapshot::Of(TControl& control, int margin) {
    TSnapshot snapshot(control.Width() + 2 * margin, control.Height() + 2 * margin);
    PaintControlToDIB(control, snapshot.DIB(), margin, margin);
    return snapshot;
}

TSnapshot TSnapshot::OfScreen(TWinControl& window) {
    TSnapshot snapshot(window.ClientWidth(), window.ClientHeight());
    // Without the clipping of its children, whose pixels belong to the picture.
    const TWindowDC dc(window.Handle(), DCX_CACHE);
    BitBlt(snapshot.DIB().GetDC(), 0, 0, window.ClientWidth(), window.ClientHeight(), dc, 0, 0, SRCCOPY);
    // GDI may still hold the copy in its batch, and the pixels are read directly from memory
    // later.
    GdiFlush();
    return snapshot;
}

TColor TSnapshot::At(int x, int y) const {
    if (!Bounds().Contains(TPoint{x, y})) throw std::out_of_range("No such pixel in the snapshot");
    return SwapRedBlue(*FDIB->Pixel32(x, y)) & 0xFFFFFF;
}

int TSnapshot::Count(TColor color) const {
    int count = 0;
    for (int y = 0; y < FDIB->Height(); ++y) {
        for (int x = 0; x < FDIB->Width(); ++x) count += At(x, y) == color;
    }
    return count;
}

TRect TSnapshot::InkBounds(TColor background) const {
    return BoundsWhere(Bounds(), [&](int x, int y) { return At(x, y) != background; });
}

TRect TSnapshot::Difference(const TSnapshot& other) const {
    // A smaller `other` makes `At` throw; in a larger one the surplus goes unnoticed.
    return BoundsWhere(Bounds(), [&](int x, int y) { return At(x, y) != other.At(x, y); });
}

void TSnapshot::Save(const std::wstring& name) const {
    std::filesystem::create_directories("out");
    FDIB->SavePNGToFile(L"out/" + name + L".png");
}
