#pragma once

#include "platform/core/component.h"
#include "vsthost/audio_plugin_editor.h"

class TVSTPanel;
class TVstEffect;

/// A VST 2 plug-in's own editor, in a panel of ours inside the owner's window.
class TVSTPluginEditor final : public TBaseAudioPluginEditor {
public:
    TVSTPluginEditor(TBaseAudioPlugin& plugin, const TVstEffect& effect);
    ~TVSTPluginEditor() override;

    /// Someone other than the editor has changed the size of its panel.
    TMethod<void()> OnPanelResized;

    /// An editor that has no size stays closed.
    void Open(HWND parentWindow, int left, int top) override;
    void Close() override;
    void SetVisible(bool visible) override;
    void SetPosition(int left, int top) override;
    void Resize(TSize ownSize) override;
    void UpdateSize() override;
    HWND GetWindowHandle() const override;
    void Idle() override;

private:
    void CreatePanel(HWND parentWindow);
    void FreePanel();
    void PlacePanel(int left, int top);
    void PanelResized(TObject* sender);

    const TVstEffect& FEffect;
    TOwned<TVSTPanel> FPanel;
    bool FIsPlacingPanel = false;
    bool FIsIdling = false;
};
