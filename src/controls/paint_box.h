#pragma once

#include "controls/bases/graphic_control.h"
#include "graphics/frames/border_style.h"

/// A control whose image comes from an event. It starts as 64 × 64 and opaque.
class TQuickPaintBox : public TQuickGraphicControl {
public:
    explicit TQuickPaintBox(TComponent* owner);

    /// The handler draws into `CanvasDIB()`.
    TNotifyEvent OnPaint;

    /// Only makes room for a border, outside its bounds; drawing one is up to the handler.
    TQuickBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TQuickBorderStyle style);
    /// In pixels.
    int BorderWidth() const { return FBorderWidth; }

    void Paint() override { OnPaint.Fire(this); }
    TRect GetRect_Outside() const override { return ControlSizeRect(*this).Inflated(FBorderWidth); }
    TRect GetRect_Opacity() const override;
    void ChangeScale(int m, int d) override;

private:
    int MeasureBorder() const;
    void UpdateBorderWidth();

    TQuickBorderStyle FBorderStyle = bsNone;
    int FBorderWidth = 0;
};
