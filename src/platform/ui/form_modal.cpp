#include <vector>

#include "platform/core/exception.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

/// The state of things while a form runs modally. It outlives a form that is freed meanwhile.
class TModalScope : TScoped {
public:
    explicit TModalScope(TCustomForm& form) : FForm(&form) {
        // Owned by the window that was in front, it cannot get lost behind that.
        const HWND window = form.Handle();
        if (FFormerActive && FFormerActive != window)
            SetWindowLongPtrW(window, GWLP_HWNDPARENT, LONG_PTR(FFormerActive));
        EnumThreadWindows(GetCurrentThreadId(), Disable, reinterpret_cast<LPARAM>(&FDisabled));
        form.FIsModal = true;
        ++Application().FModalLevel;
    }

    ~TModalScope() {
        // Before the form goes, or Windows would find none of ours to activate and turn to another program.
        for (const HWND window : FDisabled) EnableWindow(window, TRUE);
        try {
            Dismiss();
        } catch (...) {
            Application().HandleException(FForm);
        }
        if (IsWindow(FFormerActive)) SetActiveWindow(FFormerActive);
        if (IsWindow(FFormerFocus)) SetFocus(FFormerFocus);
        --Application().FModalLevel;
    }

    TModalResult Run() {
        FForm->Show();
        // A program in the background is not activated by showing a window.
        if (FForm) FForm->SetActive(true);
        while (IsOnScreen()) {
            const TModalResult result = FForm->FModalResult;
            if (result != mrNone && FForm->ConfirmModalResult()) return result;
            if (!Application().HandleMessage()) break;
        }
        return mrCancel;
    }

private:
    static BOOL CALLBACK Disable(HWND window, LPARAM disabled) {
        if (IsWindowVisible(window) && IsWindowEnabled(window)) {
            reinterpret_cast<std::vector<HWND>*>(disabled)->push_back(window);
            EnableWindow(window, FALSE);
        }
        return TRUE;
    }

    bool IsOnScreen() const { return FForm && FForm->Showing(); }

    void Dismiss() {
        if (FForm) FForm->FIsModal = false;
        if (FForm) FForm->SetActive(false);
        if (FForm) FForm->Hide();
    }

    TWatched<TCustomForm> FForm;
    HWND FFormerActive = GetActiveWindow();
    HWND FFormerFocus = GetFocus();
    std::vector<HWND> FDisabled;
};

TModalResult TCustomForm::ShowModal() {
    if (Visible() || !Enabled() || FIsModal || !IsTopLevel()) throw Exception("This form cannot be shown modally");
    ReleaseCapture();
    FModalResult = mrNone;
    return TModalScope(*this).Run();
}

void TCustomForm::SetModalResult(TModalResult result) {
    FModalResult = result;
    // The loop may be asleep, or about to be.
    if (FIsModal) PostMessageW(nullptr, WM_NULL, 0, 0);
}

bool TCustomForm::ConfirmModalResult() {
    TCloseAction action = caNone;
    if (CloseQuery()) {
        action = caHide;
        DoClose(action);
    }
    if (action == caNone) FModalResult = mrNone;
    if (action == caFree) Release();
    return action != caNone;
}
