/*
 * Shows a wheel's value as text in a frame with a pair of arrows, and lets digits typed during a
 * press set it. SetValueEx has the base class store the value and then UpdateText rebuild the
 * caption, which is what painting draws. Paint hands one rectangle along: the frame leaves room
 * for the arrow column, and the column for the text. The light level of the base class drives the
 * frame's highlight, the arrows and the shift of the text, so they follow one animation.
 */
#include "controls/wheel/digit_wheel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/color_math.h"
#include "base/win_tools.h"
#include "controls/cursors/cursor_ids.h"
#include "graphics/dib.h"
#include "graphics/frames/arrow_glyph.h"
#include "platform/core/text.h"

namespace {

// A pressed face moves away from the text's colour.
constexpr int kPressedLightening = 20;
constexpr int kPressedDarkening = -16;

constexpr int kTextInset = 3;  // design pixels
/// How far the text of a fully lit wheel steps away from the arrows, in lines.
constexpr float kLitTextShift = 0.4f;

constexpr int kArrowShade = -30;
/// How far the arrows move apart as the wheel lights up, as a share of their column's height.
constexpr float kArrowSpread = 0.15f;
// As shares of the column's width.
constexpr float kTriangleSize = 0.6f;
constexpr float kChevronSize = 0.4f;
constexpr float kLitTriangleHollow = 2.0f / 3;
constexpr float kRestingChevronLine = 0.6f;   // lines
constexpr float kThinnestChevronLine = 0.8f;  // pixels

constexpr int kDotCount = 3;
constexpr double kDotRadiusPerPoint = 0.0275;
constexpr double kDotPitch = 7;      // radii
constexpr double kDotMargin = 1.25;  // pixels
constexpr int kDotOpacity = 148;

}  // namespace

TVectorDigiWheel::TVectorDigiWheel(TComponent* owner) : TCustomWheel(owner) {
    CreateQuickFont();
    SetQuickOption(qoNoFlicker | qoDIBOnly | qoTransparent, true);
    SetCursor(crSizeNS);
}

// The option is set after the inherited call, so it holds whatever was loaded. The caption is then
// made from the loaded value.
void TVectorDigiWheel::Loaded() {
    TCustomWheel::Loaded();
    if (!IsDesigning()) SetCursor(crSpin);
    SetOption(wwIncMode, true);
    UpdateText();
}

void TVectorDigiWheel::ChangeScale(int m, int d) {
    // Multiplied before dividing, to lose less to whole numbers: 9 at 3 to 2 gives 13, while 3 / 2
    // first would leave 9.
    ArrowGutter = ArrowGutter * m / d;
    TCustomWheel::ChangeScale(m, d);
}

void TVectorDigiWheel::HandleMessage(TMessage& message) {
    // A digit that was taken must not go on, or it could also act as a shortcut in the dialog.
    if (message.Msg == CM_DIALOGCHAR && TypeDigit(message.CharCode())) {
        message.Result = 1;
        return;
    }
    TCustomWheel::HandleMessage(message);
    // After the inherited call, so that the slant is measured on the new font; TextShift then uses
    // the stored result.
    if (message.Msg == CM_FONTCHANGED) FSlantOffset = QuickFont().GetSlantOffset();
}

// The value

void TVectorDigiWheel::SetValueEx(int value, bool notify) {
    // The base class goes first, because UpdateText reads `FValue`.
    TCustomWheel::SetValueEx(value, notify);
    UpdateText();
}

void TVectorDigiWheel::SetNullValue(int value) {
    FNullValue = value;
    UpdateText();
}

void TVectorDigiWheel::UpdateText() {
    std::wstring text = FValue == FNullValue ? std::wstring(1, PlaceholderChar()) : std::to_wstring(FValue);
    // The handler gets the text of the null value too, and whatever it leaves in `text` becomes
    // the caption.
    OnGetText.Fire(this, FValue, text);
    SetCaption(text);
    Invalidate();
}

