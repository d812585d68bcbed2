// Buttons that show a state beside their caption. UI thread only.
#pragma once

#include "controls/button/quick_button.h"
#include "controls/check_box/led.h"

/// A toggle whose `Value`, 0 or 1, follows its state, so that `OnClick` can read either.
class TQuickCheckBox : public TQuickBtn {
public:
    explicit TQuickCheckBox(TComponent* owner);

    bool Checked() const { return Down(); }
    void SetChecked(bool checked) { SetDown(checked); }
};

/// A check box whose mark is a drawn lamp, which fades with the button's effect, if it has one. It starts transparent.
/// Its `ExtraColor` is the lamp's `RingColor`. Setting the lamp's properties repaints nothing.
class TVectorCheckBox : public TQuickCheckBox {
public:
    explicit TVectorCheckBox(TComponent* owner);

    /// The side of the lamp in pixels; with 0 it follows the font.
    int CheckSize() const { return FCheckSize; }
    void SetCheckSize(int size);
    int EffectiveCheckSize() const { return FCellWidth; }
    void UpdateCheckSize();

    TVectorCheckBoxCheckStyle CheckStyle() const { return FLook.Style; }
    void SetCheckStyle(TVectorCheckBoxCheckStyle style) { FLook.Style = style; }
    TColor CheckOffColor() const { return FLook.OffColor; }
    void SetCheckOffColor(TColor color) { FLook.OffColor = color; }
    TColor CheckOnColor() const { return FLook.OnColor; }
    void SetCheckOnColor(TColor color) { FLook.OnColor = color; }
    TColor CheckGlossColor() const { return FLook.GlossColor; }
    void SetCheckGlossColor(TColor color) { FLook.GlossColor = color; }

    void ChangeScale(int m, int d) override;

protected:
    void Loaded() override;
    void PaintGlyph(const TRect& rect) override;

private:
    int FCheckSize = 0;
    TLedLook FLook;
};
