#include "controls/bases/control_tools.h"

#include "controls/bases/quick_canvas.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"

void SetQuickCapture(TControl& control) {
    control.SetMouseCapture(true);
    QuickCaptureControl = &control;
}

void ReleaseQuickCapture(TControl& control) {
    if (QuickCaptureControl != &control) return;
    QuickCaptureControl = nullptr;
    SetCaptureControl(nullptr);
}

void ApplyControlCursor(const TControl& control) {
    if (!GetCapture() || control.MouseCapture()) SetCursor(Screen().Cursors(control.Cursor()));
}

bool DoMouseWheelMessage(TControl& control, TMessage& message) {
    if (!control.DoMouseWheel(KeysToShiftState(message.WParam), message.WheelDelta(), message.Pos())) return false;
    message.Result = 1;
    return true;
}

void RedirectMouseWheel(const TControl& control, TMessage& message, TWheelDelivery delivery) {
    TControl* target = FindDragTarget(message.Pos(), false);
    if (!target || target == &control) return;
    if (delivery == TWheelDelivery::Perform) {
        message.Result = target->Perform(CM_MOUSEWHEEL, message.WParam, message.LParam);
    } else {
        DoMouseWheelMessage(*target, message);
    }
}

void ForwardContextMenu(TControl& control, TMessage message) { control.HandleContextMenu(message); }

bool IsTouchTarget(const TControl& control) {
    return GetControlQuickOptions(control).Has(qoSolid | qoTouchTarget) && control.Visible() && control.Enabled();
}

bool IsTouchShiftState(const TControl& control, TShiftState shift) {
    return control.ControlStyle().Has(csTouch) && shift.Has(ssTouch) && !shift.Has(ssCommand);
}

TShiftState TouchPressShiftState() { return KeyboardShiftState() | ssLeft | ssTouch | ssCommand; }

void ForwardGesture(TControl& target, const TControl& source, TGestureEventInfo info, bool& handled) {
    info.Location = ConvertClientPoint(target, source, info.Location);
    if (info.GestureID == igiPressAndTap) info.TapLocation = ConvertClientPoint(target, source, info.TapLocation);
    target.DoGesture(info, handled);
}

TPoint ConvertClientPoint(const TControl& target, const TControl& source, TPoint point) {
    return target.ScreenToClient(source.ClientToScreen(point));
}

void SetBoundsAsAligned(TControl& control, int left, int top, int width, int height) {
    const bool wasAligning = control.ControlState().Has(csAligning);
    if (control.Parent() && control.Parent()->AlignDisabled()) control.SetControlState(csAligning, true);
    control.SetBounds(left, top, width, height);
    control.SetControlState(csAligning, wasAligning);
}

bool IsScrollableChild(const TControl& control) {
    return !GetControlQuickOptions(control).Has(qoNoScroll) && control.Align() == alNone;
}

bool IsControlHidden(const TControl& control) {
    const TWinControl* parent = control.Parent();
    return control.ComponentState().Has(csReading) || !control.Visible() || !parent ||
           !IsWindowVisible(parent->WindowHandle());
}

bool IsWindowHidden(const TWinControl& window) {
    return window.ComponentState().Has(csReading) || !window.Visible() || !IsWindowVisible(window.WindowHandle());
}

TColor GetParentBackColor(const TControl& control) {
    return control.Parent() ? control.Parent()->GetBackColor() : WithAlpha(0, 255);
}

void DropFocus(TWinControl& window) {
    if (!window.Focused()) return;
    if (TCustomForm* form = GetParentForm(&window)) {
        form->FocusControl(nullptr);
    } else {
        SetFocus(nullptr);
    }
}
