/*
 * Draws a sample into an image that is kept between paints. Refresh restores the background from
 * the lower half and then calls DrawContent, or leaves both to an OnPaint handler. Paint copies
 * the upper half to the canvas, and without an image it draws there directly. Descendants can mark
 * loops and other regions through DrawRegion.
 */
#include "controls/scope/custom_scope.h"

#include "base/color_math.h"
#include "base/number_tools.h"
#include "graphics/pixel_mode_scope.h"

namespace {

/// By `TRegionKind`.
constexpr TPixelColor kMarkerColors[] = {0xFFFF5040, 0xFFFFB040, 0xFFF0E060, 0xFF70E070,
                                         0xFF50C8F0, 0xFF9890FF, 0xFFF080E0, 0xFFA0A0A0};
static_assert(std::size(kMarkerColors) == int(TRegionKind::None) + 1);

constexpr int kSelectionEdgeOpacity = 220, kSelectionTint = 20;
constexpr int kEndMarkerShade = -40;
/// A flag is this share of the height, within these bounds in design pixels.
constexpr int kFlagsPerHeight = 16, kSmallestFlag = 3, kLargestFlag = 5;

TRect ColumnOf(const TRect& rect, int x) { return {x, rect.Top, x + 1, rect.Bottom}; }

}  // namespace

void TCustomWAVScope::ClearData(bool refresh) {
    FSample = nullptr;
    if (refresh) Refresh(true);
}

// The image

void TCustomWAVScope::HandleMessage(TMessage& message) {
    TQuickGraphicControl::HandleMessage(message);
    // At any other time the class layer does this.
    if (message.Msg == WM_WINDOWPOSCHANGED && IsLoading()) Resize();
}

void TCustomWAVScope::Resize() {
    SetImageSize(Width(), Height());
    TQuickGraphicControl::Resize();
}

void TCustomWAVScope::SetImageSize(int width, int height) {
    if (!FImage.Empty() && width == FImage.Width() && height == FImageHeight) return;
    FImageHeight = height;
    // Both halves are cleared below, so a background drawn earlier is lost when the size changes.
    // A control of 300 by 100 gets an image of 300 by 200, with the background in rows 100 to 199.
    FImage.Allocate(width, 2 * height, 32);
    FillImageBlack();
}

void TCustomWAVScope::RestoreBackground() {
    FImage.CopyBoundsTo(FImage, 0, 0, 0, FImageHeight, FImage.Width(), FImageHeight);
}

void TCustomWAVScope::Refresh(bool invalidate) {
    if (!FImage.Empty()) {
        if (OnPaint) {
            OnPaint(this);
        } else {
            RestoreBackground();
            DrawContent();
        }
    }
    if (invalidate) Invalidate();
}

void TCustomWAVScope::Paint() {
    TDIB* dib = CanvasDIB();
    if (FImage.Empty() && OnPaint) return OnPaint(this);
    if (!dib) return;
    if (!FImage.Empty()) return FImage.CopyTo(*dib, 0, 0, {0, 0, Width(), FImageHeight});
    dib->FillRectAlpha(ControlSizeRect(*this), SwapRedBlue(Opaque(FBackColor)));
    DrawContent();
}

// Regions

void TCustomWAVScope::DrawRegion(TDIB& target, const TRect& rect, const TWAVRegion& region, TRegionKind kind) const {
    if (!region.IsSet()) return;
    const int64_t length = FSample->Length(), outOfSight = 2 * length;
    // Gives the x just right of a frame's share of the width. With 1000 frames on 100 pixels from
    // 0, a region of frames 200 to 299 covers columns 20 to 29. The clamp keeps far-off frames
    // outside the rectangle while the result stays near its width.
    const auto edgeAfter = [&](int64_t frame) {
        return rect.Left + int(MulDiv64(std::clamp<int64_t>(frame, -1, outOfSight) + 1, rect.Width(), length));
    };
    const int first = edgeAfter(region.Start - 1), last = edgeAfter(region.End) - 1;
    const TPixelColor color = kMarkerColors[int(std::min(kind, TRegionKind::None))];

    if (kind != TRegionKind::Loop) {
        DrawMarkerLine(target, rect, first, 1, color);
        if (!region.IsOpen()) DrawMarkerLine(target, rect, last, -1, ColorAdd(color, kEndMarkerShade));
        return;
    }
    target.FillRectAlpha(ColumnOf(rect, first), color, kSelectionEdgeOpacity);
    if (region.IsOpen()) return;
    target.FillRectAlpha(ColumnOf(rect, last), color, kSelectionEdgeOpacity);
    // Until the method ends, fills add to the pixels, so what is drawn between the loop's edges is
    // tinted and not covered.
    const TPixelModeScope tinting(target, pmAdd);
    target.FillRectAlpha({first + 1, rect.Top, last, rect.Bottom}, ColorScale(color, kSelectionTint));
}

void TCustomWAVScope::DrawMarkerLine(TDIB& target, const TRect& rect, int x, int direction, TPixelColor color) const {
    target.FillRectAlpha(ColumnOf(rect, x), color);
    const int size = std::clamp(rect.Height() / kFlagsPerHeight, Metrics().ScaleInt(kSmallestFlag),
                                Metrics().ScaleInt(kLargestFlag));
    // Each column is two pixels shorter than the one before, which makes a triangle: a size of 4
    // gives heights of 7, 5, 3 and 1.
    for (int step = 0; step < size; ++step) {
        const int column = x + direction * (step + 1);
        target.FillRectAlpha({column, rect.Top + step, column + 1, rect.Top + 2 * size - 1 - step}, color);
    }
}
