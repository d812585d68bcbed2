#pragma once

#include <cstdint>

#include "controls/bases/win_control.h"

class TCustomForm;

enum TNewCaptionOption : std::uint8_t {
    NC_NoTextAnim = 0x1,  ///< the text does not slide as the form loses activation
    NC_NoDblClickMaximize = 0x2,
};
FLAG_SET(TNewCaptionOptions, TNewCaptionOption);

enum TNewCaptionStyle : std::uint8_t {
    CS_Normal,     ///< background and text fade between their two colours
    CS_OwnerDraw,  ///< only `OnPaint` draws
    CS_Sober,      ///< no background; the whole bar, with its buttons, fades to half its opacity
    CS_SoberAlt,   ///< no background; the text fades between its two colours
};

/// The title bar of the form that owns it. It shows the form's caption, moves the form, maximises it on a double click
/// and passes gestures to it. Title-bar buttons are its children. UI thread only.
class TNewCaption : public TQuickCustomControl {
public:
    explicit TNewCaption(TComponent* owner);

    /// Raised after the bar has painted.
    TNotifyEvent OnPaint;
    TNewCaptionOptions Options;
    /// Whether dragging the bar moves the form.
    bool EasyMove = true;

    TNewCaptionStyle Style() const { return FStyle; }
    void SetStyle(TNewCaptionStyle style);

    TColor ActiveColor() const { return FActiveColor; }
    void SetActiveColor(TColor color) { ChangeColor(FActiveColor, color); }
    TColor InactiveColor() const { return FInactiveColor; }
    void SetInactiveColor(TColor color) { ChangeColor(FInactiveColor, color); }
    TColor TextActiveColor() const { return FTextActiveColor; }
    void SetTextActiveColor(TColor color) { ChangeColor(FTextActiveColor, color); }
    TColor TextInactiveColor() const { return FTextInactiveColor; }
    void SetTextInactiveColor(TColor color) { ChangeColor(FTextInactiveColor, color); }

    /// The text's distances from the bar's edges, in pixels.
    int TextLeft() const { return FTextLeft; }
    void SetTextLeft(int pixels) { ChangeInset(FTextLeft, pixels); }
    int TextTop() const { return FTextTop; }
    void SetTextTop(int pixels) { ChangeInset(FTextTop, pixels); }
    int TextRightGap() const { return FTextRightGap; }
    void SetTextRightGap(int pixels) { ChangeInset(FTextRightGap, pixels); }

    /// From 0, the inactive look, to 1.
    float Fade() const { return FFade; }
    void FadeTo(float fade);
    /// Takes the look that suits the form's state.
    void UpdateColors();

    void Paint() override;
    TRect GetRect_Opacity() const override;
    void ChangeScale(int m, int d) override;

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void DblClick() override;
    void DoGesture(const TGestureEventInfo& info, bool& handled) override;

protected:
    void Loaded() override;
    void HandleMessage(TMessage& message) override;

private:
    /// A vector form drags itself; any other is moved from here.
    enum class TDragState : std::uint8_t { None, Armed, Moving };

    TCustomForm* Form() const;
    void ChangeColor(TColor& field, TColor color);
    void ChangeInset(int& field, int pixels);
    void PaintText(TDIB& dib, double shift);
    void MoveForm(TCustomForm& form, TPoint by);

    TNewCaptionStyle FStyle = CS_Normal;
    TColor FActiveColor = clActiveCaption;
    TColor FInactiveColor = clInactiveCaption;
    TColor FTextActiveColor = clCaptionText;
    TColor FTextInactiveColor = clInactiveCaptionText;
    int FTextLeft = 20;
    int FTextTop = 0;
    int FTextRightGap = 0;
    float FFade = 0;

    TDragState FDragState = TDragState::None;
    TPoint FDragStart;
};
