#pragma once

#include "controls/slider/slider_layout.h"
#include "controls/slider/slider_look.h"
#include "controls/wheel/base_vector_wheel.h"

enum TSliderPartColor { spFill, spFillPressed, spHandle, spHandlePressed };

/// The fader: a handle that travels along a straight rail, with a fill, a ruler and pause marks. UI thread only.
///
/// The look is meant to be set while loading. Setters that are defined here only store; afterwards, follow them with
/// `CalcLayout` and `Invalidate`. `TSliderLook` says what the numbers mean.
class TVectorSlider : public TBaseVectorWheel {
public:
    explicit TVectorSlider(TComponent* owner);

    /// At the start of each paint.
    TOnAdjustParams_VectorSlider OnAdjustParams;
    /// Before the fill of a `VSR_Line` rail is drawn.
    TOnAdjustFilling OnAdjustFilling;

    const TSliderLook& Look() const { return FLook; }

    // Styles

    TVectorSliderPauseStepStyle PauseStepStyle() const { return FLook.PauseStepStyle; }
    void SetPauseStepStyle(TVectorSliderPauseStepStyle style) { FLook.PauseStepStyle = style; }
    TVectorSliderRulerStyle RulerStyle() const { return FLook.RulerStyle; }
    void SetRulerStyle(TVectorSliderRulerStyle style) { FLook.RulerStyle = style; }
    TVectorSliderRailStyle RailStyle() const { return FLook.RailStyle; }
    void SetRailStyle(TVectorSliderRailStyle style) { FLook.RailStyle = style; }
    TVectorSliderHandleStyle HandleStyle() const { return FLook.HandleStyle; }
    void SetHandleStyle(TVectorSliderHandleStyle style);
    TVectorSliderPointerStyle PointerStyle() const { return FLook.PointerStyle; }
    void SetPointerStyle(TVectorSliderPointerStyle style);
    void RandomizeStyle() override;

    // Colours

    void SetPartColor(TSliderPartColor part, TColor color);
    TColor FillColor() const { return FLook.FillColor; }
    void SetFillColor(TColor color) { SetPartColor(spFill, color); }
    TColor FillPressedColor() const { return FLook.FillPressedColor; }
    void SetFillPressedColor(TColor color) { SetPartColor(spFillPressed, color); }
    TColor HandleColor() const { return FLook.HandleColor; }
    void SetHandleColor(TColor color) { SetPartColor(spHandle, color); }
    TColor HandlePressedColor() const { return FLook.HandlePressedColor; }
    void SetHandlePressedColor(TColor color) { SetPartColor(spHandlePressed, color); }

    // Proportions

    int HandleSize() const { return FLook.HandleSize; }
    /// Made odd where thin lines are odd and even where they are even, so that the pointer lies in the middle.
    void SetHandleSize(int size);
    float HandleSizeAspect() const { return FLook.HandleSizeAspect; }
    void SetHandleSizeAspect(float aspect) { FLook.HandleSizeAspect = aspect; }
    float HandlePinch() const { return FLook.HandlePinch; }
    void SetHandlePinch(float share) { FLook.HandlePinch = share; }
    float HandleMiddle() const { return FLook.HandleMiddle; }
    void SetHandleMiddle(float share) { FLook.HandleMiddle = share; }
    float HandleBorder() const { return FLook.HandleBorder; }
    void SetHandleBorder(float share) { FLook.HandleBorder = share; }
    float HandleCornerSize() const { return FLook.HandleCornerSize; }
    void SetHandleCornerSize(float share) { FLook.HandleCornerSize = share; }
    float HandleCornerAspect() const { return FLook.HandleCornerAspect; }
    void SetHandleCornerAspect(float aspect) { FLook.HandleCornerAspect = aspect; }
    float ShadowSize() const { return FLook.ShadowSize; }
    void SetShadowSize(float share) { FLook.ShadowSize = share; }
    int RailSize() const { return FLook.RailSize; }
    void SetRailSize(int size) { FLook.RailSize = size; }
    int RailPressedSize() const { return FLook.RailPressedSize; }
    void SetRailPressedSize(int size) { FLook.RailPressedSize = size; }
    float RailOutline() const { return FLook.RailOutline; }
    void SetRailOutline(float lines) { FLook.RailOutline = lines; }
    float RulerPan() const { return FLook.RulerPan; }
    void SetRulerPan(float pan) { FLook.RulerPan = pan; }
    float RulerGap() const { return FLook.RulerGap; }
    void SetRulerGap(float lines) { FLook.RulerGap = lines; }

    // Geometry

    const TSliderLayout& Layout() const { return FLayout; }
    void CalcLayout();
    void UpdateLayout() override { CalcLayout(); }
    /// With `wwAutoSize` it then resizes itself, about its middle, until each step is a whole number of pixels.
    void BuildRuler() override;
    void ChangeScale(int m, int d) override;
    TRect GetRect_Outside() const override { return FLayout.OutsideRect; }

    /// These two are in the layout's frame.
    TSliderSpan GetFillRange(float fraction) const;
    TRectF GetHandleRectF(float fraction, bool snap) const;
    /// Where the handle is shown, in the control's coordinates.
    TRectF ShownHandleRect() const;
    /// The pixels that it and its shadow touch.
    TRect GetHandleBounds() const;

    // Behaviour

    void Paint() override;
    void SetDisplayPosition(double position) override;
    TPointActions ValueFromPoint(int x, int y, int& value) override;
    int IncZoneAt(int coordinate) override;
    void RepeatStep(int& interval) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

protected:
    void HandleMessage(TMessage& message) override;
    bool HasPauseMarks() const override { return FLook.PauseStepStyle > VSPS_None; }

private:
    int ValueAt(int position) const { return ValueAtFraction(FLayout.FractionAt(position)); }
    int HandleLine() const;
    void FitToRuler();
    void ReturnCursorToHandle(TPoint releasedAt);
    void RandomizeHandleSize();

    TSliderLook FLook;
    TSliderLayout FLayout;
};
