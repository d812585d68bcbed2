// Glows and soft rings: round shapes that fade over their whole radius.
#include <cmath>

#include "graphics/dib.h"
#include "graphics/kernels/row_kernels.h"
#include "graphics/shapes/shading.h"

namespace {

/// Runs from 0 at the rim of a glow to 1 at its heart: straight for a hardness of 0, exponential otherwise.
/// Beyond the rim it is negative.
class TFalloff {
public:
    // The rate is ln(1 + hardness), which makes the exponential hit exactly 1 at the heart.
    explicit TFalloff(float hardness) : FHardness(hardness), FRate(std::log1p(hardness)) {}

    TFloat4 operator()(TFloat4 nearness) const {
        // Hardness 3 at nearness 0.5 gives (2 - 1) / 3, a third where the straight curve has a
        // half. Hardness 0 needs its own branch, as it would divide by zero.
        const TFloat4 curved = FHardness == 0 ? nearness : (xsimd::exp(nearness * FRate) - 1.0f) / FHardness;
        return xsimd::min(TFloat4(1), curved);
    }

private:
    float FHardness, FRate;
};

/// The shader of an elliptic glow, `peak` at its centre and 0 at its rim.
auto Glow(const TEllipse& ellipse, float falloff, float peak) {
    // The reciprocals are taken once for all pixels. The radius must not be 0, which callers check
    // beforehand.
    return [=, curve = TFalloff(falloff), scaleX = 1 / ellipse.Radius, scaleY = 1 / (ellipse.Radius * ellipse.Aspect)](
               TFloat4 x, TFloat4 y) {
        return curve(1.0f - Distance((x - ellipse.X) * scaleX, (y - ellipse.Y) * scaleY)) * peak;
    };
}

/// Sixteenths of a level, in the units of WeightAddRow, for the channels of four pixels from `phase` on.
TAddendPattern DitherAddends(TPoint phase) {
    constexpr std::array<uint16_t, 16> kThresholds = {32, 36, 40, 44, 0, 4, 8, 12, 48, 52, 56, 60, 16, 20, 24, 28};
    // A pixel uses four thresholds, one for each channel, so the pattern repeats every four
    // pixels; each row starts 7 places further on. Phase (1, 2) gives 18, which wraps to 2 and
    // starts with 40. The masks also keep negative phases in range.
    const int first = 4 * (phase.X & 15) + 7 * (phase.Y & 15);
    TAddendPattern addends{};
    for (int i = 0; i < 16; ++i) addends[i / 4] |= TChannelWords{kThresholds[(first + i) & 15]} << (16 * (i % 4));
    return addends;
}

/// Multiplies the picture by the colour's alpha / 256 plus `strength` times the glow.
void ModulateWithGlow(TDIB& dib, const TRect& rect, const TEllipse& ellipse, float falloff, TPixelColor color,
                      float strength) {
    // 16384 stands for a factor of 1. The upper limit is the largest signed 16-bit value, just
    // below a factor of 2.
    constexpr float kUnitWeight = 16384, kMaxWeight = 32767;
    if (dib.BitCount() != 32 || !(ellipse.Radius > 0)) return;
    // Alpha 128 gives 8192, which halves the picture where the glow is 0.
    const float base = static_cast<float>(color >> 24) / 256 * kUnitWeight;
    const auto glow = Glow(ellipse, falloff, strength * kUnitWeight);
    // Outside the rim the glow is negative, so with a positive strength the weight sinks below the
    // base there, and the clamp stops it at 0.
    const auto weight = [&](TFloat4 x, TFloat4 y) { return Clamped(base + glow(x, y), 0, kMaxWeight); };

    const TRect area = DrawableArea(dib, rect);
    for (int y = area.Top; y < area.Bottom; ++y) {
        // The phase counts from the pattern origin and not from the corner of the rectangle.
        const TAddendPattern dither = DitherAddends(TPoint{area.Left, y} - dib.PatternOrigin());
        ForEachRun<float>({area.Left, area.Right}, y, weight, [&](int x, std::span<const float> weights) {
            WeightAddRow(dib.Pixel32(x, y), dib.Pixel32(x, y), static_cast<int>(weights.size()), weights.data(),
                         dither);
        });
    }
}

/// Rounds once instead of twice, which a faint glow needs to stay free of bands.
void AddGreyGlow(TDIB& dib, const TEllipse& ellipse, float falloff, float grey) {
    const auto glow = Glow(ellipse, falloff, grey);
    // Turned into whole levels here, with the grey value already multiplied in.
    const auto amount = [&](TFloat4 x, TFloat4 y) { return ToLevels(glow(x, y)); };
    const TRect box = BoundingBox(ellipse, DrawableArea(dib, dib.GetClipRect()));
    for (int y = box.Top; y < box.Bottom; ++y) {
        ForEachRun<int32_t>({box.Left, box.Right}, y, amount, [&](int x, std::span<const int32_t> amounts) {
            AddGreyRow(dib.Pixel32(x, y), dib.Pixel32(x, y), static_cast<int>(amounts.size()), amounts.data());
        });
    }
}

// Alpha counts as well, because the grey path adds one amount to all the bytes of a pixel:
// 0x40404040 qualifies, 0xFF404040 does not.
bool HasFourEqualBytes(TPixelColor color) { return color == (color & 0xFF) * 0x01010101u; }

}  // namespace

