#include "vsthost/vst2/editor.h"

#include "platform/core/scoped_value.h"
#include "platform/ui/win_control.h"
#include "vsthost/audio_plugin.h"
#include "vsthost/helpers/failure.h"
#include "vsthost/vst2/effect.h"

/// The window that a plug-in makes its editor in. Keys that reach it belong to the owner.
class TVSTPanel final : public TWinControl {
public:
    explicit TVSTPanel(TComponent* owner) : TWinControl(owner) {
        constexpr TColor kBlack = 0;
        SetControlStyle(csAcceptsControls | csOpaque, true);
        SetColor(kBlack);
        SetShowHint(false);
        Hide();
    }

protected:
    void HandleMessage(TMessage& message) override {
        const HWND parent = message.Msg == WM_KEYDOWN && message.CharCode() != 0 ? GetParent(WindowHandle()) : nullptr;
        if (parent) {
            message.Result = SendMessageW(parent, message.Msg, message.WParam, message.LParam);
        } else {
            TWinControl::HandleMessage(message);
        }
    }
};

TVSTPluginEditor::TVSTPluginEditor(TBaseAudioPlugin& plugin, const TVstEffect& effect)
    : TBaseAudioPluginEditor(plugin), FEffect(effect) {
    FCaption = L"Default";
    FHasEditor = effect.HasFlag(effFlagsHasEditor);
}

TVSTPluginEditor::~TVSTPluginEditor() {
    FailureOf([this] { Close(); });
}

void TVSTPluginEditor::Open(HWND parentWindow, int left, int top) {
    TBaseAudioPluginEditor::Open(parentWindow, left, top);
    if (!FEffect.HasFlag(effFlagsHasEditor)) return;

    CreatePanel(parentWindow);
    FEffect.Send(effEditOpen, 0, 0, FPanel->Handle());
    // From here on the plug-in is owed its effEditClose, whatever else happens.
    FIsOpen = true;
    UpdateSize();
    FHasEditor = Width() != 0 && Height() != 0;
    if (!FHasEditor) return Close();

    PlacePanel(left, top);
    SetVisible(true);
    FEffect.UseLinearKnobs();
}

void TVSTPluginEditor::Close() {
    if (!FIsOpen) return;
    FIsOpen = false;
    if (FPanel) FPanel->Hide();
    FEffect.Send(effEditClose);
    FreePanel();
    TBaseAudioPluginEditor::Close();
}

void TVSTPluginEditor::SetVisible(bool visible) {
    TBaseAudioPluginEditor::SetVisible(visible);
    if (FPanel) FPanel->SetVisible(visible);
}

void TVSTPluginEditor::SetPosition(int left, int top) {
    TBaseAudioPluginEditor::SetPosition(left, top);
    if (FPanel) PlacePanel(left, top);
    UpdateSize();
}

void TVSTPluginEditor::Resize(TSize ownSize) {
    StoreOwnSize(ownSize);
    if (FPanel) PlacePanel(FPanel->Left(), FPanel->Top());
}

void TVSTPluginEditor::UpdateSize() {
    TBaseAudioPluginEditor::UpdateSize();
    const ERect* rect = nullptr;
    FEffect.Send(effEditGetRect, 0, 0, &rect);
    StoreOwnSize(rect ? TSize{rect->right - rect->left, rect->bottom - rect->top} : TSize{});
}

HWND TVSTPluginEditor::GetWindowHandle() const { return FPanel ? FPanel->WindowHandle() : nullptr; }

void TVSTPluginEditor::Idle() {
    // A plug-in that asks for a display update from its idle time would be called into its idle time again.
    if (!FIsOpen || FIsIdling || !FPlugin.GetOption(poEditorIdle)) return;
    const TScopedValue idling(FIsIdling, true);
    FEffect.Send(effEditIdle);
}

void TVSTPluginEditor::CreatePanel(HWND parentWindow) {
    FreePanel();
    FPanel = CreateOwned<TVSTPanel>();
    FPanel->SetParentWindow(parentWindow);
    FPanel->Handle();
    FPanel->OnResize = Bind<&TVSTPluginEditor::PanelResized>(this);
}

void TVSTPluginEditor::FreePanel() { FPanel.reset(); }

void TVSTPluginEditor::PlacePanel(int left, int top) {
    const TScopedValue placing(FIsPlacingPanel, true);
    FPanel->SetBounds(left, top, Width(), Height());
}

void TVSTPluginEditor::PanelResized(TObject*) {
    if (!FIsPlacingPanel) OnPanelResized.Fire();
}
