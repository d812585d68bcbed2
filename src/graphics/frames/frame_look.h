// The colours and widths that a vector frame's style, border and state come to. For the frame painter alone.
#pragma once

#include <optional>

#include "graphics/frames/btn_frame.h"

/// Half a pixel's diagonal. A band reaches this far under its neighbour, so that no seam shows between them.
inline constexpr float kSeamOverlap = 0.70710678f;

/// 0 for black to about 3.85 for white. Shades are multiples of it, so that dark faces get gentle ones.
float FaceLuminance(TColor color);

struct TFrameOutline {
    TColor Color = 0;
    std::optional<TColor> TopColor;  ///< makes the outline a vertical gradient
    TColor HaloBase = 0;             ///< what the halo of bsxDoubleOutline lightens
    float Width = 0;                 ///< to the far side of a second line or halo, from the face
    float Drop = 0;                  ///< how far down a second line is shifted; 0 when there is none
};

/// Widths are pixels; shades are colour levels added to the face.
struct TFrameLook {
    TColor Face = 0;
    float Luminance = 0;
    float Press = 0;   ///< 0..1
    float Margin = 0;  ///< kept free for the border
    float Rim = 0;     ///< the shaded band round the face
    float RimTopShade = 0, RimShade = 0;
    float FaceBias = 0;  ///< in luminances; moves both ends of the face's gradient
    /// In 256ths: how much darker than the face, and than the background, the outline is at least.
    int FaceContrast = 60, BackContrast = 60;
    std::optional<TFrameOutline> Outline;
    bool BlackFill = false;
    bool Visible = true;

    bool Pressed() const { return Press > 0; }
};

TFrameLook ComputeFrameLook(const TBtnFrameInfo& info);
