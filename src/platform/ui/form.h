#pragma once

#include "platform/ui/monitors.h"
#include "platform/ui/win_control.h"

enum TModalResult { mrNone, mrOk, mrCancel };
enum TCloseAction { caNone, caHide, caFree };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle { fsNormal, fsStayOnTop };
enum TPosition { poDesigned, poScreenCenter };
/// Scoped, because the drawn borders of controls go by the same names.
enum class TFormBorderStyle { bsNone, bsSizeable };

using TCloseEvent = TMethod<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = TMethod<void(TObject* sender, bool& canClose)>;

/// A window that can stand on the desktop by itself, or inside another control. It starts hidden.
///
/// A descendant describes itself in `Describe`, not in its constructor: by then the whole object exists, and what is
/// made there gets `Loaded` when the tree is complete. `DoCreate` follows.
class TCustomForm : public TWinControl {
public:
    explicit TCustomForm(TComponent* owner);
    ~TCustomForm() override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnPaint;
    TCloseQueryEvent OnCloseQuery;
    TCloseEvent OnClose;

    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle style);
    TWindowState WindowState() const { return FWindowState; }
    void SetWindowState(TWindowState state);
    /// Where it goes when it is shown.
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition position) { FPosition = position; }
    /// The density that its sizes are meant for. Nothing is scaled by setting it.
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int pixelsPerInch) { FPixelsPerInch = pixelsPerInch; }
    /// Whether its key events see every key before the focused control does.
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool preview) { FKeyPreview = preview; }
    TMonitor Monitor() const;

    /// Follows `WM_ACTIVATE`, which a form inside another control gets only when someone sends it.
    bool Active() const { return FActive; }
    virtual void Activate() { OnActivate.Fire(this); }
    virtual void Deactivate() { OnDeactivate.Fire(this); }

    /// The control that has the focus while the form is active; null for the form itself.
    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* control);
    /// Also takes the focus from elsewhere.
    void FocusControl(TWinControl* control);
    void SetFocus() override;

    /// Asks `CloseQuery` and `DoClose`, and hides or releases the form. A modal form is cancelled.
    void Close();
    virtual bool CloseQuery();
    /// Frees the form once its pending messages are through. Not for one that a `TOwned` holds.
    void Release();

    /// Shows it with the thread's other windows disabled, until it has a `ModalResult`.
    virtual TModalResult ShowModal();
    bool IsModal() const { return FIsModal; }
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult result);

    TRect GetClientRect() const override;
    TPoint ClientOrigin() const override;
    void Paint() override { OnPaint.Fire(this); }

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;

    /// Sets its properties and makes its controls. An override calls its base first.
    virtual void Describe() {}
    virtual void DoCreate() { OnCreate.Fire(this); }
    virtual void DoShow() { OnShow.Fire(this); }
    virtual void DoHide() { OnHide.Fire(this); }
    virtual void DoClose(TCloseAction& action) { OnClose.Fire(this, action); }

    void HandleMessage(TMessage& message) override;
    void CreateParams(TCreateParams& params) override;
    bool CanStandAlone() const override { return true; }
    bool PreviewsKeys() const override { return FKeyPreview; }
    void SetZOrder(bool topMost) override;
    /// The `SW_...` command that shows it in its `WindowState`.
    virtual int ShowCommand() const;
    bool IsTopLevel() const { return !Parent() && !ParentWindow(); }

private:
    friend class TModalScope;
    friend class TWinControl;

    TMargins FrameSize() const;
    void HandleShowingChanged();
    void CenterOnScreen();
    void SetActive(bool active);
    void FocusActiveControl();
    bool HandleArrowKey(WORD key);
    bool ConfirmModalResult();

    TFormBorderStyle FBorderStyle = TFormBorderStyle::bsSizeable;
    TFormStyle FFormStyle = fsNormal;
    TWindowState FWindowState = wsNormal;
    TPosition FPosition = poDesigned;
    int FPixelsPerInch = USER_DEFAULT_SCREEN_DPI;
    bool FKeyPreview = false;
    bool FActive = false;
    bool FIsModal = false;
    TModalResult FModalResult = mrNone;
    TWatched<TWinControl> FActiveControl;
};

using TForm = TCustomForm;

/// The outermost form that is or holds `control`; null when there is none.
TCustomForm* GetParentForm(TControl* control);
