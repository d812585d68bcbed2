// What a painting of a knob and one of a slider have in common. Points are in the renderer's coordinates, and colours
// are colour values. UI thread only.
#pragma once

#include <numbers>

#include "base/color_math.h"
#include "controls/wheel/base_vector_wheel.h"
#include "controls/wheel/by_level.h"
#include "graphics/dib.h"

inline constexpr float kHalfTurn = std::numbers::pi_v<float>;
inline constexpr float kFullTurn = 2 * kHalfTurn;

inline constexpr TColor kOpaqueBlack = 0xFF000000;
inline constexpr TColor kOpaqueWhite = 0xFFFFFFFF;
inline constexpr TColor kDropShadowColor = 0x48000000;

/// The bitmap's rings and lines fade over their last pixel, so one that is to end at a radius is given this much more.
inline constexpr float kFringe = 0.5f;

/// The bitmap's shapes sample a pixel at its corner, the renderer in its middle.
constexpr TPointF OnPixels(TPointF point) { return point - TPointF{0.5f, 0.5f}; }

/// For unlit marks and outlines. Opaque.
inline TColor RailShade(TColor railColor) { return ShadeByLuminance(Opaque(railColor), -80); }

/// 0 for black, 1 for the slate that a knob's shades were chosen on, and about 3.7 for white.
float Brightness(TColor color);

/// A ramp from one shade of a colour to another, in levels; negative ones darken.
struct TShade {
    float From = 0;
    float To = 0;
    TByLevel Curve{};
    TRampFlags Flags{};
    /// Multiplies the levels by the colour's `Brightness`.
    bool ByBrightness = false;

    constexpr TShade operator*(float factor) const { return {From * factor, To * factor, Curve, Flags, ByBrightness}; }
};

struct TWheelScene {
    /// `level` stands in for the wheel's `FXLevel`.
    TWheelScene(const TBaseVectorWheel& wheel, TDIB& dib, float level);

    const TBaseVectorWheel& Wheel;
    const TDispMetrics& Metrics;
    TDIB& DIB;
    AggRenderer& Renderer;

    const float Thin, Thick;  ///< line widths
    const float Level;        ///< how far it is lit, 0..1
    const bool LooksDisabled;
    const TColor RailColor;  ///< opaque
    const TColor Dark;       ///< its shade, for what is not lit

    bool Has(TVectorWheelOption option) const { return Wheel.VectorOptions().Has(option); }

    // These turn into `pressed` as the wheel lights up, and are opaque.

    /// Of a cap or a handle, which stays as it is when `pressed` is `clNone` or `clDefault`.
    TColor LitPartColor(TColor color, TColor pressed) const;
    /// Stays as it is while the wheel is held at a pause.
    TColor LitFillColor(TColor color, TColor pressed) const;

    // The bitmap's own shapes. They follow its pixel mode.

    void RingAt(TPointF center, float inner, float outer, TColor color, float opacity = 1) const;
    void Dot(TPointF center, float radius, TColor color, float opacity = 1) const;
    void SheenAt(TPointF center, float inner, float outer, TColor color, float opacity,
                 const TArcPattern& pattern) const;

    // The renderer's

    /// The colours of the next gradient.
    void SetShade(const TShade& shade, TColor color, TPaintSlot slot = TPaintSlot::Fill) const;
    void CloseAndFill() const;

    void Blended(TBlendMode mode, auto paint) const {
        Renderer.SetRenderOption(mode);
        paint();
        Renderer.SetRenderOption(TBlendMode::Normal);
    }
};
