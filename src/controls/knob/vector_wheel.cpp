/*
 * Keeps a knob's style and colours, maps the mouse to values, and paints the knob in layers.
 * `Draw` is the one path to the pixels: `Paint` runs it on the canvas at the current light level,
 * and `UpdateLayout` runs it on a scratch bitmap just to learn how far the layers reach. A change
 * of style therefore measures again before it repaints, while a change of colour only repaints.
 * Angles everywhere are those of `TKnobStyle`, which fall as the value rises.
 */
#include "controls/knob/vector_wheel.h"

#include <algorithm>
#include <cmath>

#include "controls/knob/knob_scene.h"
#include "controls/wheel/random_look.h"
#include "graphics/temp_dib.h"
#include "numeric/rounding.h"

namespace {

TKnobStyle Randomized(TKnobStyle style) {
    style.PauseStepStyle = RandomStyle(VWPS_InRuler, VWPS_Ruler);
    style.RailStyle = RandomStyle(VWR_RulerIn, VWR_LineStartEnd);
    style.GearStyle = RandomStyle(VWG_None, VWG_Dented);
    style.GearTexture = RandomStyle(VWGT_Glossy, VWGT_BevelledGlossy);
    style.CapStyle = RandomStyle(VWC_SoftBump, VWC_Retro);
    // This rail stays only together with the `VWC_BevelledDorna` cap; beside any other cap it
    // gives way to the gauge.
    if (style.RailStyle == VWR_RulerInDorna && style.CapStyle != VWC_BevelledDorna) style.RailStyle = VWR_Gauge;
    style.PointerStyle = RandomStyle(VWP_None, VWP_LongLineDorna);

    const bool isLine = style.RailStyle == VWR_Line || style.RailStyle == VWR_LineStartEnd;
    style.GearSize = isLine ? 1 : RandomBetween(0.9f, 0.7f);
    style.CapSize = RandomBetween(1, 0.8f);
    style.DentSize = RandomBetween(0, 0.3f);
    style.PointerDentSize = RandomBetween(0, 1);
    style.DentGap = RandomBetween(-1, 1);
    style.DentCount = TVectorWheelDentCount(3 + LookRandom().Below(10));
    return style;
}

}  // namespace

TVectorWheel::TVectorWheel(TComponent* owner) : TBaseVectorWheel(owner) {
    SetQuickOption(qoNoFlicker | qoDIBOnly | qoTransparent, true);
    FRailColor = kSlate;
    FRailRingColor = clNone;
    FOutsideRect = ControlSizeRect(*this);
}

void TVectorWheel::HandleMessage(TMessage& message) {
    if (message.Msg == CM_HITTEST && PreciseHitTest()) {
        message.Result = HitsCircle(message.Pos()) ? HTCLIENT : HTNOWHERE;
        return;
    }
    // The base class handles the message first; only then is the parent's colour read for the rim.
    const bool followsParent = message.Msg == CM_PARENTCOLORCHANGED && VectorOptions().Has(vwAutoGearOutColor);
    TBaseVectorWheel::HandleMessage(message);
    if (followsParent) SetGearOutColor(GearOutColorOn(GetParentBackColor(*this)));
}

// Style and colours

void TVectorWheel::SetStyle(const TKnobStyle& style) {
    FStyle = style;
    FStyle.DentCount = std::clamp<TVectorWheelDentCount>(style.DentCount, 1, kMaxDentCount);
    UpdateLayout();
    Invalidate();
}

// With 0.25 the range starts at 1.25π and ends at 1.75π, which leaves a sweep of 1.5π.
void TVectorWheel::SetAngleGap(double halfTurns) {
    TKnobStyle style = FStyle;
    style.StartAngle = AngleFromBottom(-halfTurns);
    style.EndAngle = AngleFromBottom(halfTurns);
    SetStyle(style);
}

void TVectorWheel::RandomizeStyle() {
    constexpr int kMostTicks = 16;
    // First, since the style is measured with the pointer where these put it.
    for (const TVectorWheelOption option : {vwPointerOnCap, vwFillRuler}) {
        SetVectorOptions(VectorOptions().With(option, RandomToss()));
    }
    SetStyle(Randomized(FStyle));
    const int bigSteps = RandomBigSteps();
    // The division rounds down to stay within the limit: 5 big steps get 3 each, 15 in all.
    BuildRulerTable(bigSteps, kMostTicks / bigSteps, RandomRulerShapes());

    const TFillColors fill = RandomFillColors();
    SetFillColor(fill.AtRest);
    SetFillPressedColor(fill.Pressed);
    if (FStyle.RailStyle == VWR_RulerInDorna) {
        SetRailColor(CapColor());
        SetRailRingColor(CapColor());
    }
}

void TVectorWheel::SetPartColor(TKnobPart part, TColor color) {
    FPartColors[part] = part == kpGear ? Opaque(color) : color;
    if (part == kpGear) SetGearOutColor(FGearOutColor);
    Invalidate();
}

void TVectorWheel::SetColor(TColor color) {
    SetRailColor(color);
    SetGearColor(color);
    SetCapColor(color);
}

void TVectorWheel::SetRailColor(TColor color) {
    TBaseVectorWheel::SetRailColor(color);
    if (!VectorOptions().Has(vwAutoGearOutColor)) SetGearOutColor(RailShade(color));
}

// The shade is derived here, so the rim's colour must be changed through this method to keep both
// in step. Saturation grows by half but stops at full: 0.4 becomes 0.6, and 0.8 becomes 1.
void TVectorWheel::SetGearOutColor(TColor color) {
    FGearOutColor = Opaque(color);
    const THLS lighter = ColorToHLS(ShadeByLuminance(FGearOutColor, 112));
    FGearShadeColor = Opaque(HLSToColor(lighter.H, lighter.L, std::min(1.5f * lighter.S, 1.0f)));
}

