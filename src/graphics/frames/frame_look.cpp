/*
 * Works out the colours, shades and line widths of a vector frame from its style, press level and
 * border traits, without painting anything. ComputeFrameLook fills one TFrameLook in stages, and
 * the helpers alter it in place. Press and face come first because the luminance derives from the
 * face and scales the rim shades. The style step follows, and the border step goes last because it
 * reads the shades and contrasts that the style has set.
 */
#include "graphics/frames/frame_look.h"

#include <algorithm>

#include "base/color_math.h"
#include "base/display_metrics.h"
#include "graphics/kernels/float_color.h"

namespace {

constexpr TColor kTwoColorPadBody = 0x47423A;

// FS_Pad blends from Color2 at rest to Color when pressed, but a flash overrides the press: a
// level of 0.5 adds 48 to Color2.
TColor BaseFaceColor(const TBtnFrameInfo& info, float press) {
    if (info.Style == FS_Pad2Color) return kTwoColorPadBody;
    if (info.Style != FS_Pad || info.Color2 == 0) return info.Color;
    if (info.FlashLevel > 0) return ColorAdd(info.Color2, Round(info.FlashLevel * 96));
    return (TFloatColor::FromPixel(info.Color) * press + TFloatColor::FromPixel(info.Color2) * (1 - press)).ToPixel();
}

void Lighten(TFrameLook& look, float levels) { look.Face = ColorAdd(look.Face, Round(levels)); }

/// In luminances.
void SetRimShades(TFrameLook& look, float top, float bottom) {
    // Scaling by the face's luminance keeps the steps small on dark faces.
    look.RimTopShade = top * look.Luminance;
    look.RimShade = bottom * look.Luminance;
}

void StyleSober(TFrameLook& look) {
    if (look.Pressed()) {
        look.Rim *= 1.1f;
        look.FaceContrast = 35;
        SetRimShades(look, -18, -22);
    } else {
        SetRimShades(look, 18.4f, -6);
        look.FaceBias = -5;
    }
}

// The caller decides whether the frame looks sunken, because FS_Pad2Color stays raised even when
// pressed.
void StyleDarkBottom(TFrameLook& look, TQuickBorderStyleEx border, bool sunken) {
    look.FaceContrast = border.Has(bsxGradient) ? 85 : 35;
    if (sunken) {
        look.Rim *= 1.2f;
        SetRimShades(look, -18, -26);
    } else {
        look.Rim = std::max(look.Rim, 1.1f);
        SetRimShades(look, 18.4f, -22);
        look.FaceBias = -5;
    }
}

void StyleChannel(TFrameLook& look) {
    look.BackContrast = 70;
    if (look.Pressed()) {
        look.Rim *= 1.2f;
        SetRimShades(look, -20.4f, -23.6f);
    } else {
        SetRimShades(look, 11.2f, -19.4f);
        look.FaceBias = -5;
    }
}

void StyleCombo(TFrameLook& look) {
    look.FaceContrast = look.BackContrast = 50;
    // Set before the rim shades, which are offsets from it. At full press the bias is 16 and the
    // shades are 59.44 and 35.7 luminances.
    look.FaceBias = 16 * look.Press;
    SetRimShades(look, look.FaceBias + 43.44f, look.FaceBias + 19.7f);
}

void StyleFlat(TFrameLook& look) {
    SetRimShades(look, 0, look.Pressed() ? -14 : 14.4f);
    if (!look.Pressed()) return;
    Lighten(look, -5 * look.Luminance);
    look.FaceContrast = 35;
}

// Builds its own outline, since ComputeFrameLook skips the border step for this style.
void StylePad(TFrameLook& look, const TBtnFrameInfo& info) {
    const float line = info.Metrics->LineThickF();
    const auto width = static_cast<float>(Round(0.8f * line));
    float darkening = 4 * look.Press + 20;
    // The part of the line that the outline leaves over is added to the rim as the pad goes down.
    // A line of 3 gives an outline of 2 and a rim from 3.15 to 4.15.
    look.Rim = line + static_cast<float>(Round(line - width)) * look.Press + 0.15f;
    if (info.BorderEx.HasAny(kDoubleBorderTraits)) {
        darkening = 18 * look.Press + 6;
        // Grows with the longer side: 101 pixels with a line of 1 gives a rim of 5.
        look.Rim = line + static_cast<float>(Round((std::max(info.Rect.Width(), info.Rect.Height()) - line) * 0.04f));
    }
    const TColor color = ColorAdd(look.Face, -Round(look.Luminance * darkening));
    look.Outline = TFrameOutline{.Color = color, .HaloBase = info.BackColor, .Width = width};
}

void FadeIn(TFrameLook& look) {
    // The alpha follows the press, so 0.2 gives 51.
    look.Face = WithAlpha(look.Face, Round(255 * look.Press));
    look.Visible = look.Pressed();
}

void StyleOutline(TFrameLook& look, const TBtnFrameInfo& info) {
    const TDispMetrics& metrics = *info.Metrics;
    look.Rim = (info.BorderEx.Has(bsxDouble) ? metrics.ScaleF(1.6f) : metrics.LineThickF() + 0.3f) - kSeamOverlap;
    look.Margin = 0;
    // The face of FS_SoberOutline thins from alpha 255 to 95 as it is pressed.
    // FS_SoberOutlineColor stays opaque, and the other outline styles fade in.
    if (info.Style == FS_SoberOutline)
        look.Face = WithAlpha(look.Face, 255 - Round(160 * look.Press));
    else if (info.Style != FS_SoberOutlineColor)
        FadeIn(look);
}

void ApplyStyle(TFrameLook& look, const TBtnFrameInfo& info) {
    if (IsOutlineFrameStyle(info.Style)) return StyleOutline(look, info);
    switch (info.Style) {
        case FS_SoberCombo:
        case FS_DistinctArrow: return StyleCombo(look);
        case FS_SoberDarkBottom: return StyleDarkBottom(look, info.BorderEx, look.Pressed());
        case FS_Pad2Color: return StyleDarkBottom(look, info.BorderEx, false);
        case FS_SoberFlat: return StyleFlat(look);
        case FS_Pad: return StylePad(look, info);
        case FS_Channel:
        case FS_ChannelPulse: return StyleChannel(look);
        case FS_DigiWheel:
        case FS_SoberSunken: return SetRimShades(look, 0, -20);
        case FS_ColorBtn: return SetRimShades(look, 0, 14.4f);
        case FS_SoberLight:
            Lighten(look, 10 * look.Luminance * look.Press);
            return SetRimShades(look, 0, 14.4f * (1 + look.Press / 2));
        case FS_SoberGlass:
            Lighten(look, 20 * look.Press);
            look.Rim += 0.1f - kSeamOverlap;
            return SetRimShades(look, 0, 14.4f);
        case FS_SoberLightFill: look.Face = ColorScaleAll(look.Face, kFullLevel + Round(128 * look.Press)); break;
        case FS_SoberPlain: Lighten(look, -8 * look.Luminance * look.Press); break;
        case FS_SoberPlainFadeIn: FadeIn(look); break;
        case FS_PanelTab: look.FaceContrast = look.Pressed() ? 60 : 43; break;
        case FS_TitleBar: look.Margin = 0; break;
        default: return StyleSober(look);
    }
    // Reached only by the cases that break, whose faces have no rim. A case that must keep its rim
    // has to return.
    look.Rim = 0;
}

TFrameOutline ContrastingOutline(const TFrameLook& look, const TBtnFrameInfo& info) {
    const TQuickBorderStyleEx border = info.BorderEx;
    const bool opaque = border.HasAny(bsxOpaque | bsxColor);
    const auto baseAndOther = [&](float rimShade) {
        const TColor rim = ColorAdd(look.Face, Round(rimShade));
        // bsxColor swaps the roles, so that the rim colour becomes the base and the background the
        // other. The halo takes its base from the same pair.
        return border.Has(bsxColor) ? std::pair(rim, info.BackColor) : std::pair(info.BackColor, rim);
    };
    const auto colorBeside = [&](float rimShade) {
        const auto [base, other] = baseAndOther(rimShade);
        return (opaque ? DarkenColor : DarkeningBlack)(base, other, look.BackContrast, look.FaceContrast);
    };

    TFrameOutline outline{.Color = colorBeside(look.RimShade), .HaloBase = baseAndOther(look.RimShade).first};
    if (opaque && border.Has(bsxGradient)) outline.TopColor = colorBeside(look.RimTopShade);

    const float line = info.Metrics->LineThickF();
    // These styles keep their drop while pressed; the others lose it.
    const bool staysRaised =
        info.Style == FS_SoberCombo || info.Style == FS_DistinctArrow || info.Style == FS_Pad2Color;
    if (border.Has(bsxDoubleOutline)) {
        outline.Width = 2 * line;
    } else if (border.HasAny(kDoubleBorderTraits) && (!look.Pressed() || staysRaised)) {
        // Drop and width add up to two lines. With a line of 2, bsxDoubleAlt gives 1.6 and 2.4,
        // and the other double borders 0.5 and 3.5.
        outline.Drop = (border.Has(bsxDoubleAlt) ? 0.8f : 0.25f) * line;
        outline.Width = 2 * line - outline.Drop;
    }
    return outline;
}

void ApplyBorder(TFrameLook& look, const TBtnFrameInfo& info) {
    if (info.BorderEx.IsEmpty()) {
        look.Margin = 0;
    } else if (info.BorderEx.HasAny(bsxRoom | bsxBlackFill)) {
        look.BlackFill = info.BorderEx.Has(bsxBlackFill);
    } else {
        look.Outline = ContrastingOutline(look, info);
        // Doubled even while pressed, when the drop may be gone, so the margin does not change
        // with the press.
        if (info.BorderEx.HasAny(kDoubleBorderTraits)) look.Margin *= 2;
    }
}

}  // namespace

float FaceLuminance(TColor color) {
    const auto [red, green, blue, alpha] = TFloatColor::FromPixel(color).Lanes;
    // The weights add up to 1, so a grey with lanes of 128 gives 1.925.
    return 3.85f * (0.299f * red + 0.587f * green + 0.114f * blue) / 256;
}

TFrameLook ComputeFrameLook(const TBtnFrameInfo& info) {
    TFrameLook look;
    // A negative level or NaN counts as 0, because the comparison fails for both.
    look.Press = info.DownLevel > 0 ? std::min(info.DownLevel, 1.0f) : 0;
    look.Face = Opaque(BaseFaceColor(info, look.Press));
    look.Luminance = FaceLuminance(look.Face);
    look.Margin = look.Rim = info.Metrics->LineThickF();
    ApplyStyle(look, info);

    // The border step would replace the pad's outline and the margins that the other styles here
    // have set.
    const bool hasOwnBorder = info.Style == FS_Pad || info.Style == FS_TitleBar || IsOutlineFrameStyle(info.Style);
    if (!hasOwnBorder) ApplyBorder(look, info);
    return look;
}
