// The parts of a scroll bar. Their owner and parent is the bar.
#pragma once

#include "controls/button/quick_button.h"

class TQuickScroller;

/// An arrow: the bar steps for as long as it is down.
class TQuickScrollerBtn final : public TQuickBtn {
public:
    explicit TQuickScrollerBtn(TComponent* bar);

    /// Takes over a press that landed elsewhere, and stays down until that ends, wherever the mouse goes.
    void TakePress(TShiftState shift);

    void SetDown(bool down) override;
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    void PaintTriangle(TDIB& dib) const;

    TQuickScroller& FBar;
};

/// Where on the knob a press lands. Only the knob of a selection has edges.
enum class TKnobZone { Outside, Body, StartEdge, EndEdge };

/// The knob. It hands each press to the bar, which does the dragging.
class TQuickScrollerHandle final : public TQuickBtn {
public:
    explicit TQuickScrollerHandle(TComponent* bar);

    TKnobZone HitZone(TPoint point, TShiftState shift) const;

    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton, TShiftState, int, int) override {}
    /// The knob of a selection takes the mouse a little beyond its ends.
    void UpdateHotRect() override;

private:
    /// Its size as if the bar were horizontal.
    TRect Extent() const;
    void PaintPill(TDIB& dib) const;
    void PaintGripLines(TDIB& dib) const;
    void PaintGripBars(TDIB& dib) const;

    TQuickScroller& FBar;
};