// Darkens the part that the rim encloses: the gear if there is one, otherwise the cap. On a flat
// gauge the cap borders on the rail, so the rail stands in for the background.
TColor TVectorWheel::GearOutColorOn(TColor background) const {
    if (FStyle.GearStyle != VWG_None) return DarkenColor(GearColor(), background, 100, 60);
    if (FStyle.RailStyle == VWR_FlatGauge) return DarkenColor(CapColor(), RailColor(), 60, 90);
    return DarkenColor(CapColor(), background, 60, 60);
}

// Points and values

TArcAngles TVectorWheel::GetArcAngles(float position, float halfWidth) const {
    const float angle = FStyle.AngleAt(position);
    if (Options().Has(wwEndless) && FStyle.Gap() == 0) return {angle - halfWidth, angle + halfWidth};
    if (Options().Has(wwCentered)) return {FStyle.AngleAt(0.5f), angle};
    if (Options().Has(wwRight)) return {angle, FStyle.AngleAt(1)};
    return {FStyle.StartAngle, angle};
}

/// The mouse goes by a circle whose centre is as far from the top as from the left, whatever the height.
TPointF TVectorWheel::FromHitCenter(TPoint point) const {
    const float center = float(Width() - 1) / 2;
    return ToPointF(point) - TPointF{center, center};
}

// The hot sides are taken off the distance along each axis first, which stretches the circle by
// that much in each direction.
bool TVectorWheel::HitsCircle(TPoint point) const {
    const TPointF offset = FromHitCenter(point);
    const float dx = std::max(std::abs(offset.X) - float(HotSideX()), 0.0f);
    const float dy = std::max(std::abs(offset.Y) - float(HotSideY()), 0.0f);
    return std::hypot(dx, dy) <= float(std::min(Width(), Height()) + 1) / 2;
}

TPointActions TVectorWheel::ValueFromPoint(int x, int y, int& value) {
    if (Options().Has(wwNoRightClick)) return {};
    const TPointF offset = FromHitCenter({x, y});
    // With X before Y, `atan2` gives 0 straight down and grows counter-clockwise; adding the angle
    // of the bottom turns that into the style's angles. For a range from 1.25π with a sweep of
    // 1.5π, a point straight up gives π, then 2.5π, wrapped to 0.5π. It has turned 0.75π, which is
    // half the range. A point in the gap gives a fraction above 1.
    float angle = std::atan2(offset.X, offset.Y) + AngleFromBottom(0);
    if (angle > kFullTurn) angle -= kFullTurn;
    float turned = FStyle.StartAngle - angle;
    if (turned < 0) turned += kFullTurn;

    value = ValueAtFraction(turned / FStyle.Sweep());
    return paSetValue;
}

// Positive near the top, negative near the bottom, and larger the further out. With a span of 90
// from 0, the zone is 30 and the edge 11: y = 2 gives 9 and y = 87 gives -9. At y = 20 the answer
// is 0, or 1 during a gesture.
int TVectorWheel::IncZoneAt(int y) {
    constexpr int kLeastZone = 4;
    FDragStartValue = kNoStartValue;
    if (!Options().Has(wwIncMode)) return 0;
    const int top = -HotSideY(), bottom = std::min(Width(), Height()) + HotSideY() - 1;
    const int span = bottom + 1 - top;
    const int zone = std::max(span / 3, kLeastZone), edge = std::max(span / 8, kLeastZone);
    // Only the edge starts a press, but the whole zone keeps it going.
    const int least = InGesture() ? 1 : 0;
    if (y < top + zone) return std::max(top + edge - y, least);
    if (y > bottom - zone) return std::min(bottom - edge - y, -least);
    return 0;
}

// Size and painting

void TVectorWheel::Resize() {
    if (VectorOptions().Has(vwRaiseCap)) {
        // Lit, the cap grows by what `CapSize` takes away.
        const int capWidth = std::max(1, Round(float(Width()) * FStyle.CapSize));
        FStyle.DentSize = float(double(capWidth - Width()) / capWidth);
    }
    TBaseVectorWheel::Resize();
}

void TVectorWheel::ChangeScale(int m, int d) {
    const int formerWidth = Width();
    TBaseVectorWheel::ChangeScale(m, d);
    // The centre lies at half the width, so a change of parity would move it by half a pixel
    // against the pixel grid.
    const int width = WithParityOf(Width(), formerWidth);
    if (width != Width()) SetBounds(Left(), Top(), width, WithParityOf(Height(), formerWidth));
}

// Only `Reach` is wanted here, which does not depend on the bitmap's size, so a single pixel will
// do.
void TVectorWheel::UpdateLayout() {
    // Some parts are at their largest at rest, others when lit.
    const TTempDIB scratch = AcquireTempDIB(1, 1, true);
    SetOutsideRect(*this, FOutsideRect, Draw(*scratch, 0).Union(Draw(*scratch, 1)));
}

void TVectorWheel::Paint() {
    if (TDIB* dib = CanvasDIB()) Draw(*dib, FXLevel());
}

TRect TVectorWheel::Draw(TDIB& dib, float level) {
    TKnobScene scene(*this, dib, level);
    PaintPauseMarks(scene);
    // The rail is painted first, as the argument, and leaves its inner radius to the gear. The
    // gear in turn fills `face`, which the cap may still change before the pointer reads it.
    TKnobFace face = PaintGear(scene, PaintRail(scene));
    PaintCap(scene, face);
    PaintPointer(scene, face);
    return scene.Reach;
}
