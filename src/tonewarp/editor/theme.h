// The editor's colours, and the two faces that it has for the two effect types.
#pragma once

#include <array>

#include "abi/color.h"
#include "graphics/pixel_color.h"

/// The spectrum's colours run through so many anchors, from silence to full level.
inline constexpr int kPaletteAnchorCount = 5;

struct TFace {
    const wchar_t* Name;
    /// Of the slider beside the pitch, which is also the pad's X axis.
    const wchar_t* XAxisCaption;
    TColor Accent;
    /// The glow of the pulse that stands for the spectrum while the output is silent.
    TColor DimAccent;
    /// In 256ths of the colour wheel, counted from blue towards green.
    std::array<int, kPaletteAnchorCount> SpectrumHues;
};

/// By `TEffectType`.
inline constexpr TFace kFaces[] = {
    {L"VOICE", L"FORMANT", 0xC8A242, 0x323F46, {22, 34, 35, 45, 45}},
    {L"MUSIC", L"DURATION", 0x50AA6E, 0x353F3C, {27, 93, 78, 142, 72}},
};

/// Takes the place of `DimAccent` while the spectrum is monochrome.
inline constexpr TColor kDimGrey = 0x41464A;

// The surfaces, from the outside in.
inline constexpr TPixelColor kFrameFill = 0xFF323E44;
inline constexpr TPixelColor kBodyFill = 0xFF242D31;
inline constexpr TPixelColor kSectionFill = 0xFF2A3337;
