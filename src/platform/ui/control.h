// The base of everything that is seen in a window. UI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "abi/color.h"
#include "platform/core/component.h"
#include "platform/ui/canvas.h"
#include "platform/ui/cursors.h"
#include "platform/ui/font.h"
#include "platform/ui/gestures.h"
#include "platform/ui/input.h"
#include "platform/ui/layout.h"
#include "platform/ui/messages.h"

class TPopupMenu;
class TWinControl;

enum TControlStyleFlag : std::uint16_t {
    csAcceptsControls = 0x1,
    csCaptureMouse = 0x2,  ///< holds the mouse capture while the left button is down
    csClickEvents = 0x4,   ///< gets `Click` and `DblClick`
    csDoubleClicks = 0x8,  ///< without it, a double click is two presses
    csNoStdEvents = 0x10,  ///< gets no mouse and key events
    csOpaque = 0x20,       ///< paints every pixel of its bounds
    csTouch = 0x40,        ///< takes touch points itself, through `DoTouch`
    csQuickTransparent = 0x80,
};
FLAG_SET(TControlStyle, TControlStyleFlag);

enum TControlStateFlag : std::uint8_t {
    csLButtonDown = 0x1,
    csClicked = 0x2,
    csAligning = 0x4,   ///< a move is the layout's doing, and leaves the anchors' distances as they were
    csPaintCopy = 0x8,  ///< being painted somewhere else than on the screen
    csScaling = 0x10,
    csRedirectingWheel = 0x20,
};
FLAG_SET(TControlState, TControlStateFlag);

using TMouseEvent = TMethod<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = TMethod<void(TObject* sender, TShiftState shift, int x, int y)>;
using TMouseWheelEvent = TMethod<void(TObject* sender, TShiftState shift, int delta, TPoint screenPos, bool& handled)>;
/// `answer` starts as 0, which leaves the choice to Windows; else `MA_ACTIVATE`, `MA_NOACTIVATE`, ...
using TMouseActivateEvent = TMethod<void(TObject* sender, TPoint pos, LRESULT& answer)>;
/// `pos` is (-1, -1) when the keyboard asked for the menu.
using TContextPopupEvent = TMethod<void(TObject* sender, TPoint pos, bool& handled)>;
using TGestureEvent = TMethod<void(TObject* sender, const TGestureEventInfo& info, bool& handled)>;

