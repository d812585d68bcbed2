// What the editor draws itself: its background, and the cells of its two selectors.
#include "base/color_math.h"
#include "base/font/glyph_codes.h"
#include "base/translation/gettext.h"
#include "graphics/dib.h"
#include "velvet_swirl/editor_form.h"

namespace {

/// The text under a control. Lengths are design pixels.
struct TControlCaption {
    TChorusParam Param;
    const wchar_t* Text;
    TPoint Offset{};
    /// How far it may reach past the control on either side.
    int Overhang = 8;
};

constexpr TControlCaption kCaptions[] = {
    {cpTime1, L"1"},
    {cpTime1, L"TIME", {19, 0}},
    {cpTime2, L"2"},
    {cpFeedback, L"FEEDBACK"},
    {cpHighPass, L"H.PASS"},
    {cpStartPhase, L"START PHASE"},
    {cpStereoPhase, L"L/R PHASE"},
    {cpWave, L"TYPE", {0, 5}},
    {cpSync, L"TEMPO SYNC", {}, 18},
    {cpSpeed, L"SPEED"},
    {cpHiss, L"NOISE"},
    {cpGain, L"GAIN"},
    {cpMix, L"MIX"},
};
constexpr int kCaptionDrop = 16;
constexpr TColor kCaptionColor = 0xB9BFC3;

// A mode's lamp lies midway between these two, from the top of its cell.
constexpr int kLampRowTop = 15, kLampRowBottom = 30;
constexpr int kLampSize = 12;

// The wave switch, in slot sizes.
constexpr float kWaveIndent = 1.25f, kWaveMiddle = 0.6f;
constexpr float kKnobRadius = 0.375f, kKnobRimRadius = 1.0f / 3;
/// In pixels at 96 PPI, beyond the indent.
constexpr int kWaveGlyphGap = 3;
/// The knob is a good deal lighter than the glyphs, and lets a little of the switch through.
constexpr int kKnobLightening = 170;
constexpr float kKnobOpacity = 0.9f;

void DrawSwitchKnob(TDIB& dib, TPointF center, float slotSize, TColor color) {
    constexpr TArcPattern kTurnedMetal{.Segments = 2, .Angle = 0.6f, .Bias = 0.6f};
    constexpr TPixelColor kRimColor = 0xFF555555;
    const float radius = kKnobRadius * slotSize;
    dib.FillArcAA(center.X, center.Y, 0, radius, OpaquePixel(ColorAdd(color, kKnobLightening)), kKnobOpacity,
                  kTurnedMetal);
    dib.FillRingAA(center.X, center.Y, kKnobRimRadius * slotSize, radius, kRimColor);
}

}  // namespace

void TChorusEditorForm::BuildBackground() {
    const TDispMetrics& metrics = SynthPanel->Metrics();
    FFaceplate.emplace(TSize{SynthPanel->Width(), SynthPanel->Height()}, metrics);

    for (const auto& [param, text, offset, overhang] : kCaptions) {
        TRect place = ParamControls[param]->BoundsRect().Inflated(metrics.ScaleInt(overhang), 0);
        place = place.Moved(metrics.ScaleInt(offset.X), metrics.ScaleInt(offset.Y + kCaptionDrop));
        const TQuickFont& font = ParamControls[param == cpSync ? cpSync : cpMonoInput]->QuickFont();
        FFaceplate->DrawControlCaption(font, gettext(text), place, kCaptionColor);
    }
}

void TChorusEditorForm::SynthPanelPaint(TObject*) {
    TDIB* dib = SynthPanel->CanvasDIB();
    if (dib && FFaceplate) FFaceplate->PaintTo(*dib, Mode() != cmCustom);
}

void TChorusEditorForm::ModeSelectPaintCell(TObject*, int cell, float, const TRect& rect) {
    TDIB* dib = ModeSelect->CanvasDIB();
    if (!dib) return;
    const TDispMetrics& metrics = ModeSelect->Metrics();

    const float x = ToRectF(rect).Center().X;
    const float y = rect.Top + (metrics.ScaleInt(kLampRowTop) + metrics.ScaleInt(kLampRowBottom)) / 2.0f;
    const TRectF lamp = TRectF{x, y, x, y}.Inflated(Round(metrics.ScaleF(kLampSize)) / 2.0f);
    DrawLed(*dib, kLamp, lamp, IsPlaying(cell) ? FModeFadeLevel / kFullyLit : 0, metrics.Scale());

    const TQuickFont& font = ModeSelect->QuickFont();
    dib->DrawText(font, gettext(ModeSelect->Hints()[cell]), rect.Moved(0, metrics.ScaleFloor()), tfCenter,
                  OpaquePixel(font.Color()));
}

void TChorusEditorForm::LFOWaveFormSelectorPaintCell(TObject*, int cell, float cellValue, const TRect& rect) {
    TSwitchSelector& wave = *LFOWaveFormSelector;
    TDIB* dib = wave.CanvasDIB();
    if (!dib) return;
    const TQuickFont& font = wave.QuickFont();
    const float slotSize = float(wave.SlotSize());

    dib->DrawTextAt(font, {cell == 0 ? kGlyphTriangleWave : kGlyphSineWave},
                    kWaveIndent * slotSize + kWaveGlyphGap * wave.Metrics().ScaleFloor(),
                    rect.Top + kWaveMiddle * rect.Height(), tfLeft | tfMiddle, OpaquePixel(font.Color()));
    if (cellValue > 0) DrawSwitchKnob(*dib, wave.KnobCenter(rect), slotSize, font.Color());
}
