// Where a form is and how large: border, limits, maximising, rolling up and scaling.
#include <algorithm>
#include <utility>

#include "base/win_tools.h"
#include "forms/window/custom_form.h"
#include "forms/window/non_client.h"
#include "forms/window/scaling.h"
#include "forms/window/wp_control.h"
#include "numeric/rect_conversions.h"
#include "platform/ui/screen.h"

namespace {

/// So much of a form's width stays inside its area, and its top edge strays no further than this from the area's rows.
constexpr int kVisibleWidth = 32;
constexpr int kTopSlack = 16;

// The result is the box around all work areas, so with monitors of unequal size it also covers
// spots that no monitor shows.
TRect DesktopWorkArea() {
    TRect desktop;
    for (const TMonitor& monitor : Screen().Monitors()) desktop = desktop.Union(monitor.WorkareaRect);
    return desktop;
}

bool IsDockSite(const TWinControl& window) {
    const auto* panel = dynamic_cast<const TWPControl*>(&window);
    return panel && panel->DockSite;
}

}  // namespace

// The border

TMargins TCustomWPForm::NonClientMargins() const {
    // A form that has a parent and is dragged by docking gets no margins here, whatever
    // `FNCBorder` holds.
    const bool isDocked = Parent() && DragKind == dkDock;
    return FUseWindowBorder && !isDocked ? FNCBorder : TMargins{};
}

// With borders of 4 at the sides and bottom and 30 at the top, content of 200 x 100 gives 208 x
// 134.
TSize TCustomWPForm::OuterSize(TSize content) const {
    return SizeOf(FNCBorder.Around({0, 0, content.Width, content.Height}));
}

TRect TCustomWPForm::GetClientRect() const {
    return HandleAllocated() ? TCustomForm::GetClientRect() : ClientRectInside(*this, NonClientMargins());
}

// Once the window exists, the inherited origin already lies inside the border, so the margins are
// added only before that.
TPoint TCustomWPForm::ClientOrigin() const {
    const TMargins border = HandleAllocated() ? TMargins{} : NonClientMargins();
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): its own margins take the place of the Windows frame.
    return TWinControl::ClientOrigin() + TPoint{border.Left, border.Top};
}

void TCustomWPForm::UpdateFrame() { RemeasureFrame(*this); }

// Only the fields change here; the frame has to be measured again before the new border shows.
// `FWindowBorder` stays untouched, so the border can come back after maximising.
void TCustomWPForm::SetUseWindowBorder(bool use) {
    FUseWindowBorder = use;
    FNCBorder = use ? FWindowBorder : FBorderlessRect;
}

void TCustomWPForm::SetWindowBorder(const TMargins& border) {
    // The children are to see only the outcome, in which the client area is as large as it was.
    const TAlignLock lock(*this);
    const TRect before = GetClientRect();
    FWindowBorder = border;
    SetUseWindowBorder(FUseWindowBorder);
    UpdateFrame();
    // `ChangeScale` has already given the form its new outer size, so the client area must not be
    // restored to the old one.
    if (IsScaling()) return;

    if (!Maximized()) {
        // If both side borders grow from 4 to 6, a client width of 200 shrinks to 196. The growth
        // of 4 then widens the form by 4 and moves it 2 to the left, which leaves the client area
        // in place.
        const TPoint growth = before.BottomRight() - GetClientRect().BottomRight();
        SetBounds(Left() - growth.X / 2, Top() - growth.Y / 2, Width() + growth.X, Height() + growth.Y);
    } else if (IsZoomedByPlacement()) {
        WINDOWPLACEMENT placement = Placement();
        // A maximised form is not resized; its maximised corner is moved instead. A sizing frame
        // of 4 gives -3 for both coordinates.
        placement.ptMaxPosition.x = placement.ptMaxPosition.y = 1 - GetSystemMetrics(SM_CXSIZEFRAME);
        RewritePlacement(placement);
    }
}

// Limits

void TCustomWPForm::SetMinMax(const TSizeLimits& limits) {
    // Larger maxima are cut to the scaled "no limit" size, which is 12288 at one and a half times
    // 96 PPI.
    const int largest = Metrics().ScaleInt(TSizeLimits::kUnlimited);
    FMinMax = {limits.MinWidth, limits.MinHeight, std::min(limits.MaxWidth, largest),
               std::min(limits.MaxHeight, largest)};
    // This makes the rolled-up size equal to the minimum, and `Captionized` is then false. A
    // smaller rolled-up size has to be set after this call, as `ChangeScale` does.
    FCaptionSize = {limits.MinWidth, limits.MinHeight};
}

void TCustomWPForm::SetDefaultMinMax() {
    const int largest = Metrics().ScaleInt(TSizeLimits::kUnlimited);
    SetMinMax({0, 0, largest, largest});
}

