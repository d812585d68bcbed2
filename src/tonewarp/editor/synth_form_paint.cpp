// What the editor draws itself: its background, and the controls that have no image of their own.
#include <cstdlib>

#include "base/translation/gettext.h"
#include "tonewarp/editor/synth_form.h"
#include "tonewarp/test_plug.h"

namespace {

// Lengths are pixels at 96 PPI, unless they are shares of something.

constexpr TRect kBody{35, 5, 742, 275};
// From the left: the pad with its two sliders, the controls of the current face, the delay and the
// mix. Gaps of 5 pixels let the body show between them. The numbers are fixed, so they have to
// follow when controls are moved in the layout.
constexpr TRect kSections[] = {{43, 11, 421, 269}, {426, 11, 544, 269}, {549, 11, 669, 269}, {674, 11, 735, 269}};
constexpr int kSectionRadius = 6, kTabRadius = 3;
constexpr TRoundCorners kLeftCorners = roundTopLeft | roundBottomLeft, kRightCorners = roundTopRight | roundBottomRight;

constexpr TSize kMenuTabSize{14, 23};
constexpr TPixelColor kMenuTabRim = 0xFF2D363A;
constexpr int kDelayTabAbove = 2, kDelayTabBeyond = 4;

constexpr int kTypeTabIndent = 2, kTypeTabMargin = 6;
constexpr TPixelColor kTypeText = 0xFFB4C1C4, kSelectedTypeText = 0xFFE8F5F8;

// The delay mode's switch, in heights of a row.
constexpr float kTrackRadius = 0.5f, kTrackInsideRadius = 0.43f;
// With rows of 15 pixels the knob's radius is 5.25 and its core's 4.5.
constexpr float kKnobRadius = 0.35f, kKnobCoreRadius = 0.3f;
constexpr float kEndKnobInset = 0.07f, kModeCaptionIndent = 1.4f;
constexpr float kKnobRimOpacity = 0.8f;
constexpr TPixelColor kTrackRim = 0xFF444A51, kTrackFill = 0xFF292E30, kKnobFill = 0xFFB9BFC3, kModeText = 0xFF959EA6;

constexpr int kSyncRadius = 2;
constexpr TColor kSyncOffColor = 0xFF4B4841;
constexpr int kSyncFillDarkening = -8, kSyncFrameLightening = 12;
constexpr TPixelColor kSyncOffText = 0xFFA0ADB4, kSyncOnText = 0xFF292929;

// Scales the edges and not the sizes, so that edges which coincide at 96 PPI still do after
// rounding.
TRect Scaled(const TRect& rect, const TDispMetrics& metrics) {
    return {metrics.ScaleInt(rect.Left), metrics.ScaleInt(rect.Top), metrics.ScaleInt(rect.Right),
            metrics.ScaleInt(rect.Bottom)};
}

}  // namespace

// Paints the wallpaper from the outside in, each layer over the last. The tabs are taken from the
// bounds of the pad, the delay caption and the sync box, so these must exist and have their final
// size first, and a change of scale calls for a new background.
void TSynthEditorForm::BuildBackground() {
    const TDispMetrics& metrics = SynthPanel->Metrics();
    TDIB& paper = SynthPanel->WallPaper();
    paper.Allocate(SynthPanel->Width(), SynthPanel->Height(), 32);
    paper.FillRectAlpha(paper.GetBounds(), kFrameFill);

    const int radius = metrics.ScaleInt(kSectionRadius);
    paper.FillRoundRectAlpha(Scaled(kBody, metrics), radius, kBodyFill);
    for (const TRect& section : kSections) paper.FillRoundRectAlpha(Scaled(section, metrics), radius, kSectionFill);

    // Takes a rectangle in real pixels. Only the right corners are round, so the straight left
    // side joins what the tab grows from.
    const auto fillTab = [&](const TRect& rect, TPixelColor color) {
        paper.FillRoundRectAlpha(rect, metrics.ScaleInt(kTabRadius), color, kFullLevel, kRightCorners);
    };
    const int line = metrics.ScaleFloor();
    const TRect pad = FModVisual->BoundsRect();
    const TRect menuTab{pad.Right + line, pad.Bottom - metrics.ScaleInt(kMenuTabSize.Height),
                        pad.Right + metrics.ScaleInt(kMenuTabSize.Width), pad.Bottom - line};
    // The rim is a full tab with a smaller one painted over it. The inner one keeps the left edge,
    // so the rim stays open towards the pad. At 96 PPI with a line of 1, the outer runs from 300
    // to 313 across and the inner from 300 to 312.
    fillTab(menuTab, kMenuTabRim);
    fillTab({menuTab.Left, menuTab.Top + line, menuTab.Right - line, menuTab.Bottom - line}, kBodyFill);

    const TRect caption = FDelayLabel->BoundsRect();
    // Starts one line left of the section, in the gap that has the body's colour, so that the tab
    // and the gap merge.
    fillTab({caption.Left - line, caption.Top - metrics.ScaleInt(kDelayTabAbove),
             FTempoSyncCheckBox->BoundsRect().Right + metrics.ScaleInt(kDelayTabBeyond), caption.Bottom},
            kBodyFill);
}

