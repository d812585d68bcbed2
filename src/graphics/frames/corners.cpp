/*
 * Turns the corner styles of a frame into geometry. ComputeCornerShapes walks the corners
 * clockwise, looks up each shape and narrows a shared room wherever an inward corner needs space,
 * so later corners see what earlier ones took. The outline path, the hit test and the straight
 * span of an edge all build on that result. The content rectangle comes from a separate table of
 * insets measured on the full frame, so a style whose shape changes may need both tables changed.
 */
#include "graphics/frames/corners.h"

#include <algorithm>

#include "base/display_metrics.h"
#include "graphics/dib.h"
#include "graphics/frames/btn_frame.h"
#include "numeric/rounding.h"

namespace {

constexpr float kDropDepth = 2.0f / 3;  // of half the frame's breadth, as are the arrows'
constexpr float kArrowInDepth = 0.37091717720031736f;
constexpr float kArrowOutDepth = 0.824260393778483f;
constexpr float kSkewSlant = 0.6590990320875273f;  // of the whole breadth
constexpr float kAltSkewSlant = 0.7121320427833697f;
constexpr float kSharpSkewSlant = 0.5f;

// The defaults describe a square corner. Rows of the table below that leave out the last fields
// get ckStraight and a curve of 1.
struct TCornerShape {
    float RadiusX = 0, RadiusY = 0;
    TBtnCornerKind Kind = ckStraight;
    float Curve = 1;
};

/// Half the sides of a frame, and the smaller of the two.
struct THalfSides {
    // Least is computed from the other two, so it must stay declared after them. The structured
    // bindings below also depend on this order.
    float Width, Height, Least;

