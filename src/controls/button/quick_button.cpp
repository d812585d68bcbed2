/*
 * Ties a button's value and caption to its down state, and builds on that a button that commands
 * its form. In `TQuickBtn` a change of `Down` updates `FValue`, and `OnGetText` may then supply a
 * new caption. In `TSysBtn`, `Click` runs the command before the normal click, and the mouse code
 * sets the hover right after the form may have moved. Commands and events can free the button, so
 * a watched pointer guards what follows them.
 */
#include "controls/button/quick_button.h"

#include "base/win_tools.h"
#include "controls/form_commands.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

void TQuickBtn::SetDown(bool down) {
    TCustomQuickBtn::SetDown(down);
    // It compares with `Down()` as it stands after the base call, not with the argument, and asks
    // for a caption only if the value really changes.
    if (FValue == int{Down()}) return;
    FValue = Down();
    UpdateCaption();
}

void TQuickBtn::Loaded() {
    TCustomQuickBtn::Loaded();
    UpdateCaption();
}

void TQuickBtn::UpdateCaption() {
    if (!OnGetText) return;
    // The handler gets the current caption to edit, so one that leaves `text` alone keeps it.
    std::wstring text = Caption();
    OnGetText(this, FValue, text);
    SetCaption(text);
}

// TSysBtn

TSysBtn::TSysBtn(TComponent* owner) : TQuickBtn(owner) {
    SetStayDown(false);
    SetSysCommand(scSystemMenu);
}

void TSysBtn::SetSysCommand(TSysCommand command) {
    FSysCommand = command;
    SetControlStyle(csDoubleClicks, command == scSystemMenu);
}

void TSysBtn::Click() {
    const TWatched<TControl> self(this);
    ExecuteSysCommand();
    if (self) TQuickBtn::Click();
}

void TSysBtn::ExecuteSysCommand() {
    TCustomForm* form = FindParentForm(this);
    if (!form) return;
    switch (FSysCommand) {
        case scModalOk: return form->SetModalResult(mrOk);
        case scClose: return form->Close();
        // Posted rather than sent, so the help mode starts after this click has been dealt with.
        case scHelp: PostMessageW(form->Handle(), WM_SYSCOMMAND, SC_CONTEXTHELP, 0); return;
        case scCaptionize: return ToggleCaptionized(true);
        case scMaximize:
            if (IFormCommands* commands = FindFormCommands(*this)) commands->SetMaximized(!commands->Maximized());
            return;
        case scMinimize:
            // Only a form owned by the application minimizes it; on other forms the command does
            // nothing.
            if (form->Owner() == &Application()) Application().Minimize();
            return;
        case scNone:
        case scSystemMenu: return;
    }
}

void TSysBtn::ToggleCaptionized(bool keepRight) {
    if (IFormCommands* form = FindFormCommands(*this)) form->SetCaptionized(!form->Captionized(), keepRight);
}

void TSysBtn::HandleMessage(TMessage& message) {
    // Buttons raise their click events themselves.
    if (message.Msg == WM_LBUTTONDBLCLK) return DblClick();
    TQuickBtn::HandleMessage(message);
}

void TSysBtn::DblClick() {
    const TWatched<TControl> self(this);
    TQuickBtn::DblClick();
    if (!self || FSysCommand != scSystemMenu) return;
    if (TCustomForm* form = FindParentForm(this)) form->Close();
}

void TSysBtn::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    const TWatched<TControl> self(this);
    TQuickBtn::MouseUp(button, shift, x, y);
    if (!self || (FSysCommand != scMaximize && FSysCommand != scCaptionize)) return;
    // A right click rolls the form with `keepRight` false, where the command run by `Click` passes
    // true.
    if (button == mbRight && FSysCommand == scCaptionize) ToggleCaptionized(false);

    // The form may have carried the button away from under the mouse.
    POINT cursor;
    SetHover(GetCursorPos(&cursor) && ClientRect().Contains(ScreenToClient(AsPoint(cursor))));
    // Ends at once any effect that `SetHover` has just started.
    FinishFX();
}
