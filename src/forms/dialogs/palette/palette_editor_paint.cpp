// The pictures of the panels and of the mode buttons.
#include "base/font/glyph_codes.h"
#include "base/settings.h"
#include "base/translation/gettext.h"
#include "controls/button/quick_button.h"
#include "controls/label.h"
#include "controls/paint_box.h"
#include "controls/panel/vector_panel.h"
#include "forms/dialogs/palette/named_colors.h"
#include "forms/dialogs/palette/palette_editor.h"

namespace {

// TCellGrid::ForPalette still lays out this many entries in four columns. Beyond it the cells
// become narrower and carry only the check mark, so the two limits belong together.
constexpr int kMostEntriesWithCaptions = 64;
constexpr int kGlyphSize = 17;

/// Column by column.
constexpr TPixelColor kPresetGlyphColors[4][4] = {{0x000000, 0x0000C0, 0xC00000, 0xC000C0},
                                                  {0x00C000, 0x00C0C0, 0xC0C000, 0xC0C0C0},
                                                  {0x808080, 0x0000FF, 0xFF0000, 0xFF00FF},
                                                  {0x00FF00, 0x00FFFF, 0xFFFF00, 0xFFFFFF}};

/// For text on `background`; a weight above 1 softens it.
TPixelColor InkOn(TPixelColor background, float weight = 1.1f) {
    return Opaque(SwapRedBlue(ContrastColorMix(SwapRedBlue(background), SharedHighVisibility(), weight)));
}

void MakeGrey(TDIB& dib) {
    for (int y = 0; y < dib.Height(); ++y) {
        for (int x = 0; x < dib.Width(); ++x) dib.SetPixelRaw32(x, y, GreyOf(dib.GetPixel(x, y)));
    }
}

// The frame colour fills the whole picture first and stays visible as the lines between the cells.
// At scale 1 the line is 1 and the step 4, so the picture is 17 pixels square and column 0 covers
// pixels 1 to 3.
void DrawPresetGlyph(TDIB& glyph, const TDispMetrics& metrics) {
    const int line = metrics.ScaleInt(1);
    const int step = metrics.ScaleInt(4);
    glyph.Allocate(4 * step + line, 4 * step + line, 32);
    glyph.FillRectAlpha(glyph.GetBounds(), kPickerFrameColor);
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            glyph.FillRectAlpha({column * step + line, row * step + line, (column + 1) * step, (row + 1) * step},
                                Opaque(kPresetGlyphColors[column][row]));
        }
    }
}

// Dividing by the full width makes the first column exactly `from`, while the last stays one step
// short of `to`: from 0 to 255 over 100 pixels, column 99 gets 252. The channels are read, not
// `Color`, so they must be up to date.
void DrawRamp(TDIB& dib, const TRect& area, const TStoredColor& from, const TStoredColor& to) {
    for (int x = 0; x < area.Width(); ++x) {
        const auto level = [&](int first, int last) { return Trunc(first + double(last - first) * x / area.Width()); };
        dib.FillRectAlpha(TRect::FromSize(area.Left + x, area.Top, 1, area.Height()),
                          MakePixel(level(from.Red, to.Red), level(from.Green, to.Green), level(from.Blue, to.Blue)));
    }
}

}  // namespace

void TPaletteEditorForm::PrepareFonts() {
    const auto height = float(Metrics().ScaleInt(IsColorSelector() || IsGradient() ? 13 : 15));
    FCaptionFont.SetName(L"Arial");
    FCaptionFont.SetHeight(height);
    FCaptionFont.SetAspect(0.75f);
    // `height` is already scaled, so 18 counts device pixels; at scale 1 both sizes stay below it.
    // The spacing is computed from the weight and has to be set after it.
    FCaptionFont.SetWeight(height >= 18 ? 0.2f : 1.0f / 3);
    FCaptionFont.MaxXSpacing = FCaptionFont.Weight() + 0.75;
    FDigitFont.SetName(L"Arial");
    FDigitFont.SetHeight(0.75f * height);
    FMarkFont.SetName(L"P_QNGlyphs");
    FMarkFont.SetHeight(height);
}