/// A rectangle in a parent that paints itself and takes the mouse. By itself it has no window: the parent's window
/// passes messages on to it. The parent only shows it; it is its owner that frees it.
///
/// A message goes through `WndProc`, which routes and filters, then `HandleMessage`, then `DefaultHandler`. Most
/// descendants override only `HandleMessage`, as a switch that leaves the rest to the base.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TMouseWheelEvent OnMouseWheel;
    TMouseActivateEvent OnMouseActivate;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TContextPopupEvent OnContextPopup;
    TGestureEvent OnGesture;
    TNotifyEvent OnTouch;
    /// Raised in place of reading `Hint`, which must not be empty; the handler shows whatever it likes.
    TNotifyEvent OnHint;
    TNotifyEvent OnResize;

    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle flags, bool on);
    TControlState ControlState() const { return FControlState; }
    void SetControlState(TControlState flags, bool on) { FControlState.Set(flags, on); }

    // Place in the tree

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* parent);
    /// Itself when it has a window of its own, else null.
    virtual TWinControl* AsWinControl() { return nullptr; }
    /// The outermost of its parents, or itself.
    TControl& Root();
    void BringToFront() { SetZOrder(true); }
    void SendToBack() { SetZOrder(false); }

    // Geometry. Bounds are in the parent's client coordinates.

    const TRect& BoundsRect() const { return FBounds; }
    int Left() const { return FBounds.Left; }
    int Top() const { return FBounds.Top; }
    int Width() const { return FBounds.Width(); }
    int Height() const { return FBounds.Height(); }
    virtual void SetBounds(int left, int top, int width, int height);
    void SetBoundsRect(const TRect& rect) { SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height()); }
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
    /// Only stores the bounds: nothing is moved, repainted, aligned or told.
    void UpdateBoundsRect(const TRect& rect);

    /// The part that takes the mouse and holds children, in its own coordinates.
    virtual TRect GetClientRect() const { return {0, 0, Width(), Height()}; }
    TRect ClientRect() const { return GetClientRect(); }
    int ClientWidth() const { return GetClientRect().Right; }
    int ClientHeight() const { return GetClientRect().Bottom; }
    void SetClientSize(int width, int height);
    /// Where its (0, 0) is on the screen.
    virtual TPoint ClientOrigin() const;
    TPoint ClientToScreen(TPoint point) const { return point + ClientOrigin(); }
    TPoint ScreenToClient(TPoint point) const { return point - ClientOrigin(); }

    // Layout

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors anchors);
    /// The room that it keeps around itself when aligned; none at first.
    const TMargins& Margins() const { return FMargins; }
    void SetMargins(const TMargins& margins);
    TRect BoundsWithMargins() const { return FMargins.Around(FBounds); }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    /// With `AutoSize`, takes the size that `CanAutoSize` asks for.
    void AdjustSize();

    /// Scales it and all that it holds by `m` / `d`, and leaves its top-left corner in place.
    void ScaleBy(int m, int d);
    virtual void ChangeScale(int m, int d);

    // Look and state. The `Parent...` switches go off when the control is given a value of its own.

    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    const std::wstring& Caption() const { return FCaption; }
    void SetCaption(const std::wstring& caption);

    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool follow);
    /// The colour that its children stand on.
    virtual TColor GetBackColor() const { return FColor; }

    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool follow);

    /// "short|long", or one text for both.
    const std::wstring& Hint() const { return FHint; }
    void SetHint(const std::wstring& hint);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool show);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool follow);

    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor cursor);

    /// Borrowed; turns null when the menu is freed.
    TPopupMenu* PopupMenu() const;
    void SetPopupMenu(TPopupMenu* menu);
    /// The menu for a right click and for shortcuts.
    virtual TPopupMenu* GetPopupMenu() { return PopupMenu(); }

    TTouchManager& Touch() { return FTouch; }
    TTabletOptions TabletOptions() const { return FTabletOptions; }
    void SetTabletOptions(TTabletOptions options);
    bool ParentTabletOptions() const { return FParentTabletOptions; }
    void SetParentTabletOptions(bool follow);

    // Painting

    TControlCanvas& Canvas() const { return *FCanvas; }
    /// Draws on `Canvas`, in its own coordinates.
    virtual void Paint() = 0;
    virtual void Invalidate() { InvalidateControl(); }
    /// Paints now what waits to be painted in its window.
    virtual void Update();

    /// How much of it shows, 0..256.
    int Opacity() const { return FOpacity; }
    /// Only stores it; whoever composes the window sees to the repainting.
    void StoreOpacity(int opacity) { FOpacity = opacity; }
    /// What it covers completely, in its own coordinates.
    virtual TRect GetRect_Opacity() const;
    /// Where it may paint, in its own coordinates.
    virtual TRect GetRect_Outside() const { return {0, 0, Width(), Height()}; }
    virtual TRegionHandle GetRgn_BaseClip() const { return MakeRegion(GetRect_Outside()); }

    // Messages and input. Any of these may end with the control freed.

    LRESULT Perform(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual void WndProc(TMessage& message);

    bool MouseCapture() const;
    void SetMouseCapture(bool capture);

    virtual void Click() { OnClick.Fire(this); }
    virtual void DblClick() { OnDblClick.Fire(this); }
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y) { OnMouseMove.Fire(this, shift, x, y); }
    /// A control without a window that loses the capture in mid-press gets this too, at (-1, -1).
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    /// Answers whether it took the turn; `delta` is 120 a notch, positive away from the user.
    virtual bool DoMouseWheel(TShiftState shift, int delta, TPoint screenPos);
    virtual void DoContextPopup(TPoint pos, bool& handled) { OnContextPopup.Fire(this, pos, handled); }
    /// What a plain control does with `WM_CONTEXTMENU`: `DoContextPopup`, then its popup menu.
    void HandleContextMenu(TMessage& message);
    virtual void DoGesture(const TGestureEventInfo& info, bool& handled) { OnGesture.Fire(this, info, handled); }
    /// Called by the touch engine with the number of points that are on this control.
    virtual void DoTouch(int /*pointCount*/) { OnTouch.Fire(this); }

    void ListProperties(TPropertyList& list) const override;

