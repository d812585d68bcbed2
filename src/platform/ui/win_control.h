#pragma once

#include <exception>
#include <vector>

#include "platform/ui/control.h"

/// What a window is made from.
struct TCreateParams {
    std::wstring Caption;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    TRect Bounds;
    HWND WndParent = nullptr;  ///< for a top-level window, its owner
    UINT ClassStyle = 0;       ///< classes have no cursor: each control sets its own
};

/// Setting `key` to 0 ends its handling.
using TKeyEvent = TMethod<void(TObject* sender, WORD& key, TShiftState shift)>;
using TKeyPressEvent = TMethod<void(TObject* sender, wchar_t& key)>;
/// Answers whether `first` is placed before `second`.
using TAlignInsertBeforeEvent = TMethod<bool(TWinControl* sender, TControl* first, TControl* second)>;
/// Changes `bounds`, and may take room from `freeArea`.
using TAlignPositionEvent = TMethod<void(TWinControl* sender, TControl* control, TRect& bounds, TRect& freeArea)>;

/// A control with a window, which can hold other controls and the keyboard focus. The window is made when it is first
/// shown or asked for. Keys, shortcuts and dialog keys are all dealt with inside the window procedure, so they work
/// under anyone's message loop. An exception ends there too, and goes to the application object.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    /// These two are asked about children with `alCustom`.
    TAlignInsertBeforeEvent OnAlignInsertBefore;
    TAlignPositionEvent OnAlignPosition;

    TWinControl* AsWinControl() override { return this; }

    // The window

    /// Makes the window, and its parents', when needed; raises when it has nowhere to be. Null while being freed.
    HWND Handle();
    bool HandleAllocated() const { return FHandle != nullptr; }
    /// Null instead of making one.
    HWND WindowHandle() const { return FHandle; }
    void DestroyHandle();
    /// Whether its window was told to show; a hidden parent may still keep it off the screen.
    bool Showing() const { return FShowing; }

    /// A foreign window to live in; it counts only without a `Parent`. From one such window to another, the control
    /// keeps its own.
    HWND ParentWindow() const { return FParentWindow; }
    void SetParentWindow(HWND window);

    // Children, each list from the bottom to the top. Windowed ones lie above all the others.

    const std::vector<TControl*>& GraphicControls() const { return FGraphicControls; }
    const std::vector<TWinControl*>& WinControls() const { return FWinControls; }
    std::vector<TControl*> Controls() const;
    /// Whether `control` is this one or lies somewhere inside it.
    bool ContainsControl(const TControl* control) const;
    /// The topmost visible child that takes the mouse at `pos`. With `allowWinControls` the search goes on inside.
    TControl* ControlAtPos(TPoint pos, bool allowDisabled, bool allowWinControls = false);
    /// Hands the message to each child until one answers.
    void Broadcast(TMessage& message);
    /// Tells every child.
    void NotifyControls(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);

    // Geometry and layout

    void SetBounds(int left, int top, int width, int height) override;
    TRect GetClientRect() const override;
    TPoint ClientOrigin() const override;
    void ChangeScale(int m, int d) override;

    /// Room inside the client area that aligned children leave free.
    const TPadding& Padding() const { return FPadding; }
    void SetPadding(const TPadding& padding);
    void Realign();
    /// These nest; a layout that was asked for in between is made up for.
    void DisableAlign() { ++FAlignLocks; }
    void EnableAlign();
    bool AlignDisabled() const { return FAlignLocks > 0; }
    /// The rectangle around the visible children and their margins; inside out when there are none.
    virtual TRect GetControlExtents() const;

    // Painting

    void Paint() override {}
    void Invalidate() override;
    void Update() override;
    /// Paints the control itself, without its children.
    virtual void PaintWindow(HDC dc);

    // Focus and keys

    bool Focused() const { return FHandle && GetFocus() == FHandle; }
    /// Whether it and the parents inside its form are visible and enabled.
    bool CanFocus() const;
    /// Does nothing unless it `CanFocus`.
    virtual void SetFocus();
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool tabStop) { FTabStop = tabStop; }
    /// Its place among its windowed siblings; -1 without a parent.
    int TabOrder() const;
    void SetTabOrder(int order);
    /// Appends the windowed controls inside it, in the order in which Tab visits them.
    virtual void GetTabOrderList(std::vector<TWinControl*>& list) const;
    /// Focuses the tab stop inside it that follows or precedes `current`, round the end; false when there is none.
    bool SelectNext(TWinControl* current, bool forward);
    /// The one that `SelectNext` would focus.
    TWinControl* FindNextControl(TWinControl* current, bool forward) const;

    virtual void KeyDown(WORD& key, TShiftState shift) { OnKeyDown.Fire(this, key, shift); }
    virtual void KeyUp(WORD& key, TShiftState shift) { OnKeyUp.Fire(this, key, shift); }
    virtual void KeyPress(wchar_t& key) { OnKeyPress.Fire(this, key); }

    // Messages

    void WndProc(TMessage& message) override;
    /// Offers a wheel turn to the control under the mouse, then to that one's parents, then to a foreign parent window.
    virtual void MouseWheelHandler(TMessage& message);
    /// Hands a gesture, its points in screen coordinates, to the control that wants it; answers whether one took it.
    bool RouteGesture(TGestureEventInfo info);

