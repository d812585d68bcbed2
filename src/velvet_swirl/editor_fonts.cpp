#include "velvet_swirl/editor_fonts.h"

#include "base/font/glyph_codes.h"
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
}

void SetTitleFont(TQuickFont& font) {
    font.SetName(L"Antaris.ttf");
    font.XSpacing = 0.64;
    font.SetHeight(25);
    font.SetWeight(0.7f);
}

void SetSectionFont(TQuickFont& font, int height) {
    font.SetName(L"OpenSans-CondLight");
    font.XSpacing = 1.05;
    font.SetHeight(float(height));
    font.SetAspect(1.4f);
    font.SetWeight(0.65f);
}