void TDIB::FillGlowRing(float x, float y, float inner, float outer, TPixelColor color, float opacity, float hardness) {
    // Keeps the division by outer - inner valid; written as a negation, it turns away NaN too.
    if (!(outer > inner && opacity > 0)) return;
    const TPixelWriter writer(*this, color);
    const TFalloff falloff(hardness);
    ShadeBox(writer, BoundingBox({x, y, outer}, writer.Clip()), [&](TFloat4 px, TFloat4 py) {
        const TFloat4 distance = Distance(px - x, py - y);
        // Strongest at the inner radius and 0 at the outer one. Inside the hole the falloff stays
        // at 1, so the coverage factor below has to cut the hole out.
        const TFloat4 fade = falloff((outer - distance) / (outer - inner));
        return fade * EdgeCoverage(distance - inner + 1.0f) * (opacity * kFullLevel);
    });
}

void TDIB::FillSoftRing(float x, float y, float inner, float outer, TPixelColor color, float opacity, bool steep) {
    if (!(outer > inner)) return;
    const TPixelWriter writer(*this, color);
    ShadeBox(writer, BoundingBox({x, y, outer}, writer.Clip()), [&](TFloat4 px, TFloat4 py) {
        const TFloat4 distance = Distance(px - x, py - y);
        // Runs the other way from FillGlowRing: 0 up to the inner radius, 1 at the outer one.
        const TFloat4 t = Clamped((distance - inner) / (outer - inner), 0, 1);
        // The steep form is the fourth power: halfway across the ring it gives 0.0625 instead of
        // 0.5.
        return EdgeCoverage(outer - distance) * (steep ? (t * t) * (t * t) : t) * (opacity * kFullLevel);
    });
}

void TDIB::FillRadialGlow(float x, float y, float radius, float aspect, TPixelColor color, float opacity,
                          float falloff) {
    const TEllipse ellipse{x, y, radius, aspect};
    // Has to come before the test of radius and opacity: modulation scales the picture by the
    // colour's alpha even where the glow adds nothing.
    if (PixelMode() == pmWholeClip) return ModulateWithGlow(*this, GetClipRect(), ellipse, falloff, color, opacity);
    if (!(radius > 0 && opacity > 0)) return;
    // Grey in add mode has the same amount for each channel, so it can skip the colour blend and
    // its second rounding.
    if (PixelMode() == pmAdd && BitCount() == 32 && HasFourEqualBytes(color))
        return AddGreyGlow(*this, ellipse, falloff, opacity * static_cast<float>(color & 0xFF));

    const TPixelWriter writer(*this, color);
    ShadeBox(writer, BoundingBox(ellipse, writer.Clip()), Glow(ellipse, falloff, opacity * kFullLevel));
}

void TDIB::DrawRadialGlow(const TRect& rect, float x, float y, float radius, float aspect, TPixelColor color,
                          float strength) {
    // Uses the straight falloff and the caller's rectangle, whichever pixel mode is set.
    ModulateWithGlow(*this, rect, {x, y, radius, aspect}, 0, color, strength);
}