// Equal minimum and maximum make the limits fixed, and `CanResize` then lets sizes through without
// clamping them.
void TCustomWPForm::FixMinMaxToContent() {
    const auto [width, height] = SizeOf(GetContentRect());
    FMinMax = {width, height, width, height};
}

bool TCustomWPForm::CanResize(int& width, int& height) {
    if (!TCustomForm::CanResize(width, height)) return false;
    // While it is being scaled, the limits are still those of the old scale.
    if (FMinMax.IsFixed() || IsScaling()) return true;
    // The maximum is applied last, so it wins if the two limits contradict each other.
    width = std::min(std::max(width, SmallestSize().Width), LargestSize().Width);
    height = std::min(std::max(height, SmallestSize().Height), LargestSize().Height);
    return true;
}

void TCustomWPForm::HandleMinMaxInfo(MINMAXINFO& info) const {
    if (IsScaling()) return;
    info.ptMinTrackSize = {SmallestSize().Width, SmallestSize().Height};
    info.ptMaxTrackSize = {LargestSize().Width, LargestSize().Height};
}

// In an area from 0 to 1920, a form 300 wide may have its left edge between -268 and 1888.
// Positions inside a dock site are left alone.
void TCustomWPForm::ConstrainPosition(int& x, int& y, int width) const {
    if (Parent() && IsDockSite(*Parent())) return;
    const TRect area = Parent() ? Parent()->ClientRect() : DesktopWorkArea();
    x = std::min(std::max(x, area.Left + kVisibleWidth - width), area.Right - kVisibleWidth);
    y = std::min(std::max(y, area.Top - kTopSlack), area.Bottom - kTopSlack);
}

// Placement

TRect TCustomWPForm::MaximizedBounds(const TRect& proposed) const {
    // The monitor is picked by the proposed rectangle, not the present one, so a form maximises on
    // the screen it is being moved to.
    return Parent() ? Parent()->ClientRect() : NearestMonitor(proposed).WorkareaRect;
}

void TCustomWPForm::HandlePositionChanging(WINDOWPOS& position) {
    // With `SWP_NOMOVE` or `SWP_NOSIZE` set, the matching fields of `position` carry no meaning,
    // so the present bounds stand in for them.
    const TPoint corner = position.flags & SWP_NOMOVE ? BoundsRect().TopLeft() : TPoint{position.x, position.y};
    const TSize size = position.flags & SWP_NOSIZE ? SizeOf(BoundsRect()) : TSize{position.cx, position.cy};
    const bool isMinimized = IsIconic(WindowHandle());
    const bool isMaximized = IsZoomedByPlacement();

    TPoint allowed = corner;
    // Windows parks minimised windows far outside the desktop, and constraining them would pull
    // them back.
    if (!isMinimized) ConstrainPosition(allowed.X, allowed.Y, size.Width);
    TRect bounds = TRect::FromSize(allowed.X, allowed.Y, size.Width, size.Height);
    if (isMaximized) bounds = MaximizedBounds(bounds);

    if (const bool useBorder = !isMinimized && !isMaximized; useBorder != FUseWindowBorder) {
        SetUseWindowBorder(useBorder);
        // The client area shifts within the window when the border comes or goes, so the old
        // pixels must not be copied.
        position.flags |= SWP_NOCOPYBITS;
    }
    // Windows ignores the new coordinates while these flags are set, so each one is cleared when
    // its part was altered here.
    if (bounds.TopLeft() != corner) position.flags &= ~SWP_NOMOVE;
    if (SizeOf(bounds) != size) position.flags &= ~SWP_NOSIZE;
    position.x = bounds.Left;
    position.y = bounds.Top;
    position.cx = bounds.Width();
    position.cy = bounds.Height();
}

// `x` and `y` name the corner of the content: with a left border of 4, an `x` of 100 puts the form
// at 96.
void TCustomWPForm::SetContentBounds(int x, int y, int width, int height) {
    const TSize size = OuterSize({width, height});
    SetBounds(x == kKeepPosition ? Left() : x - FNCBorder.Left, y == kKeepPosition ? Top() : y - FNCBorder.Top,
              size.Width, size.Height);
}

WINDOWPLACEMENT TCustomWPForm::Placement() const {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(WindowHandle(), &placement);
    return placement;
}

void TCustomWPForm::RewritePlacement(WINDOWPLACEMENT& placement) {
    // `SetWindowPlacement` also carries out `showCmd`, so it is chosen to neither activate the
    // form nor reveal a hidden one.
    placement.showCmd = Showing() ? SW_SHOWNA : SW_HIDE;
    SetWindowPlacement(WindowHandle(), &placement);
}

