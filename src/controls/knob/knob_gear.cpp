// The body of a knob: one outline that turns with the pointer, drawn three times over as rim, shadow and face.
#include <algorithm>
#include <cmath>

#include "controls/knob/knob_scene.h"
#include "numeric/rounding.h"

namespace {

/// How far a pass swells the outline, in pixels. A rim grows all round, a shadow only makes the teeth broader.
struct TSwell {
    float Rim = 0;
    float Shadow = 0;
};

struct TGear;
using TAddOutline = void (*)(const TKnobScene& scene, const TGear& gear, TSwell swell);

/// The measures of a gear, as lit as the knob is. All are in pixels.
struct TGear {
    TAddOutline AddOutline = nullptr;  ///< null while it is a plain circle
    float Body = 0;                    ///< the radius that the teeth stand on
    float Tooth = 0;                   ///< their height, or the depth of the dents
    float Outermost = 0;               ///< what no part passes, however lit
    float PointerTip = 0;
    float Cap = 0;
    float NominalCap = 0;
};

float RimWidth(const TKnobScene& scene) { return scene.Style.GearTexture == VWGT_Plain ? 0 : scene.Thick; }

float SnappedCap(const TKnobScene& scene, float radius) {
    return scene.Style.GearTexture == VWGT_Plain ? radius : float(Round(radius));
}

/// How much further than the others the tooth at the pointer sticks out.
float PointerExcess(const TKnobScene& scene, float tooth) {
    return std::max(tooth * scene.Style.PointerDentSize, 0.0f);
}

// Outlines. Each runs counter-clockwise from the side of the tooth at the pointer.

/// The angle of the `index`-th joint between teeth and gaps of one `step` each, with the teeth `widening` steps
/// broader on either side.
float JointAngle(const TKnobScene& scene, int index, float step, float widening) {
    return scene.PointerAngle + (float(index) - 0.5f + (index % 2 ? widening : -widening)) * step;
}

void AddLobes(const TKnobScene& scene, const TGear& gear, TSwell swell) {
    const TKnobStyle& style = scene.Style;
    const int joints = 2 * style.DentCount;
    const float step = kFullTurn / float(joints), radius = gear.Body + swell.Rim;
    const float widening = style.DentGap / 4 + (swell.Rim / 4 + swell.Shadow * 0.375f) / (step * radius);
    const float valley = gear.Tooth * std::exp2(-style.DentGap) / 2;

    float angle = JointAngle(scene, 0, step, widening);
    scene.Renderer.MoveTo(scene.At(angle, radius));
    for (int joint = 1; joint <= joints; ++joint) {
        const float lobe = joint == 1 ? gear.Tooth * (1 + style.PointerDentSize) : gear.Tooth;
        const float next = JointAngle(scene, joint, step, widening);
        scene.Renderer.QuadTo(scene.At((angle + next) / 2, radius + (joint % 2 ? lobe : -valley)),
                              scene.At(next, radius));
        angle = next;
    }
}

void AddTeeth(const TKnobScene& scene, const TGear& gear, TSwell swell) {
    const TKnobStyle& style = scene.Style;
    const float step = kFullTurn / float(4 * style.DentCount), root = gear.Body + swell.Rim;
    const float widening = (swell.Rim + (style.DentCount > 1 ? 1.5f * swell.Shadow : 0)) / (step * root);
    // From the middle of a tooth to its corners, in steps. A positive gap makes the flanks steeper, a negative one
    // broadens the whole tooth.
    const float halfTop = 0.5f + (widening + std::abs(style.DentGap)) / 2;
    const float halfFoot = 1.5f + (widening - style.DentGap) / 2;
    const auto middleOf = [&](int tooth) { return scene.PointerAngle + float(4 * tooth) * step; };
    const auto arcTo = [&](float arcRadius, float angle, float radius) {
        scene.Renderer.ArcTo(arcRadius, false, false, scene.At(angle, radius));
    };

    scene.Renderer.MoveTo(scene.At(middleOf(0) - halfFoot * step, root));
    for (int tooth = 0; tooth < style.DentCount; ++tooth) {
        const float middle = middleOf(tooth), excess = tooth == 0 ? gear.Tooth * style.PointerDentSize : 0;
        const float top = root + gear.Tooth + excess, flankRadius = top + 8 * gear.Tooth;
        arcTo(flankRadius, middle - halfTop * step, top);
        arcTo(top, middle + halfTop * step, top);
        arcTo(flankRadius - gear.Tooth, middle + halfFoot * step, root);
        arcTo(root, middleOf(tooth + 1) - halfFoot * step, root);
    }
}

/// In steps of half a tooth and its dent: 0..2.
float DentWidth(const TKnobScene& scene) { return (scene.Style.DentGap + 1) * scene.Level; }

/// The same for one pass, whose swelling may close the dents.
float DentWidth(const TKnobScene& scene, const TGear& gear, TSwell swell) {
    const float step = kHalfTurn / float(scene.Style.DentCount);
    return DentWidth(scene) - (swell.Rim + swell.Shadow) / (step * (gear.Body + swell.Rim));
}

void AddDents(const TKnobScene& scene, const TGear& gear, TSwell swell) {
    const int joints = 2 * scene.Style.DentCount;
    const float step = kFullTurn / float(joints), rim = gear.Body + swell.Rim;
    const float widening = (1 - DentWidth(scene, gear, swell)) / 2;
    if (widening >= 0.5f) return scene.AddCircle(rim);

    const float pointerRim = rim + gear.Tooth * scene.Style.PointerDentSize / 2;
    float angle = JointAngle(scene, 0, step, widening);
    scene.Renderer.MoveTo(scene.At(angle, pointerRim));
    for (int joint = 1; joint <= joints; ++joint) {
        const float radius = joint == 1 || joint == joints ? pointerRim : rim;
        const float next = JointAngle(scene, joint, step, widening);
        if (joint % 2) {
            scene.Renderer.ArcTo(radius, false, false, scene.At(next, radius));
        } else {
            scene.Renderer.QuadTo(scene.At((angle + next) / 2, rim - gear.Tooth), scene.At(next, radius));
        }
        angle = next;
    }
}

// Measures

TGear SmoothGear(const TKnobScene& scene, float radius) {
    const TKnobStyle& style = scene.Style;
    const float lobe = style.DentSize * radius, litLobe = lobe * std::exp2(scene.Level);
    const float body = float(Round(radius - lobe * 2 / 3)) - RimWidth(scene);
    if (body <= 0) return {};
    const float cap = body * style.CapSize * 0.8f;
    return {.AddOutline = AddLobes,
            .Body = body,
            .Tooth = litLobe,
            .Outermost = body + lobe + PointerExcess(scene, lobe) + RimWidth(scene),
            .PointerTip = body + litLobe * (style.PointerDentSize + 1) / 2 - 1,
            .Cap = SnappedCap(scene, cap),
            .NominalCap = cap};
}

TGear CogGear(const TKnobScene& scene, float radius) {
    const TKnobStyle& style = scene.Style;
    const float halfTooth = float(Round(std::clamp(style.DentSize, 0.0f, 0.75f) * radius / 2));
    const float pitch = float(Round(radius - halfTooth)) - RimWidth(scene);
    const float tooth = 2 * halfTooth * scene.Level * scene.Level, body = pitch - tooth / 2;
    const float cap = pitch * style.CapSize - halfTooth;
    return {.AddOutline = tooth == 0 ? nullptr : AddTeeth,
            .Body = body,
            .Tooth = tooth,
            .Outermost = pitch + halfTooth + PointerExcess(scene, 2 * halfTooth) + RimWidth(scene),
            .PointerTip = body + tooth * (style.PointerDentSize + 1),
            .Cap = SnappedCap(scene, cap) - 0.3f * tooth,
            .NominalCap = cap};
}

TGear DentedGear(const TKnobScene& scene, float radius) {
    const TKnobStyle& style = scene.Style;
    const float dent = style.DentSize * radius, litDent = 2 * dent * scene.Level;
    const float resting = radius - RimWidth(scene), body = resting + scene.Level * scene.Thick;
    const float cap = (resting - dent) * style.CapSize;
    return {.AddOutline = DentWidth(scene) > 0 ? AddDents : nullptr,
            .Body = body,
            .Tooth = litDent,
            .Outermost = radius + PointerExcess(scene, dent) + scene.Thick,
            .PointerTip = body + litDent * style.PointerDentSize / 2,
            .Cap = SnappedCap(scene, cap) - DentWidth(scene) * dent / 2,
            .NominalCap = cap};
}

TGear MeasureGear(const TKnobScene& scene, float radius) {
    switch (scene.Style.GearStyle) {
        case VWG_Smooth: return SmoothGear(scene, radius);
        case VWG_Cog: return CogGear(scene, radius);
        case VWG_Dented: return DentedGear(scene, radius);
        default: return {};
    }
}

// The three passes

bool HasHole(const TKnobScene& scene) {
    return scene.Style.CapStyle == VWC_GearGlass || scene.Style.CapStyle == VWC_GearOutline;
}

void BeginOutline(const TKnobScene& scene, const TGear& gear, TSwell swell) {
    scene.Renderer.BeginPath();
    gear.AddOutline ? gear.AddOutline(scene, gear, swell) : scene.AddCircle(gear.Body + swell.Rim);
    scene.Renderer.ClosePath();
    if (HasHole(scene)) scene.AddCircle(gear.Cap - swell.Rim, TPathDirection::Clockwise);
}

void PaintRim(const TKnobScene& scene, const TGear& gear) {
    const float width = RimWidth(scene);
    if (width <= 0) return;
    if (scene.Style.CapStyle == VWC_GearGlass) scene.SoftDisc(gear.Cap - width + kFringe + kUnderlap, kOpaqueBlack, 1);
    if (!gear.AddOutline && !HasHole(scene)) {
        return scene.Ring(gear.Body - kUnderlap, gear.Body + width + kFringe, scene.Knob.GearOutColor());
    }
    BeginOutline(scene, gear, {.Rim = width});
    scene.Renderer.SetFillColor(scene.Knob.GearOutColor());
    scene.Renderer.FillPath(TPathPaint::Fill);
}

void PaintShadow(const TKnobScene& scene, const TGear& gear) {
    constexpr float kNarrowing = 0.95f, kPressedShare = 0.8f;
    const float stretch = scene.Style.GearShadowSize / 2 * (scene.Knob.Pressed() ? kPressedShare : 1);
    if (stretch <= 0) return;
    BeginOutline(scene, gear, {.Shadow = gear.Outermost * stretch});
    scene.Renderer.SetFillColor(kDropShadowColor);
    scene.DIB.VectorScaleAt(scene.Center.X, scene.Center.Y - gear.Outermost, kNarrowing, 1 + stretch);
    scene.Renderer.FillPath(TPathPaint::Fill);
    scene.DIB.SyncVectorOrigin();
}

void PaintBody(const TKnobScene& scene, const TGear& gear) {
    BeginOutline(scene, gear, {});
    FillGearFace(scene, gear.Body);
}

/// With the pointer on the cap.
TKnobFace FaceAround(const TKnobScene& scene, float cap, float nominalCap, float edgeExcess) {
    const float edgeInner = cap - scene.Thick - CapRimWidth(scene) / 2 - 1.0f / 24;
    return {cap, nominalCap, edgeInner, cap + edgeExcess, 0, edgeInner};
}

/// Without a gear the cap stands on a ring of its own, and sinks or rises as the knob lights up.
TKnobFace PaintBareRing(const TKnobScene& scene, float radius) {
    const TKnobStyle& style = scene.Style;
    const float resting = radius * style.CapSize;
    const float cap = float(Round(resting)) - float(Round(resting * style.DentSize)) * scene.Level;
    const TKnobFace face = FaceAround(scene, cap, cap, 11.0f / 24);
    if (style.CapStyle != VWC_Nothing && style.CapStyle != VWC_SoftBumpDbl) {
        scene.Ring(face.EdgeInner, face.EdgeOuter, scene.Knob.GearOutColor());
    }
    return face;
}

}  // namespace

TKnobFace PaintGear(TKnobScene& scene, float radius) {
    if (!scene.HasGear()) return PaintBareRing(scene, radius);

    const TGear gear = MeasureGear(scene, radius);
    if (gear.Body > 0) {
        PaintRim(scene, gear);
        PaintShadow(scene, gear);
        PaintBody(scene, gear);
        scene.Cover(gear.Outermost, gear.Outermost * (1 + scene.Style.GearShadowSize));
    }

    TKnobFace face = FaceAround(scene, gear.Cap, gear.NominalCap, 19.0f / 24);
    if (!scene.PointsOnCap()) {
        face.PointerFrom = gear.Cap - scene.Thick / 2;
        face.PointerTo = gear.PointerTip;
    }
    return face;
}