    explicit THalfSides(const TRectF& rect)
        : Width(rect.Width() / 2), Height(rect.Height() / 2), Least(std::min(Width, Height)) {}
};

float Snapped(float length) { return static_cast<float>(Round(length)); }

/// `room` is the frame less what earlier inward corners took from it.
TCornerShape ShapeOf(TBtnCornerStyle style, const TBtnFrameInfo& info, const TRectF& room) {
    // Most styles measure the full frame; the skews measure the room instead, because their slant
    // runs along a whole side of what is left.
    const auto [halfWidth, halfHeight, least] = THalfSides(info.Rect);
    const TDispMetrics& metrics = *info.Metrics;
    const auto pixels = [&](float size) { return static_cast<float>(metrics.ScaleInt(size)); };
    const auto even = [](float radius, TBtnCornerKind kind = ckArc, float curve = 1) {
        return TCornerShape{radius, radius, kind, curve};
    };
    // Capped at half the width so that the left and right corners cannot overlap. A frame of 90 by
    // 30 has halves 45 and 15, which gives a dropX of 10 and a dropY of 15.
    const float dropX = std::min(halfWidth, halfHeight * kDropDepth);
    const float dropY = std::min(halfHeight, halfWidth * kDropDepth);
    const float pad = least - pixels(1), bean = metrics.ScaleF(11);

    switch (style) {
        case BC_Rounded_Light: return even(metrics.Scale() / 3);
        case BC_Rounded_Medium: return even(metrics.ScaleF(3.5f));
        case BC_Rounded_Full:
        case BC_Rounded_Full_MoreRoom: return even(least);
        case BC_Rounded_Full_H: return even(halfHeight);
        case BC_Rounded_Full_V: return even(halfWidth);
        case BC_Rounded_Rel_Light: return even(least / 16);
        case BC_Balloon_Light: return even(least / 3, ckArc, 0);
        case BC_Balloon_Medium: return even(least * 2 / 3, ckArc, 0);
        case BC_Balloon_Full: return {halfWidth, halfHeight, ckArc, 0.5f};
        case BC_CRT: return {halfWidth, halfHeight, ckArc, 0};
        case BC_Pad_Soft: return even(pad, ckPadSoft, 0.92f);
        case BC_Pad_Light: return even(pad, ckPadHard, 0.92f);
        case BC_Pad_Medium: return even(pad, ckPadHard, 0.84f);
        case BC_Pad_Full: return even(pad, ckPadHard, 0.76f);
        case BC_Pad_Cut: return even(least * 0.4f, ckPadSoft, 1.0f / 3);
        case BC_Bulge_H: return {pixels(4), least, ckArc, 2.0f / 3};
        case BC_Bulge_V: return {least, pixels(4), ckArc, 2.0f / 3};
        case BC_Drop_H: return {dropX, halfHeight, ckArc};
        case BC_Drop_V: return {halfWidth, dropY, ckArc};
        case BC_Bean: return {halfWidth, halfHeight, ckArc, 0.15f};
        case BC_Bean_H: return {dropX, halfHeight, ckArc, 0.15f};
        case BC_Bean_V: return {halfWidth, dropY, ckArc, 0.15f};
        case BC_Bean_Alt_H: return {std::min(bean, least), std::min(bean, halfHeight), ckArc, 0.15f};
        case BC_Cushion_Light_H: return {std::min(halfWidth, halfHeight * 0.4f), halfHeight, ckArc, 0};
        case BC_Cushion_Medium_H: return {std::min(halfWidth, halfHeight * 0.5f), halfHeight, ckArc, 0.1f};
        case BC_Drop_In_H: return {-dropX, halfHeight, ckArc};
        // The depth is rounded to whole pixels and then held back by 0.15. A half height of 20
        // gives 7.42, rounded to 7, and so a radius of -6.85.
        case BC_Arrow_In_H: return {0.15f - Snapped(halfHeight * kArrowInDepth), halfHeight, ckArrowInH, 0.45f};
        case BC_Arrow_In_V: return {halfWidth, 0.15f - Snapped(halfWidth * kArrowInDepth), ckArrowInV, 0.45f};
        case BC_Arrow_Out_H: return {Snapped(halfHeight * kArrowOutDepth), halfHeight, ckArrowOutH, 0.225f};
        case BC_Arrow_Out_V: return {halfWidth, Snapped(halfWidth * kArrowOutDepth), ckArrowOutV, 0.225f};
        // The vertical radius is the full height of the room, so one corner slants the entire
        // side. A height of 30 leans over by about 19.8 pixels.
        case BC_Skew_H: return {room.Height() * kSkewSlant, room.Height(), ckSkewH, 0.3f};
        case BC_Skew_V: return {room.Width(), room.Width() * kSkewSlant, ckSkewV, 0.3f};
        case BC_AltSkew_H: return {room.Height() * kAltSkewSlant, room.Height(), ckAltSkewH, 0.3f};
        case BC_AltSkew_V: return {room.Width(), room.Width() * kAltSkewSlant, ckAltSkewV, 0.3f};
        case BC_SharpSkew_H: return {room.Height() * kSharpSkewSlant, room.Height()};
        case BC_SharpSkew_V: return {room.Width(), room.Width() * kSharpSkewSlant};
        // Also reached by BC_Square and by the out-of-range values of kCallersPath, which all give
        // zero radii.
        default: return {};
    }
}

/// How far the content keeps from the side and from the top or bottom that meet at a corner.
TPointF ContentInsetOf(TBtnCornerStyle style, const TRectF& rect) {
    const auto [halfWidth, halfHeight, least] = THalfSides(rect);
    switch (style) {
        case BC_Rounded_Full: return {least / 4, least / 4};
        case BC_Rounded_Full_MoreRoom: return {least / 10, least / 10};
        case BC_Rounded_Full_H:
        case BC_Arrow_Out_H: return {halfHeight / 4, 0};
        case BC_Rounded_Full_V:
        case BC_Arrow_Out_V: return {0, halfWidth / 3};
        case BC_Drop_H: return {least * kDropDepth / 4, 0};
        case BC_Drop_V: return {0, least * kDropDepth / 4};
        case BC_Drop_In_H: return {least * kDropDepth, 0};
        // Uses the same rounded depth as the arrow's radius in ShapeOf, so the content starts just
        // past the notch; keep the two in step.
        case BC_Arrow_In_H: return {Snapped(halfHeight * kArrowInDepth), 0};
        case BC_Arrow_In_V: return {0, Snapped(halfWidth * kArrowInDepth)};
        case BC_Skew_H:
        case BC_AltSkew_H:
        case BC_SharpSkew_H: return {rect.Height() * 0.3f, 0};
        case BC_Skew_V:
        case BC_AltSkew_V:
        case BC_SharpSkew_V: return {0, rect.Width() * 0.3f};
        default: return {};
    }
}

/// The tips of an inward corner reach out by its negative radius; this keeps them within `frame`.
void MakeRoomForTips(TRectF& room, const TRectF& frame, int corner, TBtnCornerStyle style, const TCornerShape& shape) {
    // The radius is negative here, so subtracting it moves the left or top edge inwards: a left
    // edge at 0 with radius -10 moves to 10. Measuring from the frame and taking the stricter
    // limit keeps two inward corners on one side from adding up.
    if (style == BC_Drop_In_H || style == BC_Arrow_In_H) {
        if (corner == ciTopLeft || corner == ciBottomLeft)
            room.Left = std::max(room.Left, frame.Left - shape.RadiusX);
        else
            room.Right = std::min(room.Right, frame.Right + shape.RadiusX);
    } else if (style == BC_Arrow_In_V) {
        if (corner == ciTopLeft || corner == ciTopRight)
            room.Top = std::max(room.Top, frame.Top - shape.RadiusY);
        else
            room.Bottom = std::min(room.Bottom, frame.Bottom + shape.RadiusY);
    }
}

/// How much of a corner's radius is too curved to count as edge.
float CurvedShare(TBtnCornerStyle style) {
    // Relies on the enum keeping the bean styles together. Their curve of 0.15 is nearly square,
    // so the whole radius counts as edge.
    if (style >= BC_Bean && style <= BC_Bean_Alt_H) return 0;
    return style == BC_Arrow_Out_H ? 0.85f : 1;
}

}  // namespace