TWindowState TCustomWPForm::GetContentPlacement(TRect& content) const {
    if (IsZoomedByPlacement()) {
        // `FNCBorder` is the borderless one while the form is maximised, so the normal rectangle
        // is measured with `FWindowBorder`.
        content = FWindowBorder.Inside(AsRect(Placement().rcNormalPosition));
        return wsMaximized;
    }
    content = GetContentScreenRect();
    // A rolled-up form reports the size it will unroll to.
    if (Captionized()) content = TRect::FromSize(content.Left, content.Top, FRestoreSize.Width, FRestoreSize.Height);
    return wsNormal;
}

void TCustomWPForm::SetContentPlacement(int x, int y, int width, int height) {
    if (IsZoomedByPlacement()) {
        WINDOWPLACEMENT placement = Placement();
        const TRect old = FWindowBorder.Inside(AsRect(placement.rcNormalPosition));
        const TRect content =
            TRect::FromSize(x == kKeepPosition ? old.Left : x, y == kKeepPosition ? old.Top : y, width, height);
        placement.rcNormalPosition = AsRECT(FWindowBorder.Around(content));
        return RewritePlacement(placement);
    }
    const TWindowState state = WindowState();
    TSize size{width, height};
    // A rolled-up form keeps its present size, and the requested one is stored for unrolling.
    // `std::exchange` does both: `size` becomes the current content size while its old value goes
    // to `FRestoreSize`.
    if (Captionized()) FRestoreSize = std::exchange(size, SizeOf(GetContentRect()));
    SetContentBounds(x, y, size.Width, size.Height);
    SetWindowState(state);
}

// Rolling up and maximising

bool TCustomWPForm::Captionized() const {
    // The state is derived from the height, not stored. With a rolled-up height of 24 and a
    // minimum of 100, content 24 high counts as rolled up; without a height below the minimum
    // nothing does.
    return FCaptionSize.Height < FMinMax.MinHeight && GetContentRect().Height() <= FCaptionSize.Height;
}

void TCustomWPForm::SaveRestoreSize() {
    if (!Captionized()) FRestoreSize = SizeOf(GetContentRect());
}

void TCustomWPForm::SetCaptionized(bool captionized, bool keepRight) {
    if (captionized == Captionized()) return;
    // Maximising ends first, so that the size saved next is the normal one.
    SetMaximized(false);
    if (captionized) SaveRestoreSize();
    const TSize size = captionized ? FCaptionSize : FRestoreSize;
    // A right edge at 500 and a new width of 120 give an `x` of 380.
    const int x = keepRight ? GetContentScreenRect().Right - size.Width : kKeepPosition;
    SetContentBounds(x, kKeepPosition, size.Width, size.Height);
}

void TCustomWPForm::SetMaximized(bool maximized) {
    if (maximized == Maximized()) return;
    const TSize restoreSize = FRestoreSize;
    const HWND parent = Visible() && Parent() ? Parent()->WindowHandle() : nullptr;
    // Without a parent the handle is null, `IsWindowVisible` answers false, and no redraw is
    // paused.
    const bool pausesParent = IsWindowVisible(parent);
    if (pausesParent) DisableRedraw(Parent());
    SetWindowState(maximized ? wsMaximized : wsNormal);
    if (pausesParent) EnableRedraw(Parent(), RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    // The size to unroll to must outlast the change of state, so it is written back whatever
    // happened meanwhile.
    FRestoreSize = restoreSize;
}

void TCustomWPForm::ChangeScale(int m, int d) {
    if (m == d) return;
    // Multiplying first keeps the precision: 100 from 96 to 144 PPI gives 150, whereas dividing
    // first would give 100.
    const auto scale = [&](int value) { return value * m / d; };
    const TAlignLock lock(*this);
    // During this scope `CanResize` does not clamp, `HandleMinMaxInfo` sets no limits and
    // `SetWindowBorder` does not resize.
    const TControlStateScope scaling(*this, csScaling);
    const TPoint corner = BoundsRect().TopLeft();
    const TSize captionSize{scale(FCaptionSize.Width), scale(FCaptionSize.Height)};
    const TSize restoreSize{scale(FRestoreSize.Width), scale(FRestoreSize.Height)};

    TCustomForm::ChangeScale(m, d);
    SetBounds(corner.X, corner.Y, Width(), Height());
    SetMinMax({scale(FMinMax.MinWidth), scale(FMinMax.MinHeight), scale(FMinMax.MaxWidth), scale(FMinMax.MaxHeight)});
    // This has to follow `SetMinMax`, which overwrites the rolled-up size with the minimum.
    FCaptionSize = captionSize;
    SnapBuffer = scale(SnapBuffer);
    SetWindowBorder(ScaleMargins(FWindowBorder, m, d));
    FRestoreSize = restoreSize;
}
