/*
 * Sets up the check boxes' button styles, and works out the lamp's cell when its size is set,
 * scaled or loaded, before `DrawLed` paints it.
 */
#include "controls/check_box/check_box.h"

namespace {

constexpr int kCheckBoxSpacing = 4;

}  // namespace

TQuickCheckBox::TQuickCheckBox(TComponent* owner) : TQuickBtn(owner) {
    SetStyle(FS_Plain);
    SetSpacing(kCheckBoxSpacing);
    SetTextAlign(ttaBitmapRight);
}

TVectorCheckBox::TVectorCheckBox(TComponent* owner) : TQuickCheckBox(owner) {
    SetStyle(FS_VectorTransparent);
    SetExtraColor(clNone);
    SetOption(tbTransparent, true);
    SetTransparent(true);
}

void TVectorCheckBox::SetCheckSize(int size) {
    FCheckSize = size;
    UpdateCheckSize();
}

void TVectorCheckBox::UpdateCheckSize() {
    // A height of 40 and a text row of 16 give 16, and the lamp is never higher than the control.
    const int automatic = std::min(Height(), std::max(Height() / 4, QuickFont().GetRowHeight(1)));
    FCellWidth = FCellHeight = FCheckSize != 0 ? FCheckSize : automatic;
}

void TVectorCheckBox::ChangeScale(int m, int d) {
    TQuickCheckBox::ChangeScale(m, d);
    // A size of 0 stays 0, so an automatic lamp remains automatic.
    SetCheckSize(FCheckSize * m / d);
}

void TVectorCheckBox::Loaded() {
    FreeGlyph();
    TQuickCheckBox::Loaded();
    UpdateCheckSize();
}

void TVectorCheckBox::PaintGlyph(const TRect& rect) {
    TLedLook look = FLook;
    look.RingColor = ExtraColor();
    // Without an effect the lamp jumps between 0 and 1.
    const float level = FXType() == FX_None ? float(Down()) : FXLevel();
    DrawLed(*CanvasDIB(), look, ToRectF(rect), level, Metrics().Scale());
}
