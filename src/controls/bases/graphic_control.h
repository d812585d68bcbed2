#pragma once

#include "controls/bases/control_tools.h"
#include "controls/bases/fade.h"
#include "controls/bases/quick_control.h"
#include "controls/painting/invalidation.h"

/// The base of the controls that have no window. A descendant overrides `Paint` and draws into `CanvasDIB()`; if it
/// draws past its bounds it also overrides `GetRect_Outside`. It starts opaque, solid and a touch target. Animation
/// callbacks that are bound to it end with it. UI thread only.
class TQuickGraphicControl : public TQuickControl<TControl> {
public:
    explicit TQuickGraphicControl(TComponent* owner);
    ~TQuickGraphicControl() override;

    TQuickControlCanvasEx& QuickCanvas() const { return static_cast<TQuickControlCanvasEx&>(Canvas()); }
    /// Null outside painting, and for a control without `NoFlicker` on a window that has no buffer.
    TDIB* CanvasDIB() const { return QuickCanvas().DIB; }
    const TDispMetrics& Metrics() const { return *QuickCanvas().DispMetrics; }

    /// A control that is not solid gets no mouse events either.
    void SetSolid(bool solid);
    bool PreciseHitTest() const { return QuickOptions().Has(qoPreciseHitTest); }
    void SetPreciseHitTest(bool on) { SetQuickOption(qoPreciseHitTest, on); }
    bool HotMargins() const { return QuickOptions().Has(qoHotMargins); }
    void SetHotMargins(bool on);

    /// The look alone; `Enabled` stays. It reads false as soon as the fade back has begun.
    bool ShowDisabled() const { return FDisabledFade.IsOn(); }
    void SetShowDisabled(bool on);
    float DisabledFade() const { return FDisabledFade.Value(); }

    /// Where it takes the mouse, in its own coordinates. This is also its client rectangle; `ControlSizeRect` gives
    /// the plain one.
    const TRect& HotRect() const { return FHotRect; }
    TRect GetClientRect() const override { return FHotRect; }

    void ChangeScale(int m, int d) override;

    void Paint() override {}
    /// These redraw no more than can be seen of it.
    void Invalidate() override { InvalidateRect(GetRect_Outside()); }
    void InvalidateRect(const TRect& rect);

protected:
    void HandleMessage(TMessage& message) override;
    void RequestAlign() override;

    /// An override may change `FHotRect` after calling this.
    virtual void UpdateHotRect();
    /// One frame of the disabled fade.
    virtual void AnimateDisabledFade() { FDisabledFade.Step(); }

    TRect FHotRect;

private:
    TDisabledFade FDisabledFade;
};

/// The control that was last pressed with the right button, a touch's copy of that aside; only it shows a context
/// menu. Turns null when the control is freed.
extern TControl* LastRightClickControl;
