// The shapes that a frame's corners can take, and the geometry that follows from them.
#pragma once

#include <array>
#include <cstdint>

#include "abi/geometry.h"

class TDIB;
struct TBtnFrameInfo;

/// The _H styles shape the left or right end of a frame, the _V styles its top or bottom.
/// Any other value is a square corner.
enum TBtnCornerStyle : uint8_t {
    BC_Square,
    BC_Rounded_Light,
    BC_Rounded_Medium,
    BC_Rounded_Full,
    BC_Rounded_Full_MoreRoom,
    BC_Rounded_Full_H,
    BC_Rounded_Full_V,
    BC_Rounded_Rel_Light,
    BC_Balloon_Light,
    BC_Balloon_Medium,
    BC_Balloon_Full,
    BC_CRT,
    BC_Pad_Soft,
    BC_Pad_Light,
    BC_Pad_Medium,
    BC_Pad_Full,
    BC_Pad_Cut,
    BC_Bulge_H,
    BC_Bulge_V,
    BC_Drop_H,
    BC_Drop_V,
    BC_Bean,
    BC_Bean_H,
    BC_Bean_V,
    BC_Bean_Alt_H,
    BC_Cushion_Light_H,
    BC_Cushion_Medium_H,
    BC_Drop_In_H,
    BC_Arrow_In_H,
    BC_Arrow_In_V,
    BC_Arrow_Out_H,
    BC_Arrow_Out_V,
    BC_Skew_H,
    BC_Skew_V,
    BC_AltSkew_H,
    BC_AltSkew_V,
    BC_SharpSkew_H,
    BC_SharpSkew_V,
};

/// Indices into every per-corner array, clockwise.
enum TCornerIndex { ciTopLeft, ciTopRight, ciBottomRight, ciBottomLeft };
inline constexpr int kCornerCount = 4;

using TBtnCorners = std::array<TBtnCornerStyle, kCornerCount>;

/// Tells DrawBtnFrame to paint the path that the renderer already holds.
inline constexpr TBtnCorners kCallersPath = {TBtnCornerStyle{0xFF}, TBtnCornerStyle{0xFF}, TBtnCornerStyle{0xFF},
                                             TBtnCornerStyle{0xFF}};

constexpr void SetAllCorners(TBtnCorners& corners, TBtnCornerStyle style) { corners.fill(style); }
constexpr void SetCorner(TBtnCorners& corners, int index, TBtnCornerStyle style) { corners.at(index) = style; }
constexpr void ClearCorners(TBtnCorners& corners) { corners.fill(BC_Square); }

/// How TDIB::AddCornerShapePath joins the two ends of a corner.
enum TBtnCornerKind : uint8_t {
    ckStraight,
    ckArc,
    ckArrowOutH,
    ckArrowOutV,
    ckArrowInH,
    ckArrowInV,
    ckHookH,
    ckHookV,
    ckSkewH,
    ckSkewV,
    ckAltSkewH,
    ckAltSkewV,
    ckPadSoft,
    ckPadHard,
};

/// A frame's outline in pixels. A negative radius turns a corner inside out.
struct TBtnCornerShapes {
    TRectF Rect{};  ///< Narrowed so that inside-out corners stay within the frame.
    std::array<float, kCornerCount> RadiusX{};
    std::array<float, kCornerCount> RadiusY{};
    std::array<float, kCornerCount> Curve{};  ///< 1 makes an arc elliptic; less makes it squarer.
    std::array<TBtnCornerKind, kCornerCount> Kind{};
};

enum TFrameAxis { faBottomEdge, faRightEdge };

struct TFrameSpan {
    float From;
    float To;
};

TBtnCornerShapes ComputeCornerShapes(const TBtnFrameInfo& info);

/// Shrinks info.Rect to the part that its corners leave free.
void GetFrameContentRect(TBtnFrameInfo& info);

/// The straight stretch of one edge, between its two corners.
TFrameSpan GetFrameContentSpan(const TBtnFrameInfo& info, TFrameAxis axis);

/// Makes the frame's outline the current path of the bitmap's renderer.
void AddFrameShapePath(const TBtnFrameInfo& info, TDIB& dib);

/// Whether a point lies within the frame's outline. Replaces the renderer's current path.
bool FrameHitTest(const TBtnFrameInfo& info, TDIB& dib, int x, int y);
