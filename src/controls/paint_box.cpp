/*
 * Keeps a paint box's border room in step with its style and scale. Both changes end in
 * UpdateBorderWidth, which stores the measured width that the outside rectangle is built from.
 */
#include "controls/paint_box.h"

namespace {

constexpr int kDefaultSize = 64;

}  // namespace

TQuickPaintBox::TQuickPaintBox(TComponent* owner) : TQuickGraphicControl(owner) {
    SetBounds(Left(), Top(), kDefaultSize, kDefaultSize);
    SetNoFlicker(true);
}

void TQuickPaintBox::SetBorderStyle(TQuickBorderStyle style) {
    FBorderStyle = style;
    UpdateBorderWidth();
}

TRect TQuickPaintBox::GetRect_Opacity() const {
    const TRect covered = TQuickGraphicControl::GetRect_Opacity();
    return covered.IsEmpty() ? covered : covered.Inflated(MeasureBorder());
}

void TQuickPaintBox::ChangeScale(int m, int d) {
    TQuickGraphicControl::ChangeScale(m, d);
    UpdateBorderWidth();
}

int TQuickPaintBox::MeasureBorder() const {
    return BorderLineCount(BorderStyleToEx(FBorderStyle)) * Metrics().LineThin();
}

void TQuickPaintBox::UpdateBorderWidth() {
    if (MeasureBorder() == FBorderWidth) return;
    // The outside rectangle follows FBorderWidth, so a repaint is asked for while the old width
    // still holds, and again under the new one.
    Invalidate();
    FBorderWidth = MeasureBorder();
    InvalidateParentPaintList(*this);
    Invalidate();
}