void TVectorDigiWheel::WheelStep(int amount) {
    // Counts whole notches, and at least one: half a notch, as with Ctrl, still moves by 1, and
    // five notches by 5.
    const int step = std::max(std::abs(amount) / kNotchAmount, 1);
    const int direction = (amount > 0) - (amount < 0);
    // Stops at the ends of the range and takes no heed of pauses. The sum is 64 bits wide, so it
    // cannot overflow before it is clamped.
    SetValueEx(ClampedToRange(std::int64_t{FValue} + direction * step), true);
}

void TVectorDigiWheel::SetPressed(bool pressed) {
    // With `wwNoPress` the wheel does not become pressed, and TypeDigit therefore takes no digits.
    if (pressed == Pressed() || Options().Has(wwNoPress)) return;
    TCustomWheel::SetPressed(pressed);
    Invalidate();
    // Cleared at both press and release, so each press begins a new number.
    FTypedText.clear();
}

bool TVectorDigiWheel::TypeDigit(wchar_t character) {
    if (!Pressed() || character < L'0' || character > L'9') return false;
    // The whole text is parsed again after each digit: 1 and then 2 set first 1, then 12. Text
    // that yields no number sets the default.
    FTypedText += character;
    SetValueEx(ParseInt(FTypedText).value_or(DefaultValue()), true);
    return true;
}

// Painting

void TVectorDigiWheel::Paint() {
    TDIB* dib = CanvasDIB();
    if (!dib) return;
    const TColor face = FaceColor();
    const TRectF room = PaintArrowColumn(*dib, PaintFrame(*dib, face), face);
    PaintContent(*dib, TRectD{room.Left, room.Top, room.Right, room.Bottom}.Moved(TextShift(), 0));
}

TColor TVectorDigiWheel::FaceColor() const {
    const TColor color = ColorToRGB(Color());
    if (!Pressed()) return color;
    // Dark text on a lighter face makes the pressed face lighter still; otherwise it gets darker.
    const bool hasDarkText = ColorLuminanceFixed(QuickFont().Color()) < ColorLuminanceFixed(color);
    return ColorAdd(color, hasDarkText ? kPressedLightening : kPressedDarkening);
}

TRectF TVectorDigiWheel::PaintFrame(TDIB& dib, TColor face) const {
    TBtnFrameInfo frame{.Color = face,
                        .BackColor = GetParentBackColor(*this),
                        .Highlight = Style == VDWS_Default ? FXLevel() : 0,
                        .Rect = ToRectF(ControlSizeRect(*this)),
                        .Corners = Corners,
                        .Style = FS_DigiWheel,
                        .BorderEx = BorderStyleEx,
                        .Metrics = &Metrics()};
    // The transparent style draws nothing and leaves the whole control as room.
    if (Style != VDWS_Transparent) DrawBtnFrame(frame, dib);
    return frame.Rect;
}

TRectF TVectorDigiWheel::PaintArrowColumn(TDIB& dib, TRectF room, TColor face) const {
    const float inset = Metrics().ScaleInt(kTextInset);
    if (ArrowStyle == VDWA_None) return room.Inflated(-inset, 0);

    const float line = Metrics().LineThickF();
    TRectF column = room.Inflated(-line);
    room = room.Inflated(-line, 0);
    if (TextAlign == ttaLeft) {
        room.Left = column.Right = column.Left + ArrowGutter;
    } else {
        column.Left = column.Right - ArrowGutter;
        // With a room from 0 to 60, a gutter of 9 and a line of 1, the column runs from 50 to 59.
        // Right-aligned text ends at 50, and centred text may reach 3 pixels into the column.
        room.Right = column.Left + (TextAlign == ttaCenter ? inset : 0);
    }
    PaintArrows(dib, column, face);
    return room;
}

