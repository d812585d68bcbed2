#pragma once

#include <cstdint>
#include <string>

#include "controls/wheel/custom_wheel.h"
#include "graphics/frames/btn_frame.h"
#include "graphics/pixel_color.h"

enum TVectorDigiWheelStyle : std::uint8_t {
    VDWS_Default,
    VDWS_Simple,       ///< the frame does not light up
    VDWS_Transparent,  ///< no frame
};

enum TVectorDigiWheelArrowStyle : std::uint8_t {
    VDWA_None,
    VDWA_Default,  ///< triangles
    VDWA_Hollow,   ///< chevrons that turn from sideways to up and down as the wheel lights up
};

enum TVectorDigiOption : std::uint8_t { vdVCenterUpper = 1 };  ///< centres the capitals instead of the line
FLAG_SET(TVectorDigiOptions, TVectorDigiOption);

/// `rect` is the room for the text, in `CanvasDIB()`.
using TOnVectorDigiPaint = TMethod<void(TObject* sender, const TRectD& rect)>;

/// A number in a frame that is dragged like a knob. While it is pressed, typed digits enter a value.
class TVectorDigiWheel : public TCustomWheel {
public:
    explicit TVectorDigiWheel(TComponent* owner);

    /// Draws in place of the text, but not of the frame and arrows.
    TOnVectorDigiPaint OnPaint;
    /// May change the text for a value.
    TOnVectorDigiGetText OnGetText;

    // The look; whoever changes it while the wheel shows also invalidates.
    TVectorDigiWheelStyle Style = VDWS_Default;
    TVectorDigiWheelArrowStyle ArrowStyle = VDWA_Default;
    TQuickBorderStyleEx BorderStyleEx;
    TBtnCorners Corners{BC_Square, BC_Square, BC_Square, BC_Square};
    TBtnCornerStyle TopLeftCorner() const { return Corners[ciTopLeft]; }
    void SetTopLeftCorner(TBtnCornerStyle style) { Corners[ciTopLeft] = style; }
    TBtnCornerStyle TopRightCorner() const { return Corners[ciTopRight]; }
    void SetTopRightCorner(TBtnCornerStyle style) { Corners[ciTopRight] = style; }
    TBtnCornerStyle BottomRightCorner() const { return Corners[ciBottomRight]; }
    void SetBottomRightCorner(TBtnCornerStyle style) { Corners[ciBottomRight] = style; }
    TBtnCornerStyle BottomLeftCorner() const { return Corners[ciBottomLeft]; }
    void SetBottomLeftCorner(TBtnCornerStyle style) { Corners[ciBottomLeft] = style; }
    /// Any but `ttaRight` and `ttaCenter` aligns left; `ttaLeft` also brings the arrows there.
    TTextAlign TextAlign = ttaRight;
    /// The width of the arrows' column, in pixels.
    int ArrowGutter = 9;
    TVectorDigiOptions VectorOptions = vdVCenterUpper;
    /// Only stored.
    int NumDigits = 3;

    /// The value that stands for none, and shows as three dots.
    int NullValue() const { return FNullValue; }
    void SetNullValue(int value);
    /// Makes `Caption` anew from the value.
    void UpdateText();

    void SetValueEx(int value, bool notify) override;
    void SetPressed(bool pressed) override;
    void WheelStep(int amount) override;
    int GetRepeatInterval(bool first) const override { return first ? kSlowRepeatDelay : kSlowRepeatInterval; }
    void ChangeScale(int m, int d) override;
    void Paint() override;

protected:
    void Loaded() override;
    void HandleMessage(TMessage& message) override;

private:
    /// Answers whether it took the character.
    bool TypeDigit(wchar_t character);

    TColor FaceColor() const;
    /// These two answer the room that they leave.
    TRectF PaintFrame(TDIB& dib, TColor face) const;
    TRectF PaintArrowColumn(TDIB& dib, TRectF room, TColor face) const;
    void PaintArrows(TDIB& dib, const TRectF& column, TColor face) const;
    double TextShift() const;
    TTextFlags TextFlags() const;
    void PaintContent(TDIB& dib, const TRectD& rect);
    void PaintDots(TDIB& dib, const TRectD& rect, TPixelColor color) const;

    int FNullValue = -1;
    double FSlantOffset = 0;
    std::wstring FTypedText;
};
