// What a hosted plug-in does for its editors: idle time, size, keys and the wheel.
#include <utility>

#include "platform/core/scoped_value.h"
#include "vsthost/vst2/key_code.h"
#include "vsthost/vst_plugin.h"

namespace {

constexpr int kIdleCallsPerFocusCheck = 10;

/// Takes the keyboard from the editor's windows, so that keys reach the owner.
void FocusEditor(const TBaseAudioPluginEditor& editor) {
    const HWND panel = editor.GetWindowHandle();
    if (editor.IsOpen() && IsChild(panel, GetFocus())) SetFocus(GetParent(panel));
}

}  // namespace

void TVSTPlugin::EditIdle() {
    // A plug-in may ask for idle time from within its idle time.
    if (FInEditIdle) return;
    const TScopedValue idling(FInEditIdle, true);

    TBaseAudioPluginEditor* editor = GetEditor(0);
    if (std::exchange(FEditorSizeIsStale, false) && editor) {
        const TSize before{editor->Width(), editor->Height()};
        editor->UpdateSize();
        if (TSize{editor->Width(), editor->Height()} != before) FPendingSize = editor->OwnSize();
    }
    if (FPendingSize) SizeEditors(FPendingSize->Width, FPendingSize->Height);
    if (!editor) return;

    if (FIdleCount++ % kIdleCallsPerFocusCheck == 0 && GetOption(poReturnFocus)) FocusEditor(*editor);
    if (editor->IsOpen()) FEffect.Send(effEditIdle);
}

void TVSTPlugin::SizeEditors(int width, int height) {
    FPendingSize = {width, height};
    if (!Host().SizeWindow(width, height)) return;
    FPendingSize.reset();
    for (const auto& editor : FEditors) editor->Resize({width, height});
    NotifyEditorChanged(ecResized);
}

bool TVSTPlugin::SendEditKey(bool down, int key) {
    const TBaseAudioPluginEditor* editor = GetEditor(0);
    if (!editor || !editor->IsOpen()) return false;
    const VstKeyCode code = MakeVstKeyCode(key);
    return FEffect.Send(down ? effEditKeyDown : effEditKeyUp, code.character, code.virt, nullptr, code.modifier) == 1;
}

bool TVSTPlugin::MouseWheel(int delta) {
    const float notches = static_cast<float>(delta) / WHEEL_DELTA;
    return FEffect.Send(effVendorSpecific, FourCC("stCA"), FourCC("Whee"), nullptr, notches) != 0;
}

void TVSTPlugin::SetContentScale() {
    if (FEffect.CanDo("supportsViewDpiScaling") != 1) return;
    FEffect.Send(effVendorSpecific, FourCC("PreS"), FourCC("AeCs"), nullptr, Host().GetDispMetrics().Scale());
}
