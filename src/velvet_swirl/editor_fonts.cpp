/*
 * Each function styles the font it is handed in place, and only the section font scales its own
 * lengths. The title font checks that its face is there, and falls back to another if not.
 */
#include "velvet_swirl/editor_fonts.h"

#include "base/display_metrics.h"
#include "base/file_tools.h"
#include "base/font/quick_font.h"

void SetCaptionFont(TQuickFont& font) {
    font.SetName(L"Arial");
    font.SetHeight(9);
    font.SetAspect(0.7f);
    font.SetWeight(0.65f);
}

void SetModeFont(TQuickFont& font) {
    font.SetName(L"Arial");
    font.SetHeight(11);
}

void SetWaveFont(TQuickFont& font) {
    font.SetName(L"P_QNGlyphs");
    font.SetHeight(14);
    // Its outlines were drawn for the pixel grid.
    font.SetFilter(QFF_Sharper);
    font.SetHinting(QFH_Internal);
}

void SetTitleFont(TQuickFont& font) {
    font.SetName(L"Antaris.ttf");
    font.XSpacing = 0.64;
    font.SetHeight(25);
    font.SetWeight(0.7f);
    // Asks about the file of the name just set, so the name has to come first. When it is missing,
    // spacing goes from 0.64 to 3 and height from 25 to 24.
    if (FileExistsQuiet(font.FileName())) return;

    // Drawn wide, so that it too runs from the stripes to the corner.
    font.SetName(L"OpenSans-Regular");
    font.XSpacing = 3;
    font.SetAspect(1.3f);
    font.SetHeight(24);
    font.SetWeightAspect(0.7f);
}

void SetSectionFont(TQuickFont& font, const TDispMetrics& metrics) {
    font.SetName(L"OpenSans-CondLight");
    font.XSpacing = metrics.ScaleF(1.05f);
    // Only the two lengths go through the metrics; aspect and weight are the same at any scale.
    font.SetHeight(float(metrics.ScaleInt(11)));
    font.SetAspect(1.4f);
    font.SetWeight(0.65f);
}
