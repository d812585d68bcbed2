/*
 * Keeps the place, size and parent of an editor window, without creating a window itself. `Open`
 * leaves `FIsOpen` false, so a derived class must set it once its window exists. Sizes are kept
 * both in the plug-in's pixels and scaled.
 */
#include "vsthost/audio_plugin_editor.h"

#include <limits>

#include "numeric/rounding.h"
#include "vsthost/audio_plugin.h"

void TBaseAudioPluginEditor::Open(HWND parentWindow, int left, int top) {
    if (FIsOpen) Close();
    FParentWindow = parentWindow;
    // Named with its class to bypass overrides: this only records the place.
    TBaseAudioPluginEditor::SetPosition(left, top);
}

void TBaseAudioPluginEditor::Close() {
    FIsOpen = false;
    FParentWindow = nullptr;
}

void TBaseAudioPluginEditor::SetPosition(int left, int top) {
    FLeft = left;
    FTop = top;
}

void TBaseAudioPluginEditor::SetBounds(int left, int top, int& width, int& height) {
    TBaseAudioPluginEditor::SetPosition(left, top);
    FWidth = width;
    FHeight = height;
}

void TBaseAudioPluginEditor::UpdateSize() { FPlugin.UpdateEditorScale(); }

void TBaseAudioPluginEditor::GetSizeLimits(TRect& limits, int& flags) const {
    limits = {0, 0, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    flags = 0;
}

// Either permission is enough. At a scale of 1.5, 400 x 300 becomes 600 x 450.
void TBaseAudioPluginEditor::ScaleSize(int& width, int& height) const {
    const bool mayScale = ScaleWithDisplay && !FPlugin.Info().Flags.Has(pifDoNotScale);
    if (!mayScale && !FPlugin.GetOption(poScaleEditor)) return;
    const double scale = FPlugin.EditorScale();
    width = Round(width * scale);
    height = Round(height * scale);
}

void TBaseAudioPluginEditor::StoreOwnSize(TSize ownSize) {
    FOwnSize = ownSize;
    FWidth = ownSize.Width;
    FHeight = ownSize.Height;
    // Scales in place, so `FOwnSize` keeps the unscaled size.
    ScaleSize(FWidth, FHeight);
}
