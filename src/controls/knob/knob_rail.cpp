// What surrounds a knob: its ruler, gauge or line.
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "base/number_tools.h"
#include "controls/knob/knob_scene.h"
#include "numeric/rounding.h"

namespace {

// Rulers

/// The angles between which a ruler is lit; none at first.
struct TLitRange {
    // No real angle reaches this value, so the comparisons in PaintTicks and PaintSolidRuler fail
    // and everything stays unlit.
    float Low = std::numeric_limits<float>::max();
    float High = std::numeric_limits<float>::max();
};

TLitRange FilledRange(const TKnobScene& scene) {
    if (!scene.Has(vwFillRuler)) return {};
    const TArcAngles arc = scene.Knob.GetArcAngles(scene.Knob.FractionOf(scene.Knob.Value()), 0);
    // The arc may run either way, but the range has to be in rising order.
    return {std::min(arc.From, arc.To), std::max(arc.From, arc.To)};
}

TLitRange LitTicks(const TKnobScene& scene) {
    const TVectorWheel& knob = scene.Knob;
    // A pause shows in the ruler just while the knob is held at it, and a filled ruler takes
    // precedence.
    const bool showsPause = scene.Style.PauseStepStyle == VWPS_InRuler && knob.IsHeldAtPause();
    if (!showsPause || scene.Has(vwFillRuler)) return FilledRange(scene);
    const float angle = scene.Style.AngleAt(knob.FractionOf(knob.Value()));
    // A range of one angle lights a tick that stands exactly at the value and no other.
    return {angle, angle};
}

/// Ticks start at the radius `Base`. Their lengths count outwards, so those of a hanging ruler are negative.
struct TRulerBand {
    float Base, BigLength, SmallLength;