void TSynthEditorForm::ModVisualPaintTopLayer(TObject*) {
    if (!FSpectrumEnabled || !Plugin) return;
    TDIB& dib = *FModVisual->CanvasDIB();
    if (Plugin->Asleep() && AsleepPulseAllowed()) {
        const TColor dim = FColourSpectrum ? Face().DimAccent : kDimGrey;
        // Insets a quarter of the width on each side: a pad of 256 pixels leaves a glowing square
        // of 128. The level falls to 0 in the middle of the phases and rises again towards both
        // ends.
        dib.FillRectAlpha(ControlSizeRect(*FModVisual).Inflated(-FModVisual->Width() / 4), SwapRedBlue(Opaque(dim)),
                          std::abs(kLastAsleepPhase / 2 - FAsleepPhase));
    } else {
        FSpectrum->Paint(dib);
    }
}

// The selected cell has the body's colour, and so is a tab of it.
void TSynthEditorForm::PluginTypeSelectPaintCell(TObject*, int cell, float highlight, const TRect& rect) {
    TDIB* dib = FPluginTypeSelect->CanvasDIB();
    if (!dib) return;
    const TDispMetrics& metrics = FPluginTypeSelect->Metrics();
    // Rounding leaves just two looks, so a half-lit cell is drawn as either selected or not,
    // without a blend.
    const bool selected = Round(highlight) == 1;

    // The tab keeps its right edge at the selector's, 5 + 30 = 35, where the body begins. An inset
    // there would part the two.
    TRect tab = rect.Inflated(0, -metrics.ScaleInt(kTypeTabMargin));
    tab.Left += metrics.ScaleInt(kTypeTabIndent);
    dib->FillRoundRectAlpha(tab, metrics.ScaleInt(kSectionRadius), selected ? kBodyFill : kFrameFill, kFullLevel,
                            kLeftCorners);
    dib->DrawTextVertical(FPluginTypeSelect->QuickFont(), gettext(kFaces[cell].Name), tab, tfCenter | tfMiddleCaps,
                          selected ? kSelectedTypeText : kTypeText, kFullTextOpacity);
}

void TSynthEditorForm::DelayModeSelectPaint(TObject*) {
    TDIB* dib = FDelayModeSelect->CanvasDIB();
    if (!dib) return;
    const float row = FDelayModeSelect->CellSize().Height;
    // The centres of the first and last rows, counted so that a pixel's centre is a whole number.
    // Four rows of 15 give x = top = 7 and bottom = 60 - 1 - 7 = 52.
    const float x = (row - 1) / 2, top = x, bottom = row * FDelayModeSelect->NumRows() - 1 - x;

    // A pill made of a rectangle and two discs, which are rings with an inner radius of 0. The
    // rectangle starts with no width and is inflated to both sides; the shift by 0.5 turns pixel
    // centres into edge coordinates.
    const auto fillTrack = [&](float radius, TPixelColor color) {
        dib->FillRectF(TRectF{x, top, x, bottom}.Moved(0.5f, 0.5f).Inflated(radius - 0.5f, 0), color);
        for (const float y : {top, bottom}) dib->FillRingAA(x, y, 0, radius, color);
    };
    // The smaller fill over the larger one leaves a rim of 0.07 rows, about one pixel in a row of
    // 15.
    fillTrack(kTrackRadius * row, kTrackRim);
    fillTrack(kTrackInsideRadius * row, kTrackFill);
}

void TSynthEditorForm::DelayModeSelectPaintCell(TObject*, int cell, float highlight, const TRect& rect) {
    TDIB* dib = FDelayModeSelect->CanvasDIB();
    if (!dib) return;
    const float row = rect.Height(), middle = rect.Top + row / 2;
    dib->DrawTextAt(FDelayModeSelect->QuickFont(), gettext(kDelayModeNames[cell]), Round(kModeCaptionIndent * row),
                    middle, tfLeft | tfMiddleCaps, kModeText, kFullTextOpacity);
    if (Round(highlight) == 0) return;

    // 1 for the first cell, -1 for the last and 0 between, which moves the knob off the track's
    // round ends by the width of its rim. In a first row of 15, y is 7.5 - 0.5 + 1.05 = 8.05.
    const int inwards = (cell == FDelayModeSelect->Min()) - (cell == FDelayModeSelect->Max());
    const float x = (row - 1) / 2, y = middle - 0.5f + inwards * kEndKnobInset * row;
    dib->FillRingAA(x, y, 0, kKnobRadius * row, kKnobFill, kKnobRimOpacity);
    dib->FillRingAA(x, y, 0, kKnobCoreRadius * row, kKnobFill);
}

void TSynthEditorForm::TempoSyncCheckBoxPaint(TObject*) {
    TQuickBtn& button = *FTempoSyncCheckBox;
    TDIB* dib = button.CanvasDIB();
    if (!dib) return;
    const TRect box = ControlSizeRect(button);
    const int radius = button.Metrics().ScaleInt(kSyncRadius);
    // Both colours are TColor, so they are blended first and only the result is swapped for the
    // bitmap.
    const TPixelColor color =
        SwapRedBlue(ColorBlend(Face().Accent, kSyncOffColor, Round(kFullLevel * button.FXLevel())));

    dib->FillRoundRectAlpha(box, radius, ColorAdd(color, kSyncFillDarkening));
    dib->FrameRoundRectAlpha(box, radius, button.Metrics().LineThin(), ColorAdd(color, kSyncFrameLightening));
    // The letter changes with the button's state at once while the box follows FXLevel, so the two
    // may differ during a fade.
    dib->DrawText(button.QuickFont(), L"T", box, tfCenter | tfMiddleCaps, button.Down() ? kSyncOnText : kSyncOffText,
                  kFullTextOpacity);
}
