// How the editor's controls look, wherever they stand. Sizes are pixels at 96 PPI.
#pragma once

#include <span>
#include <string_view>

#include "controls/cells/cell_selector.h"
#include "controls/knob/vector_wheel.h"
#include "controls/slider/vector_slider.h"

struct TTextLook {
    float Height;
    TColor Color;
    /// The light face needs some in small sizes, and dark on bright.
    float Weight;
    float Spacing;
};
inline constexpr TTextLook kTitleText{22, 0xA39A8B, 0.3f, 0.6f};
inline constexpr TTextLook kValueText{14, 0x292929, 0.6f, 0.4f};
inline constexpr TTextLook kCaptionText{11, 0xB4ADA0, 0.3f, 0.5f};
inline constexpr TTextLook kComboText{10, 0xB4ADA0, 0.3f, 0.5f};
inline constexpr TTextLook kTypeText{14, 0xB4ADA0, 0.3f, 1};

/// In the editor's typeface, whose height scales with the control.
void SetTextLook(TQuickGraphicControl& control, const TTextLook& look);
void AddLines(TStringList& list, std::span<const std::wstring_view> lines);

/// All but the colours of the effect type, the speed and the range.
void StyleSlider(TVectorSlider& slider);
void StyleKnob(TVectorWheel& knob);
/// It fills from the middle, and rests on every semitone.
void MakeSemitoneSlider(TVectorSlider& slider);
/// A column of cells through which the mouse may slide.
void MakeCellColumn(TPaintBoxSelector& selector, std::span<const std::wstring_view> hints);
