#include "forms/window/plugin_form.h"

TPluginSupportForm::TPluginSupportForm(TComponent* owner) : TCustomWPForm(owner) {
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetDefaultMinMax();
}

void TPluginSupportForm::WndProc(TMessage& message) {
    if (IsKeyNotification(message.Msg) && !Focused() && FindControl(GetFocus())) {
        message.Result = SendMessageW(GetFocus(), message.Msg, message.WParam, message.LParam);
        if (message.Result != 0) return;
    }
    TCustomWPForm::WndProc(message);
}

void TPluginSupportForm::HandleMessage(TMessage& message) {
    // Tab, the arrows and Enter belong to the editor's controls, not to moving the focus.
    message.Msg == CM_DIALOGKEY ? Broadcast(message) : TCustomWPForm::HandleMessage(message);
}

void TPluginSupportForm::SetFocus() {
    if (ParentWindow() && !ActiveControl()) {
        ::SetFocus(ParentWindow());
    } else {
        TCustomWPForm::SetFocus();
    }
}