// The mode buttons

void TPaletteEditorForm::BuildModeGlyphs() {
    // The panel's colour becomes part of the pictures, so they have to be built again when it or
    // the scale changes.
    const TPixelColor background = OpaquePixel(ColorPropertiesBox->Color());
    const int size = Metrics().ScaleInt(kGlyphSize);
    for (const bool isOn : {true, false}) {
        const auto glyphOf = [&](TPaletteEditorMode mode) -> TDIB& {
            return isOn ? FModeGlyphs[mode].On : FModeGlyphs[mode].Off;
        };
        // Only the disc heeds Grey. Its corners show the panel's background, which greying the
        // finished picture would turn grey too.
        THuePicker{.Metrics = Metrics(), .Mode = pemCircle, .Size = size + Metrics().ScaleInt(1), .Grey = !isOn}
            .DrawMap(glyphOf(pemCircle), background);
        THuePicker{.Metrics = Metrics(), .Mode = pemBox, .Size = size}.DrawMap(glyphOf(pemBox), background);
        DrawPresetGlyph(glyphOf(pemPresets), Metrics());
    }
    // The box and the preset glyph cover their whole picture, so no background is lost when every
    // pixel is greyed.
    MakeGrey(FModeGlyphs[pemBox].Off);
    MakeGrey(FModeGlyphs[pemPresets].Off);
}

// The sender must be a TQuickBtn whose tag is a TPaletteEditorMode, since the cast is unchecked
// and the tag is the index into FModeGlyphs.
void TPaletteEditorForm::CircleBtnPaintCaption(TObject* sender) {
    const auto& button = *static_cast<TQuickBtn*>(sender);
    const TModeGlyph& glyphs = FModeGlyphs[button.Tag()];
    const TDIB& glyph = button.Down() ? glyphs.On : glyphs.Off;
    const int inset = Metrics().ScaleInt(6);
    // The circle's picture is one scaled pixel taller than the box's. Starting that much higher
    // puts their lower edges level: at scale 1, 5 + 18 and 6 + 17 both end at 23.
    const int lift = button.Tag() == pemCircle ? Metrics().ScaleInt(1) : 0;
    glyph.CopyTo(*button.CanvasDIB(), inset, inset - lift, glyph.GetBounds());
}

// The pickers

void TPaletteEditorForm::BuildHueMap() { HuePicker().DrawMap(FHueMap, OpaquePixel(ColorPropertiesBox->Color())); }

// The marker goes onto the canvas and not into FHueMap, so a new hue or saturation needs only a
// repaint, not another BuildHueMap.
void TPaletteEditorForm::HuePanelPaint(TObject*) {
    TDIB& dib = *HuePanel->CanvasDIB();
    FHueMap.CopyTo(dib, 0, 0, FHueMap.GetBounds());
    HuePicker().DrawMarker(dib, FCurrent);
}

void TPaletteEditorForm::LuminancePanelPaint(TObject*) {
    LuminanceStrip().Draw(*LuminancePanel->CanvasDIB(), FCurrent, FSafeLock);
}

void TPaletteEditorForm::PresetsPanelPaint(TObject*) { PresetGrid().Draw(*PresetsPanel->CanvasDIB()); }

// The swatches

TRect TPaletteEditorForm::PaintSwatch(TDIB& dib, const TRect& cell, TPixelColor frame, TPixelColor color) const {
    // The returned rectangle lets a caller draw on the swatch without touching its frame.
    const TRect inside = cell.Inflated(-Metrics().ScaleInt(1));
    dib.FillRectAlpha(cell, frame);
    dib.FillRectAlpha(inside, Opaque(color));
    return inside;
}