TBtnCornerShapes ComputeCornerShapes(const TBtnFrameInfo& info) {
    TBtnCornerShapes shapes{info.Rect};
    for (int corner = 0; corner < kCornerCount; ++corner) {
        // The room passed in already reflects the corners before this one, so a BC_Skew_V after a
        // BC_Drop_In_H is sized by the narrowed width.
        const TCornerShape shape = ShapeOf(info.Corners[corner], info, shapes.Rect);
        shapes.RadiusX[corner] = shape.RadiusX;
        shapes.RadiusY[corner] = shape.RadiusY;
        shapes.Curve[corner] = shape.Curve;
        shapes.Kind[corner] = shape.Kind;
        MakeRoomForTips(shapes.Rect, info.Rect, corner, info.Corners[corner], shape);
    }
    return shapes;
}

void GetFrameContentRect(TBtnFrameInfo& info) {
    // Tips an edge that lies on half a pixel to round inwards.
    constexpr float kNudge = 1.0f / 65536;
    std::array<TPointF, kCornerCount> insets;
    // All insets are taken from the untouched rectangle before any edge moves; reading them later
    // would measure a frame already shrunk.
    std::ranges::transform(info.Corners, insets.begin(), [&](auto style) { return ContentInsetOf(style, info.Rect); });
    // Each side yields to the deeper of its two corners. BC_Rounded_Full all round a frame of 100
    // by 40 takes 5 pixels from every side, plus the nudge.
    info.Rect.Left += std::max(insets[ciTopLeft].X, insets[ciBottomLeft].X) + kNudge;
    info.Rect.Right -= std::max(insets[ciTopRight].X, insets[ciBottomRight].X) + kNudge;
    info.Rect.Top += std::max(insets[ciTopLeft].Y, insets[ciTopRight].Y) + kNudge;
    info.Rect.Bottom -= std::max(insets[ciBottomLeft].Y, insets[ciBottomRight].Y) + kNudge;
}

TFrameSpan GetFrameContentSpan(const TBtnFrameInfo& info, TFrameAxis axis) {
    const TBtnCornerShapes shapes = ComputeCornerShapes(info);
    const auto& radii = axis == faRightEdge ? shapes.RadiusY : shapes.RadiusX;
    // An inward corner has a negative radius, which cancels the narrowing of the shape's
    // rectangle. With radius -10 on both ends of a frame 100 wide, the bottom span is 10 - 10 to
    // 90 + 10, reaching from tip to tip.
    const auto curved = [&](TCornerIndex corner) { return radii[corner] * CurvedShare(info.Corners[corner]); };
    if (axis == faRightEdge) return {shapes.Rect.Top + curved(ciTopRight), shapes.Rect.Bottom - curved(ciBottomRight)};
    return {shapes.Rect.Left + curved(ciBottomLeft), shapes.Rect.Right - curved(ciBottomRight)};
}

void AddFrameShapePath(const TBtnFrameInfo& info, TDIB& dib) { dib.AddCornerShapePath(ComputeCornerShapes(info)); }

bool FrameHitTest(const TBtnFrameInfo& info, TDIB& dib, int x, int y) {
    // The path has to be in the renderer first, since the hit test asks about the current path.
    AddFrameShapePath(info, dib);
    return dib.GetVectorRenderer().HitTest(x, y);
}