    float Tip(const TRulerTick& tick) const {
        // The height scales the length and its sign is dropped. A half-high big tick reaches 35
        // both from a base of 30 with a length of 10 and from a base of 40 with a length of -10.
        return Base + std::abs(tick.Height) * (tick.IsBig() ? BigLength : SmallLength);
    }
};

float GearRadiusInRuler(const TKnobScene& scene) {
    const float radius = scene.Radius, share = float(Round(radius * 14 / 15));
    // The gear gets 14/15 of the radius, or more where two `Thick` are less than the remainder: of
    // a radius of 60 it gets 58 if `Thick` is 1 and 56 if it is 2. On tiny knobs rounding could
    // use up the whole radius, so at least one pixel stays for the ruler.
    const float room = radius - 2 * scene.Thick > share ? radius - 2 * scene.Thick : std::min(share, radius - 1);
    return float(Round(room * scene.Style.GearSize));
}

/// Where a ruler that ends at `outer` begins. It takes the room that lobes and teeth leave between them, but never
/// begins beyond `outer`: its ticks would reach past the knob.
float RulerInnerRadius(const TKnobScene& scene, float gearRadius, float clearance, float outer) {
    const float radius = std::min(gearRadius + clearance, outer);
    const bool hasTeeth = scene.Style.GearStyle == VWG_Smooth || scene.Style.GearStyle == VWG_Cog;
    // With a gear radius of 40, a clearance of 4 and a dent size of 0.2, ticks begin at 41 instead
    // of 44.
    return hasTeeth ? std::min(radius - gearRadius * scene.Style.DentSize / 2 + 1, outer) : radius;
}

TRulerBand TickBand(const TKnobScene& scene, float gearRadius) {
    const float inset = scene.MarkHalfWidth(), tickWidth = 2 * scene.TickHalfWidth();
    const float outer = scene.Radius - inset;
    const float inner = RulerInnerRadius(scene, gearRadius, inset + 1.5f * scene.Thick, outer);
    // The tip of a small tick, a share of the way from just inside `outer` to `inner`. With 50, 40
    // and a tick width of 2, half the way is 44. In a very narrow band the start would already lie
    // below `inner`, hence the lower bound.
    const auto smallTip = [&](float share) { return std::max(std::lerp(outer - tickWidth, inner, share), inner); };
    const auto hangingTo = [&](float bigTip) { return TRulerBand{outer, bigTip - outer, smallTip(0.5f) - outer}; };

    switch (scene.Style.RailStyle) {
        // These big ticks run on below the edge of the gear, and further still under a glass cap,
        // where the gear has a hole.
        case VWR_RulerIn: return hangingTo(gearRadius / 3 * (scene.Style.CapStyle == VWC_GearGlass ? 1 : 2));
        case VWR_InterFillIn: return hangingTo(inner);
        case VWR_RulerInDorna: return hangingTo(inner + 2);
        default: return {inner, outer - inner, smallTip(0.4f) - inner};
    }
}

void PaintTicks(const TKnobScene& scene, const TRulerBand& band) {
    const TLitRange lit = LitTicks(scene);
    std::span<const TRulerTick> ticks = scene.Knob.Ruler();
    // Without a gap the scale closes on itself and its last tick falls on the first. Painting both
    // would double the soft edges, and could cover a lit first tick. The check for an empty ruler
    // keeps the size from wrapping around.
    if (scene.Style.Gap() == 0 && !ticks.empty()) ticks = ticks.first(ticks.size() - 1);
    for (const TRulerTick& tick : ticks) {
        const float angle = scene.Style.AngleAt(tick.Position);
        const TColor color = scene.MarkColor(angle >= lit.Low && angle <= lit.High);
        scene.Spoke(angle, band.Tip(tick), band.Base, scene.TickHalfWidth(), color);
    }
}

/// One side of the block between two ticks: the tick's angle and the block's height there.
struct TBlockSide {
    float Angle, Top;
};

/// Where a block stands: its radius, the angle that it keeps clear of the ticks there, and the radius of its arc.
struct TBlockFoot {
    float Radius, Gap, ArcRadius;
};

/// Fills between two ticks from the foot up, keeping the angles `fromGap` and `toGap` clear of them at the top.
void FillBlock(const TKnobScene& scene, TBlockSide from, TBlockSide to, TBlockFoot foot, float fromGap, float toGap) {
    AggRenderer& renderer = scene.Renderer;
    // Angles fall along the ruler, so this difference is positive. Past half a turn the arcs have
    // to take the long way round, as they do with very few ticks.
    const bool isLong = from.Angle - to.Angle > kHalfTurn;
    const TPointF start = scene.At(from.Angle - foot.Gap, foot.Radius);
    renderer.BeginPath();
    renderer.MoveTo(start);
    renderer.LineTo(scene.At(from.Angle - fromGap, from.Top));
    // The two ends may differ in height, so the arc takes the mean as its radius: 45 between 40
    // and 50.
    renderer.ArcTo((from.Top + to.Top) / 2, isLong, true, scene.At(to.Angle + toGap, to.Top));
    renderer.LineTo(scene.At(to.Angle + foot.Gap, foot.Radius));
    // Runs back in the opposite direction to the upper arc, ending where the outline began.
    renderer.ArcTo(foot.ArcRadius, isLong, false, start);
    scene.CloseAndFill();
}

void ForEachBlock(const TKnobScene& scene, const TRulerBand& band, auto paint) {
    const std::vector<TRulerTick>& ticks = scene.Knob.Ruler();
    const auto side = [&](const TRulerTick& tick) {
        return TBlockSide{scene.Style.AngleAt(tick.Position), band.Tip(tick)};
    };
    // Starting at 1 means that an empty ruler or a single tick yields no block.
    for (size_t index = 1; index < ticks.size(); ++index) paint(side(ticks[index - 1]), side(ticks[index]));
}

// In pixels. Callers divide it by a radius to get an angle, so the gap stays equally wide at the
// foot and at the top: 2 pixels are 0.05 at a radius of 40 and 0.04 at 50.
float BlockGap(const TKnobScene& scene) { return scene.Thick * 2 / 3; }

float PaintRuler(TKnobScene& scene) {
    const float gearRadius = GearRadiusInRuler(scene);
    PaintTicks(scene, TickBand(scene, gearRadius));
    return gearRadius;
}

float PaintInterFilledRuler(TKnobScene& scene) {
    constexpr int kBandAlpha = 0x38;
    const float gearRadius = PaintRuler(scene);
    // Must be measured with the same gear radius as the ticks just painted, or the bands would not
    // line up with them.
    const TRulerBand ticks = TickBand(scene, gearRadius);
    const float overhang = scene.TickHalfWidth() / 3, gap = scene.TickHalfWidth() + BlockGap(scene);
    // The foot reaches slightly past the base, by a third of a tick's half width, while its arc
    // keeps the curve of the base itself.
    const TBlockFoot foot{ticks.Base - overhang, gap / ticks.Base, ticks.Base};
    scene.Renderer.SetFillColor(WithAlpha(scene.Dark, kBandAlpha));
    // Each band is as high as the small ticks, and measures its distance from them at the top of its later side.
    ForEachBlock(scene, {ticks.Base + overhang, ticks.SmallLength, ticks.SmallLength},
                 [&](TBlockSide from, TBlockSide to) { FillBlock(scene, from, to, foot, gap / to.Top, gap / to.Top); });
    return gearRadius;
}

float PaintSolidRuler(TKnobScene& scene) {
    const float gearRadius = GearRadiusInRuler(scene);
    const float inner = RulerInnerRadius(scene, gearRadius, 2.5f * scene.Thick, scene.Radius);
    const float depth = scene.Radius - inner;
    // Outwards, full-height big ticks rise to the whole depth and small ones to two thirds of it:
    // 9 and 6 for a depth of 9. The other style gives big ticks no height, so the blocks taper to
    // nothing there.
    const TRulerBand band = scene.Style.RailStyle == VWR_SolidRulerOut ? TRulerBand{inner, depth, depth * 2 / 3}
                                                                       : TRulerBand{inner, 0, depth};
    const TLitRange lit = FilledRange(scene);
    ForEachBlock(scene, band, [&](TBlockSide from, TBlockSide to) {
        const float gap = BlockGap(scene);
        // As angles fall from `from` to `to`, this asks whether the block overlaps the lit range.
        // For a range of 1 to 3, a block from 3.5 to 2.5 is lit although partly outside, but one
        // from 4 to 3 merely touches it and stays dark.
        scene.Renderer.SetFillColor(scene.MarkColor(from.Angle > lit.Low && to.Angle < lit.High));
        FillBlock(scene, from, to, {inner, gap / inner, inner}, gap / from.Top, gap / to.Top);
    });
    return gearRadius;
}

// Dials and lines

/// A dish that catches the light from above.
constexpr TSpread kDishSpread = TSpread::Radial(1, 2, 1.5f);

float GearRadiusInside(const TKnobScene& scene, float radius) {
    // However large the gear is set, two `Thick` of the rail stay visible: a radius of 50 with a
    // size of 1 and a `Thick` of 2 gives 46.
    return std::min(float(Round(radius * scene.Style.GearSize)), radius - 2 * scene.Thick);
}

float PaintRulerAroundDish(TKnobScene& scene) {
    // The ruler goes first because the dish is painted over its inner part. The radius it returns
    // is not used, as the gear has to fit the dish instead.
    PaintRuler(scene);
    const float radius = scene.Radius - scene.Thin;
    scene.SetSpread(kDishSpread, radius);
    scene.SetShade({60, 0, {}, rfEaseOut}, Opaque(scene.Knob.RailRingColor()));
    scene.BeginCircle(0.9f * radius);
    scene.CloseAndFill();
    return GearRadiusInside(scene, radius);
}

void BeginWedge(const TKnobScene& scene, TArcAngles arc, float radius) {
    constexpr float kAlmostFullTurn = kFullTurn - 1e-5f;
    // The two ends of a full turn coincide, so an arc between them could vanish, and lines to the
    // centre would leave a seam. The small tolerance allows for rounding in the angles.
    if (std::abs(arc.From - arc.To) >= kAlmostFullTurn) return scene.BeginCircle(radius);
    scene.BeginArc(arc.From, arc.To, radius);
    scene.Renderer.LineTo(scene.Center);
    scene.Renderer.ClosePath();
}

void FillWedge(const TKnobScene& scene, TArcAngles arc, float radius, TColor color) {
    BeginWedge(scene, arc, radius);
    scene.Renderer.SetFillColor(color);
    scene.Renderer.FillPath(TPathPaint::Fill);
}

void PaintDial(const TKnobScene& scene, float radius) {
    // A narrower gap shows as a dark notch instead of being cut out.
    constexpr float kNarrowestCutOut = kHalfTurn / 5;
    const TKnobStyle& style = scene.Style;
    // The wedge has to remain the current path up to the last line, which fills it.
    BeginWedge(scene, {style.StartAngle, style.AngleAt(1)}, radius);
    if (style.Gap() <= kNarrowestCutOut) {
        // The dark ring lies under the wedge and shows through where the wedge is open. With no
        // gap just the rim stays visible, so the ring can start right below the wedge's edge.
        scene.Ring(style.Gap() == 0 ? radius - kUnderlap : 0, scene.Radius + kFringe, scene.Dark);
    } else {
        scene.Renderer.SetContour(scene.Thin, scene.Thin + kInvSqrt2);
        scene.Renderer.SetLineColor(scene.Dark);
        // Stroked before the fill, so that the fill covers the inner half of the contour.
        scene.Renderer.FillPath(TPathPaint::Line);
    }

    const TColor color = scene.RailColor;
    if (style.RailStyle == VWR_FlatGauge) {
        scene.Renderer.SetFillColor(color);
    } else {
        scene.SetSpread(kDishSpread, radius);
        scene.SetShade({0, -12, {}, rfEaseOut}, color);
    }
    scene.Renderer.FillPath(TPathPaint::Fill);
}

void PaintGhost(TKnobScene& scene, float radius) {
    constexpr TColor kLeastAlpha = 0x20000000;
    // Without a handler there is no ghost. The handler supplies both the colour and the arc.
    if (!scene.Knob.OnGhostVectorCircle) return;
    TColor color = 0;
    TArcAngles arc;
    scene.Knob.OnGhostVectorCircle(&scene.Knob, color, arc.From, arc.To, scene.PointerAngle);
    // A colour given without alpha would be invisible, so this bit is forced on. Other alpha bits
    // are kept: 0 becomes 0x20, 0x40 becomes 0x60 and 0xFF stays as it is.
    FillWedge(scene, arc, radius, color | kLeastAlpha);
}

float PaintGauge(TKnobScene& scene) {
    constexpr float kEndlessHalfWidth = 3 * kHalfTurn / 40;
    constexpr int kDisabledAlpha = 0x60;
    const float radius = scene.Radius - scene.Thin;
    // A full flat dial is a plain disc on a ring and needs no wedge. The ring starts a little
    // inside the disc's edge, so nothing shows between them.
    if (scene.Style.RailStyle == VWR_FlatGauge && scene.Style.Gap() == 0) {
        scene.Ring(radius - kUnderlap, scene.Radius + kFringe, scene.Dark);
        scene.Disc(radius + kFringe, scene.RailColor);
    } else {
        PaintDial(scene, radius);
        PaintGhost(scene, radius);
    }
    // Painted last, so the value's wedge lies over both the dial and the ghost.
    FillWedge(scene, scene.Knob.GetArcAngles(float(scene.Knob.DisplayPosition()), kEndlessHalfWidth), radius,
              scene.LooksDisabled ? WithAlpha(scene.Fill, kDisabledAlpha) : scene.Fill);
    return GearRadiusInside(scene, radius);
}

// Adds to the path that PaintLine has begun, so the stop is stroked together with the arc.
void AddEndStop(TKnobScene& scene, float angle, float radius, float lineWidth) {
    const TPointF tip = scene.At(angle, radius + 5 * scene.Thick);
    scene.Renderer.MoveTo(scene.At(angle, radius));
    scene.Renderer.LineTo(tip);
    // The tip sticks out beyond the rail, so the area covered has to grow by it and half the
    // line's width around it.
    scene.Cover(TRectF{tip.X, tip.Y, tip.X, tip.Y}.Inflated(lineWidth / 2));
}

float PaintLine(TKnobScene& scene) {
    const TKnobStyle& style = scene.Style;
    // One pixel at least and two `Thick` at most: a radius of 60 asks for 3 and gets 2 if `Thick`
    // is 1. The clamp needs `Thick` to be 0.5 or more, or its bounds would cross.
    const float width = float(Round(std::clamp(0.05f * scene.Radius, 1.0f, 2 * scene.Thick)));
    const float inner = scene.Radius - width, middle = inner + width / 2;
    if (style.Gap() <= 0) {
        scene.Ring(inner + kFringe, scene.Radius + kFringe, scene.Dark);
        return GearRadiusInside(scene, inner);
    }

    // A stroke spreads evenly to both sides, so it runs along the middle radius to fill the band
    // from `inner` to the knob's radius.
    scene.BeginArc(style.StartAngle, style.AngleAt(1), middle);
    if (style.RailStyle == VWR_LineStartEnd) {
        for (const float angle : {style.StartAngle, style.EndAngle}) AddEndStop(scene, angle, middle, width);
    }
    scene.Renderer.SetLineWidth(width);
    scene.Renderer.SetLineColor(scene.Dark);
    scene.Renderer.FillPath(TPathPaint::Line);
    return GearRadiusInside(scene, inner);
}

}  // namespace

// Paints the rail and returns the radius left for the gear, which is why each painter ends with
// one.
float PaintRail(TKnobScene& scene) {
    switch (scene.Style.RailStyle) {
        case VWR_None: return float(Round(scene.Radius * scene.Style.GearSize));
        case VWR_RulerIn:
        case VWR_RulerOut: return PaintRuler(scene);
        case VWR_InterFillIn:
        case VWR_InterFill: return PaintInterFilledRuler(scene);
        case VWR_SolidRulerIn:
        case VWR_SolidRulerOut: return PaintSolidRuler(scene);
        case VWR_RulerInDorna: return PaintRulerAroundDish(scene);
        case VWR_Gauge:
        case VWR_FlatGauge: return PaintGauge(scene);
        case VWR_Line:
        case VWR_LineStartEnd: return PaintLine(scene);
    }
    // Reached by a value outside the enumeration. The switch has no default, so a compiler can
    // warn about a style that is not handled.
    return 0;
}
