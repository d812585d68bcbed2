// The window's life, its place on the screen and its highlight.
#include "forms/menu/menu_window.h"

#include <algorithm>

#include "base/animation/anim_client.h"
#include "base/settings.h"
#include "base/win_tools.h"
#include "controls/painting/invalidation.h"
#include "controls/scroller/num_bar.h"
#include "forms/menu/menu_tracker.h"
#include "numeric/rect_conversions.h"
#include "platform/ui/application.h"
#include "platform/ui/screen.h"

namespace {

// The monitor that is found need not contain the point. In that case the screen object's own work
// area is used instead.
TRect WorkAreaAt(TPoint point) {
    const TMonitor monitor = Screen().MonitorFromPoint(point);
    return monitor.BoundsRect.Contains(point) ? monitor.WorkareaRect : Screen().WorkAreaRect();
}

// A selectable default item wins at once. Otherwise the checked item counts only if every visible
// item is a radio item, and of several checked ones the last is taken. Radio items A and B with B
// checked give B; one visible plain command among them gives null. Hidden items have no say.
TMenuItem* InitialHotItem(const TMenuItem& parent) {
    TMenuItem* checked = nullptr;
    bool onlyRadioItems = true;
    for (TMenuItem* item : parent.Items()) {
        if (!item->Visible()) continue;
        if (item->Default() && IsSelectable(*item)) return item;
        onlyRadioItems &= item->RadioItem();
        if (item->Checked()) checked = item;
    }
    return onlyRadioItems ? checked : nullptr;
}

}  // namespace

// The comparison makes FSlideIn 1 or 0: at 1 the captions start displaced and faded, at 0 they are
// in place from the first paint.
TQuickPopupMenuWindow::TQuickPopupMenuWindow(TComponent* owner, TMenuTracker& tracker, TMenuItem& item, int level)
    : TBaseGlassForm(owner), FTracker(&tracker), FItem(&item), FLevel(level), FSlideIn(FancyAnimationLevel() > 2) {
    ComputeEasing();
}

TQuickPopupMenuWindow::~TQuickPopupMenuWindow() = default;

void TQuickPopupMenuWindow::Describe() {
    TBaseGlassForm::Describe();
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetFormStyle(fsStayOnTop);
    SetTabletOptions(toTouchUIForceOff);
    OnGesture = Bind<&TQuickPopupMenuWindow::FormGesture>(this);
    // The menu handles the mouse, so a click must not give this window the capture.
    SetControlStyle(csCaptureMouse, false);
    SheetOfGlass = true;
    DescribeScrollBar();
    SetControlDispMetrics(*this, PopupsMetrics());
}

void TQuickPopupMenuWindow::BeforeDestruction() {
    // CloseAndRelease clears FTracker, so a window that has already left its menu does not report
    // to it again here.
    if (FTracker) FTracker->CloseMenuWindow(this);
    RemoveAnimCallbacksOf(this);
    TBaseGlassForm::BeforeDestruction();
}

void TQuickPopupMenuWindow::CreateParams(TCreateParams& params) {
    TBaseGlassForm::CreateParams(params);
    // Without an owner it would get a button on the task bar.
    if (params.WndParent) return;
    params.Style = WS_POPUP;
    params.ExStyle = WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
}

void TQuickPopupMenuWindow::HandleMessage(TMessage& message) {
    switch (message.Msg) {
        case WM_MOUSEACTIVATE: message.Result = MA_NOACTIVATE; return;
        // While it flashes, the mouse passes through to this thread's windows beneath it.
        case WM_NCHITTEST: message.Result = IsFlashing() ? HTTRANSPARENT : HTCLIENT; return;
        case CM_RELEASE:
            // The object is gone after this call, so the case has to return without reaching the
            // base handler below.
            Free(this);
            // Windows reports a move of the mouse when a window goes, and that is not the user's.
            return DropPendingMouseMove(nullptr);
    }
    TBaseGlassForm::HandleMessage(message);
}

TQuickPopupMenu* TQuickPopupMenuWindow::Menu() const { return FTracker ? FTracker->Menu() : nullptr; }

void TQuickPopupMenuWindow::Open() {
    FAnimRegistered = AddAnimCallback(Bind<&TQuickPopupMenuWindow::AnimateMenuWindow>(this), false);
    // Only the callback brings FSlideIn down to 0. Without it the lower captions would stay
    // invisible.
    if (!FAnimRegistered) FSlideIn = 0;
    ShowNoActivate();
}

void TQuickPopupMenuWindow::CloseAndRelease() {
    // Menu() goes through FTracker, so this has to be read before the pointer is cleared.
    const bool isKeptForDrag = Menu() && Menu()->DragWindow() == this;
    FTracker = nullptr;
    if (ContainsControl(GetCaptureControl()) || (GetCapture() && GetCapture() == WindowHandle())) ReleaseCapture();
    // A flashing window stays, and keeps its callback: AnimateFlash releases it once the picture
    // has faded.
    if (IsFlashing() || IsDestroying()) return;
    RemoveAnimCallbacksOf(this);
    Close();
    if (!isKeptForDrag) Release();
}

// Layout

