/*
 * Draws a single row or column of cells as a knob in a rounded slot. The column and row setters
 * keep the grid to one line, and `SlotAxis` derives the slot's geometry from the control's current
 * size. Painting fills the slot first, then adds the captions and, at the current value, the knob,
 * which `KnobCenter` holds on the same axis. An event handler that is set replaces its step.
 */
#include "controls/cells/switch_selector.h"

#include <utility>

#include "graphics/dib.h"

namespace {

constexpr int kMostColumns = 2;
/// The slot's length is a multiple of this.
constexpr int kLengthStep = 4;

// In slot sizes.
constexpr float kOutlineRadius = 0.5f, kInsideRadius = 0.45f;
constexpr float kKnobRadius = 0.375f, kKnobRimRadius = 1.0f / 3;
constexpr float kCaptionIndent = 1.25f, kCaptionMiddle = 0.6f;

constexpr float kKnobOpacity = 0.8f;

void FillCapsule(TDIB& dib, const TRectF& axis, float radius, TPixelColor color) {
    // A disc's edge fades over the last pixel inside its radius.
    const float halfWidth = radius - 0.5f;
    // Discs are placed half a pixel lower than rectangles, so only the rectangle is shifted.
    const TRectF middle = axis.Moved(0.5f, 0.5f);
    dib.FillRectF(axis.Height() > 0 ? middle.Inflated(halfWidth, 0) : middle.Inflated(0, halfWidth), color);
    dib.FillRingAA(axis.Left, axis.Top, 0, radius, color);
    dib.FillRingAA(axis.Right, axis.Bottom, 0, radius, color);
}

}  // namespace

void TSwitchSelector::ListProperties(TPropertyList& list) const {
    TPaintBoxSelector::ListProperties(list);
    list.push_back(ReferenceProperty<TSwitchSelector, &TSwitchSelector::Captions>(L"Captions"));
}

void TSwitchSelector::SetNumCols(int count) {
    // Written before the base call, so that the grid is updated with a single row. A request for 5
    // columns ends as 2 columns in 1 row.
    if (count > 1) FNumRows = 1;
    TPaintBoxSelector::SetNumCols(std::min(count, kMostColumns));
}

void TSwitchSelector::SetNumRows(int count) {
    if (count > 1) FNumCols = 1;
    TPaintBoxSelector::SetNumRows(count);
}

void TSwitchSelector::SetBorderColor(TColor color) {
    if (std::exchange(FBorderColor, color) != color) Perform(CM_COLORCHANGED);
}

float TSwitchSelector::KnobX(const TRect& cellRect) const {
    return FCaptionAlign ? cellRect.Left + SlotSize() / 2.0f : cellRect.Right - SlotSize() / 2.0f;
}

TRectF TSwitchSelector::SlotAxis() const {
    const float radius = SlotSize() / 2.0f;
    // A control 70 wide and 30 high with one row gets an axis from 15 to 53, as 70 is cut to 68.
    // The lower bound keeps the ends in order, which `std::clamp` in `KnobCenter` requires.
    const auto end = [radius](int length) { return std::max(length / kLengthStep * kLengthStep - radius, radius); };
    if (NumCols() >= NumRows()) return {radius, radius, end(Width()), radius};
    const float x = KnobX(ControlSizeRect(*this));
    return {x, radius, x, end(Height())};
}

TPointF TSwitchSelector::KnobCenter(const TRect& cellRect) const {
    const TRectF axis = SlotAxis();
    return {std::clamp(KnobX(cellRect), axis.Left, axis.Right),
            std::clamp(ToRectF(cellRect).Center().Y, axis.Top, axis.Bottom)};
}

void TSwitchSelector::PaintBackground() {
    if (OnPaint) return TPaintBoxSelector::PaintBackground();
    TDIB* dib = CanvasDIB();
    if (!dib) return;
    // Nothing has been painted beneath an opaque control.
    if (!Transparent()) dib->FillRectAlpha(ControlSizeRect(*this), OpaquePixel(GetParentBackColor(*this)));
    FillCapsule(*dib, SlotAxis(), kOutlineRadius * SlotSize(), OpaquePixel(FBorderColor));
    // The smaller capsule leaves a border of 0.05 slot sizes, 1.5 pixels at 30.
    FillCapsule(*dib, SlotAxis(), kInsideRadius * SlotSize(), OpaquePixel(Color()));
}

void TSwitchSelector::PaintCell(int cell) {
    if (OnPaintCell) return TPaintBoxSelector::PaintCell(cell);
    TDIB* dib = CanvasDIB();
    if (!dib) return;
    const TRect rect = GetCellRect(cell);
    const TPixelColor color = OpaquePixel(QuickFont().Color());

    if (cell >= 0 && cell < FCaptions.Count()) {
        dib->DrawTextAt(QuickFont(), FCaptions[cell], rect.Left + (FCaptionAlign ? kCaptionIndent * SlotSize() : 0),
                        rect.Top + kCaptionMiddle * rect.Height(), tfLeft | tfMiddle, color);
    }
    if (cell != Value()) return;
    const auto [x, y] = KnobCenter(rect);
    dib->FillRingAA(x, y, 0, kKnobRadius * SlotSize(), color, kKnobOpacity);
    // An opaque rim on the translucent disc: radius 8 to 9 in a slot of 24.
    dib->FillRingAA(x, y, kKnobRimRadius * SlotSize(), kKnobRadius * SlotSize(), color);
}
