// The memo paints its caret itself. Windows' own is kept, unseen, in the same place for input methods and magnifiers.
#include <cmath>
#include <numbers>
#include <utility>

#include "base/animation/anim_client.h"
#include "forms/memo/memo.h"
#include "platform/ui/clock.h"

namespace {

constexpr double kBlinkPeriodMs = 800;
constexpr double kBrightestAtMs = 100;
constexpr int kOpacitySteps = 16;
constexpr float kLineHeightsPerCaretWidth = 20;

/// A cosine, squared off so that the caret lingers at both ends.
int BlinkOpacity(std::uint32_t ms) {
    const double wave = std::cos((ms - kBrightestAtMs) * 2 * std::numbers::pi / kBlinkPeriodMs);
    const double rest = 1 - std::abs(wave);
    const double level = 0.5 + 0.5 * std::copysign(1 - rest * rest * rest, wave);
    return kFullLevel / kOpacitySteps * Round(kOpacitySteps * level);
}

/// Made on first use for every memo; freed when the library stops, as no static destructor may.
HBITMAP unseenCaretShape = nullptr;

HBITMAP UnseenCaretShape() {
    static constexpr WORD kBlankRow = 0;
    if (!unseenCaretShape) unseenCaretShape = CreateBitmap(1, 1, 1, 1, &kBlankRow);
    return unseenCaretShape;
}

}  // namespace

void StopMemos() {
    if (unseenCaretShape) DeleteObject(std::exchange(unseenCaretShape, nullptr));
}

void TQuickCustomMemo::CaretMoved() {
    UpdateCaretPoint();
    FBlinkStart = MillisecondClock();
    if (IsEditable() && Focused()) BlinkTick();
    const TRect surroundings = TRect::FromSize(FCaretPoint.X, FCaretPoint.Y, FLineHeight / 2, FLineHeight);
    ScrollInView(surroundings.Inflated(FTextMargin.X, FTextMargin.Y));
}

void TQuickCustomMemo::UpdateCaretPoint() {
    InvalidateCaret();
    FCaretPoint = ContentPointOf(FState.Caret);
    FCaretColumn = FCaretPoint.X;
    InvalidateCaret();
    PlaceSystemCaret();
}

TRectF TQuickCustomMemo::CaretRect() const {
    const TPointF top = ToPointF(FCaretPoint - ScrollOffset());
    const float width = std::max(FLineHeight / kLineHeightsPerCaretWidth, Metrics().LineThickF());
    return TRectF::FromSize(top.X, top.Y, width, float(FLineHeight));
}

void TQuickCustomMemo::InvalidateCaret() {
    if (FCaretOpacity == 0) return;
    const TRectF rect = CaretRect();
    InvalidateRect({Floor(rect.Left), Floor(rect.Top), Ceil(rect.Right), Ceil(rect.Bottom)});
}

void TQuickCustomMemo::BlinkTick() {
    const int opacity = BlinkOpacity(MillisecondClock() - FBlinkStart);
    if (opacity == FCaretOpacity) return;
    InvalidateCaret();
    FCaretOpacity = opacity;
    InvalidateCaret();
}

// The focus. It also changes how strongly the selection shows.

void TQuickCustomMemo::StartCaret() {
    if (FState.HasSelection()) InvalidateRect(GetScrollRect());
    if (!IsSelectable()) return;
    FHasSystemCaret = CreateCaret(Handle(), UnseenCaretShape(), 0, 0);
    PlaceSystemCaret();
    if (!IsEditable()) return;
    ShowCaret(Handle());
    FBlinkStart = MillisecondClock();
    BlinkTick();
    AddAnimCallback(Bind<&TQuickCustomMemo::BlinkTick>(this), false);
}

void TQuickCustomMemo::StopCaret() {
    if (FState.HasSelection()) InvalidateRect(GetScrollRect());
    RemoveAnimCallback(Bind<&TQuickCustomMemo::BlinkTick>(this));
    InvalidateCaret();
    FCaretOpacity = 0;
    if (std::exchange(FHasSystemCaret, false)) DestroyCaret();
}

void TQuickCustomMemo::PlaceSystemCaret() {
    if (FHasSystemCaret && Focused()) SetCaretPos(FCaretPoint.X - HPos(), FCaretPoint.Y - VPos());
}