void TQuickPopupMenuWindow::LayoutMenuWindow(int x, int y, TPopupAlignment align) {
    if (!Menu() || !FItem) return;
    // Has to come first, as the limits below take the bar's height.
    PrepareScrollBar();
    const TRect area = AvailableArea();
    const TMenuLimits limits{.Room = SizeOf(area),
                             .ScrollBarHeight = FScrollBar->Height(),
                             .Options = Menu()->Options(),
                             .Level = FLevel,
                             .ColumnWidth = Menu()->ColumnWidth,
                             .MinWidth = FLevel == 0 ? FTracker->MinWidth() : 0};
    // The entries hold indexes into the layout that is replaced next.
    FAnimList.clear();
    FLayout = TMenuLayout(*FItem, Look, limits, Canvas());
    // Asked again after the layout has run, because CornerFor uses Menu() without a test.
    if (!Menu()) return;

    const TPoint corner = CornerFor({x, y}, align, area);
    SetBounds(corner.X, corner.Y, FLayout.Size.Width, FLayout.Size.Height);
    if (FLayout.Scrolls) SetScrollRange(limits.ColumnWidth != 0);
    PlaceScrollBar();
}

TRect TQuickPopupMenuWindow::AvailableArea() const {
    // The point is moved in by the border, so that a menu whose border hangs over a monitor's left
    // or top edge still gets that monitor. With a border of 1, a point at -1 is looked up at 0.
    TRect area = PopupScreenMargins.Inside(WorkAreaAt(Menu()->PopupPoint() + TPoint{Look.Border, Look.Border}));
    area.Bottom -= 2 * Look.Border;
    if (const TControl* bar = FTracker->MenuBar()) {
        Menu()->PopupAlign == Popup_Top ? area.Bottom -= bar->Height() : area.Top += bar->Height();
    }
    return area;
}

// The upper limit is applied first and the lower one last, so a level too large for the area keeps
// its left and top edges in view. With paRight, a point at 500 and a width of 200 give a left edge
// of 301, which puts the last column of pixels on 500.
TPoint TQuickPopupMenuWindow::CornerFor(TPoint point, TPopupAlignment align, const TRect& area) const {
    const auto [width, height] = FLayout.Size;
    if (FLevel == 0 && Menu()->PopupAlign == Popup_Left) point.X -= width;
    if (FLevel == 0 && Menu()->PopupAlign == Popup_Top) point.Y -= height;
    if (align == paRight) point.X -= width - 1;
    if (align == paCenter) point.X -= width / 2;
    return {std::max(std::min(point.X, area.Right - width), area.Left),
            std::max(std::min(point.Y, area.Bottom - height), area.Top)};
}

TRect TQuickPopupMenuWindow::InnerRect() const {
    TRect inner = ClientRect().Inflated(-Look.Border);
    if (FLayout.Scrolls) inner.Bottom -= FScrollBar->Height() - 1;
    return inner;
}

int TQuickPopupMenuWindow::ItemCount() const {
    // The item's list may have grown or shrunk since the layout. An index below the smaller count
    // is valid in both.
    return FItem ? std::min(FItem->Count(), int(FLayout.ItemInfos.size())) : 0;
}

int TQuickPopupMenuWindow::IndexOf(const TMenuItem* item) const {
    const int index = FItem ? FItem->IndexOf(item) : -1;
    return index < ItemCount() ? index : -1;
}

TRect TQuickPopupMenuWindow::ItemRect(const TMenuItem* item) const {
    const int index = IndexOf(item);
    // The layout knows nothing of scrolling: FScrollX is taken off here and added again in
    // ItemAtPos. Scrolled by 120, an item laid out at 300 shows at 180.
    return index < 0 ? TRect{} : FLayout.ItemInfos[index].Rect.Moved(-FScrollX, 0);
}

TMenuItem* TQuickPopupMenuWindow::ItemAtPos(int x, int y) const {
    if (x < Look.Border || x >= ClientWidth() - Look.Border || y < Look.Border) return nullptr;
    const int index = FLayout.IndexAt({x + FScrollX, y}, Look);
    return index >= 0 && index < ItemCount() ? FItem->Item(index) : nullptr;
}

// The highlight

void TQuickPopupMenuWindow::SetInitialHotItem() {
    if (FItem) SetHotItem(InitialHotItem(*FItem), true, false);
}

void TQuickPopupMenuWindow::SetHotItem(TMenuItem* item, bool scrollIntoView, bool updateLevels) {
    if (item != FHotItem) {
        ClickPoint.X = kNoClick;
        // Both items need a repaint, one to lose the highlight and one to gain it. Either may be
        // null.
        for (TMenuItem* changed : {FHotItem.Get(), item}) {
            StartItemAnim(changed);
            InvalidateMenuItem(changed);
        }
        FHotItem = item;
        if (scrollIntoView && IndexOf(item) >= 0) ScrollIntoView(FLayout.ItemInfos[IndexOf(item)]);
        if (FTracker && updateLevels) FTracker->SetWindowUnderMouse(this);
        // Paints the new highlight now, before the handler below can take its time.
        Update();

        // The handler may free this window, so no member may be touched afterwards until `self`
        // has been tested.
        const TWatched<TControl> self(this);
        if (TQuickPopupMenu* menu = Menu()) menu->OnSelectItem.Fire(menu, FHotItem);
        if (!self) return;
    }
    RefreshHint();
}

void TQuickPopupMenuWindow::RefreshHint() {
    const std::wstring hint = FHotItem ? GetLongHint(FHotItem->Hint()) : L"";
    if (hint == Hint()) return;
    SetHint(hint);
    auto* control = Menu() ? dynamic_cast<TControl*>(Menu()->PopupComponent()) : nullptr;
    if (control && ShowHint()) Application().DirectHint(control, hint);
}

void TQuickPopupMenuWindow::InvalidateMenuItem(const TMenuItem* item) { InvalidateArea(ItemRect(item)); }

void TQuickPopupMenuWindow::InvalidateArea(const TRect& rect) { InvalidatePaintRootRect(*this, *this, rect); }