void TVectorDigiWheel::PaintArrows(TDIB& dib, const TRectF& column, TColor face) const {
    const float light = FXLevel();
    const float x = column.Left + (column.Width() - 1) / 2;
    // At a height of 40 the arrows rest 13 pixels from the ends and move out to 7 at full light.
    const float inset = Round(column.Height() / 3) - light * Round(kArrowSpread * column.Height());
    // The shade doubles with the light, from -30 at rest to -60.
    const TPixelColor color = ColorAdd(SwapRedBlue(face) | kOpaqueAlpha, kArrowShade + Round(kArrowShade * light));

    const auto paintPair = [&](float size, float heightFactor, float topAngle, TArrowGlyphFlags flags) {
        const float pixels = size * column.Width();
        DrawArrowGlyph(dib, x, column.Top + inset, pixels, 1, heightFactor, topAngle, color, flags);
        // Turned by `kArrowLeft` against the first, so that the two point opposite ways.
        DrawArrowGlyph(dib, x, column.Bottom - 1 - inset, pixels, 1, heightFactor, topAngle + kArrowLeft, color, flags);
    };
    if (ArrowStyle == VDWA_Hollow) {
        const float line = Metrics().LineScale() * std::lerp(kRestingChevronLine, 1.0f, light);
        // At a line scale of 1 the resting line would be 0.6 pixels thin and is raised to 0.8;
        // fully lit it is 1.
        paintPair(kChevronSize, std::max(line, kThinnestChevronLine), kArrowUp * light, agOutlined);
    } else if (light > 0) {
        // The triangles grow in with the light; a glyph of no height would be a whole one.
        paintPair(kTriangleSize, kLitTriangleHollow * light, kArrowUp, {});
    }
}

double TVectorDigiWheel::TextShift() const {
    // Only full light counts, so the text jumps once and does not creep along with the fade.
    const float litShift = FXLevel() >= 1 ? kLitTextShift * Metrics().LineScale() : 0;
    return FSlantOffset + (TextAlign == ttaRight ? -litShift : litShift);
}

TTextFlags TVectorDigiWheel::TextFlags() const {
    const TTextFlag horizontal = TextAlign == ttaRight ? tfRight : TextAlign == ttaCenter ? tfCenter : tfLeft;
    const TTextFlag vertical = VectorOptions.Has(vdVCenterUpper) ? tfMiddleCaps : tfMiddle;
    return horizontal | vertical | tfMiddleEllipsis | tfNoPrefix;
}

void TVectorDigiWheel::PaintContent(TDIB& dib, const TRectD& rect) {
    // A `TColor` has red in its lowest byte, while the bitmap's pixels have blue there.
    const TPixelColor color = SwapRedBlue(QuickFont().Color());
    // A handler takes the place of the dots as well as of the text.
    if (OnPaint) {
        OnPaint(this, rect);
    } else if (FValue == FNullValue) {
        PaintDots(dib, rect, color | kOpaqueAlpha);
    } else {
        dib.DrawTextF(QuickFont(), Caption(), rect, TextFlags(), color, kFullTextOpacity);
    }
}

void TVectorDigiWheel::PaintDots(TDIB& dib, const TRectD& rect, TPixelColor color) const {
    const double radius = QuickFont().Size() * kDotRadiusPerPoint;
    const float y = (rect.Top + rect.Bottom) / 2;
    for (int dot = 0; dot < kDotCount; ++dot) {
        // Counted from the right edge. A font size of 40 gives a radius of 1.1 and a pitch of 8,
        // so the centres lie 2.35, 10.35 and 18.35 pixels in. The rounded pitch keeps the dots
        // evenly spaced.
        const float x = rect.Right - radius - kDotMargin - dot * Round(kDotPitch * radius);
        // The rectangle begins as a mere point, the dot's centre, and grows by the radius on each
        // side.
        dib.FillRectF(TRectF{x, y, x, y}.Inflated(radius), color, kDotOpacity, cvMedium);
    }
}