protected:
    void Loaded() override;
    void BeforeDestruction() override;

    void HandleMessage(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;

    virtual void CreateParams(TCreateParams& params);
    virtual void CreateWindowHandle(const TCreateParams& params);
    /// Makes the window anew, if there is one, after a change that only `CreateParams` can bring about.
    void RecreateWnd();
    /// Whether it can be on the screen without a parent of either kind.
    virtual bool CanStandAlone() const { return false; }
    /// Shows or hides the window as `Visible` and the parents have it.
    void UpdateControlState();

    void SetZOrderPosition(int position) override;

    /// Lays the children out in `area`. `changed`, if any, is the child that caused it, and wins a tie for a place.
    virtual void AlignControls(TControl* changed, TRect& area);
    /// Narrows the client rectangle to the area for aligned children.
    virtual void AdjustClientRect(TRect& area) { area = FPadding.Inside(area); }
    bool CanAutoSize(int& width, int& height) override;

    virtual void DoEnter() { OnEnter.Fire(this); }
    virtual void DoExit() { OnExit.Fire(this); }
    /// Whether it sees the keys of the controls inside it before they do.
    virtual bool PreviewsKeys() const { return false; }
    /// Whether its `MouseWheelHandler` also gets the turns that reach the windows inside it.
    virtual bool RoutesWheel() const { return false; }

private:
    friend class TAlignLock;
    friend class TControl;

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    static LRESULT Deliver(HWND window, TMessage message);
    void CreateHandle();
    void ForgetHandle();
    void UpdateShowing();
    void RestackWindow();
    void UpdateTouchRegistration();
    void HandleWindowPosChanging(WINDOWPOS& position);
    void HandleWindowPosChanged(TMessage& message);
    void Resized();
    void ReadWindowBounds();
    void PaintWithChildren(HDC dc);

    void InsertControl(TControl& control);
    void RemoveControl(TControl& control);
    void LetChildrenGo();

    void AlignControl(TControl* changed);
    void AlignSide(TAlign side, TControl* changed, TRect& area);
    void AlignCustomControls(TRect& area);

    bool RouteMouseMessage(TMessage& message);
    TControl* MouseTarget(TPoint pos);
    void TrackHover(TControl& target, TPoint pos);
    void WatchForMouseLeave();
    void HandleMouseLeave();
    void HandleCaptureChanged(TMessage& message);
    bool HandleSetCursor(const TMessage& message);
    bool HandleMouseActivate(TMessage& message);
    bool RouteContextMenu(TMessage& message);
    TControl& ControlAtScreenPos(TPoint screenPos);

    void ConfigureGestures(TPoint screenPos);
    bool HandleGesture(const TMessage& message);
    LRESULT TabletStatus(TPoint screenPos);

    /// The framework's own notifications. Answers whether one is done with; some go on to `TControl` as well.
    bool HandleNotification(TMessage& message);
    bool OfferKey(const TMessage& message);
    bool HandleKeyNotification(TMessage& message);
    bool OfferToDialog(UINT msg, const TMessage& key, LRESULT wantedAs);
    bool HandleKey(TMessage& message);
    bool RaiseKeyEvent(TMessage& message);
    bool IsMenuKey(TMessage& message);
    void HandleDialogKey(TMessage& message);
    void HandleFocusGained();
    void HandleFocusLost(HWND next);
    void MoveEntered(TWinControl* target);
    /// When the focus lies in it or in one of its children, hands it to the top window.
    void PassFocusToRoot();

    HWND FHandle = nullptr;
    HWND FParentWindow = nullptr;
    bool FShowing = false;
    bool FWatchesMouseLeave = false;
    bool FTakesTouch = false;

    std::vector<TControl*> FGraphicControls;
    std::vector<TWinControl*> FWinControls;
    std::vector<TWinControl*> FTabList;
    bool FTabStop = false;
    /// The child on the way to the focus, which got `CM_ENTER` and no `CM_EXIT` yet.
    TWinControl* FEnteredChild = nullptr;
    /// Where the gesture that is under way began.
    TWatched<TControl> FGestureControl;

    TPadding FPadding;
    int FAlignLocks = 0;
    bool FAlignPending = false;
};

/// Keeps a control's layout from running for one scope.
class TAlignLock : TScoped {
public:
    explicit TAlignLock(TWinControl& control) : FControl(control) { control.DisableAlign(); }
    ~TAlignLock() noexcept(false);

private:
    TWinControl& FControl;
    int FExceptionsInFlight = std::uncaught_exceptions();
};

/// The control whose window that is; null for a foreign one, the other plug-in's included.
TWinControl* FindControl(HWND window);
/// The innermost control at a point of the screen.
TControl* FindDragTarget(TPoint screenPos, bool allowDisabled);
