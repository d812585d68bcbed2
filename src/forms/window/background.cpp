#include "forms/window/background.h"

#include <algorithm>
#include <vector>

#include "base/color_math.h"
#include "controls/bases/quick_canvas.h"
#include "controls/painting/regions.h"

namespace {

constexpr int kBevelDepth = 86;
constexpr TColor kFrameLineColor = 0x000000;
constexpr DWORD kUseWindowStyle = 0x10000;  // DCX_USESTYLE, which the headers leave out

/// A column or a row of tiles.
struct TTileSpan {
    int Target;
    int Source;
    int Length;
};

/// Covers `extent` along one axis from a bitmap of `size` with the margins `low` and `high`, of which `skipped` pixels
/// lie before the start.
std::vector<TTileSpan> LayTiles(int size, int low, int high, int skipped, int extent) {
    low = std::clamp(low, 0, size);
    high = std::clamp(high, 0, size);
    skipped = std::clamp(skipped, 0, size);
    const bool hasMiddle = low + high < size;
    const int middleStart = hasMiddle ? low : 0;
    const int middleLength = hasMiddle ? size - low - high : size;

    const int lastStart = extent - high;
    const int firstLength = std::max(std::min(size - skipped, extent) - high, 0);
    std::vector<TTileSpan> spans{{0, skipped, firstLength}};
    for (int at = firstLength; at < lastStart; at += middleLength) {
        spans.push_back({at, middleStart, std::min(middleLength, lastStart - at)});
    }
    spans.push_back({lastStart, size - high, high});
    return spans;
}

/// Calls `draw`(x, y, source rectangle) for each tile that touches `clip`.
void ForEachTile(const TWallpaperPainter& painter, TSize size, const TRect& clip, auto draw) {
    if (painter.IsEmpty()) return;
    const TMargins& border = painter.Border;
    const auto columns = LayTiles(painter.Bitmap->Width(), border.Left, border.Right, -painter.Origin.X, size.Width);
    const auto rows = LayTiles(painter.Bitmap->Height(), border.Top, border.Bottom, -painter.Origin.Y, size.Height);
    for (const TTileSpan& row : rows) {
        for (const TTileSpan& column : columns) {
            const TRect tile = TRect::FromSize(column.Target, row.Target, column.Length, row.Length);
            if (tile.Intersect(clip).IsEmpty()) continue;
            draw(tile.Left, tile.Top, TRect::FromSize(column.Source, row.Source, column.Length, row.Length));
        }
    }
}

TDIB* TargetBitmap(const TControl& control) {
    const TQuickControlCanvasEx* canvas = FindQuickCanvas(control);
    return canvas ? canvas->DIB : nullptr;
}

void PaintPlainBorder(TCanvas& canvas, TRect rect, TPlainBorder look) {
    for (int line = 0; line < look.FrameLines; ++line) {
        canvas.FrameRect(rect, kFrameLineColor);
        rect = rect.Inflated(-1);
    }
    TColorShades shades;
    InitColorShades(shades, ColorToRGB(look.Color), kBevelDepth);
    canvas.FrameRect(rect, shades.Dark);
    canvas.Polyline({{rect.Left, rect.Bottom - 2}, rect.TopLeft(), {rect.Right - 1, rect.Top}}, shades.Light);
    canvas.FillRect(rect.Inflated(-1), look.Color);
}

/// What is to be painted of the border, in the coordinates of the window's own rectangle.
TRegionHandle BorderRegion(const TWinControl& window, const TRect& screenBounds, const TMessage& message) {
    const TPoint shift = -screenBounds.TopLeft();
    const bool isWhole = message.WParam <= 1;
    TRegionHandle region = isWhole ? MakeRegion(screenBounds.Moved(shift)) : CopyRegion(HRGN(message.WParam), shift);
    SubtractRect(region.get(), window.ClientRect().Moved(window.ClientOrigin() + shift));
    return region;
}

}  // namespace

void FillBackground(TControl& control, int opacity) {
    if (TDIB* dib = TargetBitmap(control)) {
        if (opacity > 0) dib->FillRectAlpha(dib->GetClipRect(), OpaquePixel(control.Color()), opacity);
    } else {
        control.Canvas().FillRect(control.Canvas().ClipRect(), control.Color());
    }
}

void TWallpaperPainter::Paint(TDIB& target, TSize size) const {
    ForEachTile(*this, size, target.GetClipRect(),
                [&](int x, int y, const TRect& source) { Bitmap->CopyTo(target, x, y, source); });
}

void TWallpaperPainter::Paint(TCanvas& target, TSize size) const {
    const HDC dc = target.HandleForDrawing();
    ForEachTile(*this, size, target.ClipRect(), [&](int x, int y, const TRect& source) {
        Bitmap->DrawToDC(dc, x, y, source.Left, source.Top, source.Width(), source.Height());
    });
}

void TWallpaperPainter::Paint(TControl& control) const {
    const TSize size{control.Width(), control.Height()};
    if (TDIB* dib = TargetBitmap(control)) return Paint(*dib, size);
    Paint(control.Canvas(), size);
}

void PaintWindowBorder(TWinControl& window, const TMessage& message, const TWallpaperPainter& painter,
                       TPlainBorder plain) {
    RECT screenBounds;
    if (!GetWindowRect(window.WindowHandle(), &screenBounds)) return;
    const TRegionHandle region = BorderRegion(window, AsRect(screenBounds), message);
    if (RegionBounds(region.get()).IsEmpty()) return;

    const TWindowDC dc(window.WindowHandle(), DCX_WINDOW | kUseWindowStyle);
    SelectClipRgn(dc, region.get());
    TCanvas canvas;
    canvas.SetHandle(dc);
    const TRect whole{0, 0, AsRect(screenBounds).Width(), AsRect(screenBounds).Height()};
    if (!painter.Bitmap) {
        PaintPlainBorder(canvas, whole, plain);
    } else if (painter.IsEmpty()) {
        canvas.FillRect(whole, window.Color());
    } else {
        TWallpaperPainter{painter.Bitmap, painter.Border, {}}.Paint(canvas, {whole.Right, whole.Bottom});
    }
}