protected:
    void Loaded() override;
    void BeforeDestruction() override;

    virtual void HandleMessage(TMessage& message);
    virtual void DefaultHandler(TMessage&) {}

    /// Replaces its canvas, for instance with a descendant that carries more.
    void SetCanvas(std::unique_ptr<TControlCanvas> canvas) { FCanvas = std::move(canvas); }
    /// Has the parent repaint the place where it is, or was until it was hidden.
    virtual void InvalidateControl();

    virtual void SetZOrder(bool topMost);
    /// Moves it among those of the parent's children that are of its kind, windowed or not; 0 is the bottom.
    virtual void SetZOrderPosition(int position);

    /// Has the parent lay out its children again.
    virtual void RequestAlign();
    virtual void Resize() { OnResize.Fire(this); }
    /// These two may change a proposed size, or refuse it.
    virtual bool CanResize(int& /*width*/, int& /*height*/) { return true; }
    virtual bool CanAutoSize(int& /*width*/, int& /*height*/) { return true; }
    /// The size that those two make of a proposed one.
    TSize CheckNewSize(TSize proposed);

private:
    friend class TWinControl;

    void HandleMouseMessage(TMessage& message);
    void HandlePress(TMouseButton button, TShiftState shift, TPoint pos);
    void HandleRelease(TMouseButton button, TShiftState shift, TPoint pos);
    void HandleWheel(TMessage& message);
    void HandleCursorChanged();
    void LetGoOfMouse();
    void AskParent();
    void FollowParent(const TMessage& message);
    void FontChanged(TObject* sender);
    void UpdateAnchorRules();
    TRect AnchoredBounds(TSize parentSize) const;

    TWinControl* FParent = nullptr;
    TControlStyle FControlStyle = csCaptureMouse | csClickEvents | csDoubleClicks;
    TControlState FControlState;

    TRect FBounds;
    TMargins FMargins;
    TAlign FAlign = alNone;
    TAnchors FAnchors = akLeft | akTop;
    /// Its bounds and the parent's client size when it was last placed on purpose; anchoring starts from these.
    TRect FAnchorBounds;
    TSize FAnchorParentSize;
    bool FAutoSize = false;

    bool FVisible = true;
    bool FEnabled = true;
    bool FShowHint = false;
    bool FParentColor = true;
    bool FParentFont = true;
    bool FIsAskingForParentFont = false;
    bool FParentShowHint = true;
    bool FParentTabletOptions = true;
    TTabletOptions FTabletOptions = toPressAndHold;
    TTouchManager FTouch;
    TColor FColor = clWindow;
    int FOpacity = kFullLevel;
    TCursor FCursor = crDefault;
    std::wstring FCaption;
    std::wstring FHint;
    TFont FFont;
    TWatched<TPopupMenu> FPopupMenu;
    std::unique_ptr<TControlCanvas> FCanvas;
};

/// Counts what may put another control, or another hint, under a still mouse: a control that moves, shows, hides,
/// changes its order, parent, enabling or hint, and a mouse move that one of our windows sees. UI thread only.
uint64_t HintTargetChanges();
void NoteHintTargetChange();

/// The control that holds the mouse capture; null when none of ours does.
TControl* GetCaptureControl();
/// Null releases the capture.
void SetCaptureControl(TControl* control);

/// The control that took the capture for a drag of its own. When the capture changes while this is set, it is cleared
/// and the control gets `MouseUp`(`mbRight`) at (-1, -1). It also turns null when the control is freed.
extern TControl* QuickCaptureControl;