void TPaletteEditorForm::ColorPanelPaint(TObject*) {
    TDIB& dib = *ColorPanel->CanvasDIB();
    const TPixelColor color = FCurrent.Color;
    const TRect inside = PaintSwatch(dib, ControlSizeRect(*ColorPanel), kPickerFrameColor, color);
    // Outside the presets the right half shows the colour after the safe limits, made anew from
    // hue, saturation and luminance, beside the exact one at the left. The ink is chosen for the
    // exact colour alone.
    if (FEditorMode != pemPresets) {
        dib.FillRectAlpha({inside.Center().X, inside.Top, inside.Right, inside.Bottom}, Opaque(FCurrent.SafeColor()));
    }
    dib.DrawText(HueLabel->QuickFont(), NearestColorName(color) + L"\r\r" + FormatHexColor(color),
                 inside.Inflated(-Metrics().ScaleInt(4), 0), tfCenter | tfMiddle | tfWordBreak, InkOn(color, 1));
}

void TPaletteEditorForm::HistoryPanelPaint(TObject*) {
    TDIB& dib = *HistoryPanel->CanvasDIB();
    const TCellGrid grid = HistoryGrid();
    for (int slot = 0; slot < grid.Count; ++slot) {
        const TPixelColor color = HistoryColor(slot);
        const TRect inside =
            PaintSwatch(dib, grid.CellRect(slot, Metrics().ScaleInt(kCellGap)), kPickerFrameColor, color);
        dib.DrawText(FDigitFont, std::to_wstring(slot),
                     inside.Inflated(-Metrics().ScaleInt(2), -Metrics().ScaleFloor()), tfRight | tfBottom,
                     InkOn(color));
    }
}

void TPaletteEditorForm::PalettePanelPaint(TObject*) {
    TDIB& dib = *PalettePanel->CanvasDIB();
    IsGradient() ? PaintGradient(dib) : PaintPaletteCells(dib);
}

void TPaletteEditorForm::PaintPaletteCells(TDIB& dib) const {
    const TCellGrid grid = PaletteGrid();
    const bool hasCaptions = PaletteCount() <= kMostEntriesWithCaptions;
    for (int index = 0; index < grid.Count; ++index) {
        const TPixelColor color = FPalette[index].Color;
        const TRect cell = grid.CellRect(index, Metrics().ScaleInt(kCellGap));
        PaintSwatch(dib, cell, kOpaqueAlpha, color);

        TRect room = cell.Inflated(-Metrics().ScaleInt(4), -Metrics().ScaleInt(2));
        // The mark is drawn before the caption because its left edge then limits the room, so a
        // long name ends in an ellipsis before it. Without captions it stands in the middle and
        // the room is not used again.
        if (index == FCurIndex) {
            const TTextFlags place = hasCaptions ? tfRight | tfBottom : tfCenter | tfMiddleGlyph;
            room.Right = dib.DrawText(FMarkFont, {kGlyphCheck}, room, place | tfExtent, InkOn(color)).Left;
        }
        if (!hasCaptions) continue;
        // EntryNames may be shorter than the palette or hold empty names; such entries show their
        // number, so entry 0 reads 1.
        const bool isNamed = index < std::ssize(EntryNames) && !EntryNames[index].empty();
        dib.DrawText(FCaptionFont, isNamed ? EntryNames[index] : std::to_wstring(index + 1), room,
                     tfNoPrefix | tfEndEllipsis, InkOn(color));
    }
}

void TPaletteEditorForm::PaintGradient(TDIB& dib) const {
    for (const int index : {0, 1}) {
        const TPixelColor color = FPalette[index].Color;
        const TRect cell = GradientCell(index);
        PaintSwatch(dib, cell, kOpaqueAlpha, color);
        dib.DrawText(FCaptionFont, gettext(index == 0 ? L"First" : L"Last"), cell, tfCenter | tfMiddle, InkOn(color));
        if (index != FCurIndex) continue;
        dib.DrawText(FMarkFont, {kGlyphCheck}, cell.Inflated(-Metrics().ScaleInt(4)), tfRight | tfBottom, InkOn(color));
    }
    const int gap = Metrics().ScaleInt(8);
    const TRect preview{GradientCell(0).Right + gap, 0, GradientCell(1).Left - gap, PalettePanel->Height()};
    // PaintSwatch runs first, as an argument, and hands DrawRamp the inside of the frame. The ramp
    // then covers its colour 0 completely.
    DrawRamp(dib, PaintSwatch(dib, preview, kOpaqueAlpha, 0), FPalette[0], FPalette[1]);
}
