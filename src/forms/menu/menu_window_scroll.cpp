// Scrolling a level whose columns do not fit.
#include <algorithm>
#include <utility>

#include "base/color_math.h"
#include "controls/painting/scrolling.h"
#include "controls/scroller/num_bar.h"
#include "forms/menu/menu_tracker.h"
#include "forms/menu/menu_window.h"

namespace {

constexpr int kBarHeight = 17;
constexpr int kArrowsWidth = 23;
constexpr int kLineSize = 50;
constexpr int kLinesPerPage = 4;
constexpr int kMaxKnobWidth = 128;
/// Pixels of content for a pixel of an endless drag.
constexpr float kEndlessDragSpeed = 32;
constexpr int kSmoothingMs = 350;
constexpr int kInertiaMs = 1500;

}  // namespace

void TQuickPopupMenuWindow::DescribeScrollBar() {
    // This size is only a start: PrepareScrollBar sets the scaled height, and PlaceScrollBar fits
    // the bar into the window and shows it if the level scrolls.
    FScrollBar = Add<TNumBar>(L"ScrollBar", *this, {0, 0, ClientWidth(), kBarHeight});
    FScrollBar->Hide();
    FScrollBar->SetOptions(nbElastic | nbAutoElastic | nbSlideKnob | nbUpdateOnChange | nbPaint_Arrows |
                           nbPaint_Handle);
    FScrollBar->SetMoveSpeed(kEndlessDragSpeed);
    FScrollBar->SetSmoothingTime(kSmoothingMs);
    FScrollBar->SetInertiaTime(kInertiaMs);
    FScrollBar->SetBtnStyle(FS_VectorTransparent);
    FScrollBar->SetStyle(ssSimpleOpaque);
    FScrollBar->QuickFont().SetName(L"P_Normal");
    FScrollBar->OnChange = Bind<&TQuickPopupMenuWindow::ScrollBarChange>(this);
    FScrollBar->OnSetKnobWidth = Bind<&TQuickPopupMenuWindow::ScrollBarSetKnobWidth>(this);
}

// Odd sizes give the arrows a pixel in the middle for their tips.
void TQuickPopupMenuWindow::PrepareScrollBar() {
    FScrollBar->SetColor(ColorBlend(Look.HeaderColor, Look.BaseColor, 128));
    FScrollBar->QuickFont().SetColor(Look.HighlightColor);
    FScrollBar->SetHeight(Round(Look.Scale * kBarHeight) | 1);
    FScrollBar->SetArrowsWidth(Round(Look.Scale * kArrowsWidth) | 1);
}

// The range is the overhang: content 900 wide in a level of 400 scrolls from 0 to 500. By columns,
// a widest one of 180 and a gap of 4 make a line of 184 and a page of 736.
void TQuickPopupMenuWindow::SetScrollRange(bool byColumns) {
    const int step = byColumns ? FLayout.WidestColumn() + Look.ColumnGap : kLineSize;
    FScrollBar->SetRange(0, FLayout.TotalWidth - FLayout.Size.Width);
    FScrollBar->SetLineSize(step);
    FScrollBar->SetPageSize(kLinesPerPage * step);
}

void TQuickPopupMenuWindow::PlaceScrollBar() {
    const TRect inside = ClientRect().Inflated(-Look.Border);
    // Uses the bar's current height, so PrepareScrollBar must have run.
    FScrollBar->SetBoundsRect({inside.Left, inside.Bottom - FScrollBar->Height(), inside.Right, inside.Bottom});
    FScrollBar->SetVisible(FLayout.Scrolls);
    Touch() = FLayout.Scrolls ? TTouchManager{igPan, igoPanSingleFingerHorizontal} : TTouchManager{{}, {}};
}

// An item past the right edge is brought to the right edge, any other to the left one. With a view
// of 400 scrolled to 100, an item from 450 to 600 gives position 200.
void TQuickPopupMenuWindow::ScrollIntoView(const TMenuInfo& info) {
    const int left = info.Rect.Left + Look.MarginLeft - Look.Border;
    const int right = info.Rect.Right + 2 * Look.MarginLeft - Look.Border;
    const int view = InnerRect().Width();
    if (!FLayout.Scrolls || (FScrollX < left && right < FScrollX + view)) return;
    FScrollBar->SetPosition(std::clamp(FScrollX < left ? right - view : left, 0, FScrollBar->MoveMax()));
    // Called directly so that FScrollX is current on return. If the bar has raised OnChange
    // already, this run finds no difference and scrolls nothing.
    ScrollBarChange(FScrollBar);
}

void TQuickPopupMenuWindow::ScrollBarChange(TObject*) {
    if (FTracker) FTracker->CloseLevelsAfter(*this);
    // Going from 100 to 140 scrolls the area by -40. A window that is not showing only notes the
    // new offset.
    const int former = std::exchange(FScrollX, FScrollBar->GetDisplayPosition());
    if (former != FScrollX && Showing()) ScrollControlArea(*this, InnerRect(), former - FScrollX, 0, saCarryUpdate);
}

void TQuickPopupMenuWindow::ScrollBarSetKnobWidth(TObject*, int& knobWidth) {
    // A width of 400 gives 102; from 504 on, the limit of 128 holds.
    knobWidth = std::min(FScrollBar->Width() / 4 + 2, kMaxKnobWidth);
}

void TQuickPopupMenuWindow::FormGesture(TObject*, const TGestureEventInfo& info, bool& handled) {
    if (info.GestureID != igiPan) return;
    handled = true;
    if (info.Flags.Has(gfBegin)) {
        // The sum of position and finger stays fixed during a pan: 100 with the finger at 300
        // makes 400, so a finger at 260 gives position 140 and the content follows it.
        FPanStart = FScrollBar->Position() + info.Location.X;
        return;
    }
    const TScrollFlags flags = (sfSmooth | sfSample).With(sfRelease, info.Flags.Has(gfInertia));
    FScrollBar->SetPositionEx(FPanStart - info.Location.X, true, flags);
}
