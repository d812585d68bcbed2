// The modal colour dialog. The code lies in palette_editor*.cpp, by topic. UI thread only.
#pragma once

#include <array>
#include <vector>

#include "forms/dialogs/palette/pickers.h"
#include "forms/window/dialog_form.h"
#include "graphics/image_strip.h"
#include "platform/core/string_list.h"

class TFavSaveDialog;
class TMenuItem;
class TQuickBtn;
class TQuickLabel;
class TQuickPopupMenu;
class TQuickPaintBox;
class TVectorDigiWheel;
class TVectorPanel;

/// With neither, it edits a whole palette.
enum TPaletteEditorOption : std::uint16_t { peColorSelector = 1 << 5, peGradient = 1 << 9 };
FLAG_SET(TPaletteEditorOptions, TPaletteEditorOption);

// How the user left the dialog; kept while the library is loaded.
inline TPaletteEditorMode PaletteEditorMode = pemCircle;
inline bool PaletteSafeLock = true;
inline bool PaletteSnap = true;

/// Edits one colour, the two ends of a gradient, or a palette. Make one, set what is to be edited, call `Execute` once
/// and read the same members back. Colours go in and out as colour values, and come out opaque.
class TPaletteEditorForm : public TMVBaseVectorForm {
public:
    /// As the X of `PopupPos`: in the middle of the monitor.
    static constexpr int kCentered = -1;

    using TMVBaseVectorForm::TMVBaseVectorForm;

    TPaletteEditorOptions EditOptions;
    /// The one colour. Of a palette: going in, the colour whose entry is selected; coming out, the selected entry's.
    TColor EditColor = 0;
    TColor GradColor1 = 0;
    TColor GradColor2 = 0;
    /// The palette, a line for each entry; see `FormatPaletteLine`.
    TStringList PaletteStrings;
    /// For each entry of a palette; both may be shorter than it.
    std::vector<TColor> DefaultColors;
    std::vector<std::wstring> EntryNames;
    TPoint PopupPos{kCentered, kCentered};

    /// Answers whether the user accepted; then the colours also join the recent ones. An empty palette is not shown.
    bool Execute();

    TVectorPanel* PaletteBox = nullptr;
    TQuickPaintBox* PalettePanel = nullptr;
    TQuickBtn *CopyToLastBtn = nullptr, *ExchangeBtn = nullptr, *CopyToFirstBtn = nullptr;

    TVectorPanel* ColorPropertiesBox = nullptr;
    TQuickBtn *CircleBtn = nullptr, *BoxBtn = nullptr, *PresetBtn = nullptr;
    TQuickBtn *SnapBtn = nullptr, *SafeLockBtn = nullptr;
    TQuickPaintBox *HuePanel = nullptr, *LuminancePanel = nullptr, *PresetsPanel = nullptr;
    TQuickPaintBox *HistoryPanel = nullptr, *ColorPanel = nullptr;
    TQuickBtn *RandomiseBtn = nullptr, *TypeInBtn = nullptr, *DefaultBtn = nullptr;
    /// Hidden, and without a deed.
    TQuickBtn* DropperBtn = nullptr;
    TQuickLabel* HueLabel = nullptr;
    TVectorDigiWheel *HueSelector = nullptr, *SaturationSelector = nullptr, *LuminanceSelector = nullptr;
    TVectorDigiWheel *RedSelector = nullptr, *GreenSelector = nullptr, *BlueSelector = nullptr;

    TSysBtn *ResetBtn = nullptr, *ResetAllBtn = nullptr, *OkBtn = nullptr;
    /// Hidden, and without a deed; the accept button takes its place.
    TSysBtn* ApplyBtn = nullptr;
    /// The editor modes and the safe lock once more. It belongs to no control, so nothing opens it by itself.
    TQuickPopupMenu* OptionsPopup = nullptr;
    /// Kept ready for palettes that are saved; the editor itself never opens it.
    TFavSaveDialog* SaveDialog = nullptr;

protected:
    void AfterConstruction() override;
    void Describe() override;

private:
    /// The tags of the wheels, and of the gradient's buttons.
    enum TWheelTag { wtHue, wtSaturation, wtLuminance, wtRed, wtGreen, wtBlue };
    enum TGradientTag { gtCopyToLast, gtCopyToFirst, gtExchange };
    enum class TDragTarget { None, Luminance, Hue, Presets };

    static constexpr const wchar_t* kWheelNames[] = {L"Hue", L"Saturation", L"Luminance", L"Red", L"Green", L"Blue"};
    /// Design pixels between two swatches.
    static constexpr int kCellGap = 2;
    static constexpr int kMaxHue = kDegreesPerTurn - 1;
    /// The hue, in degrees, at the hue wheel's greatest value: the wheel counts hues down from there.
    static constexpr int kHueAtTop = 240;
    /// Of the wheels for saturation and luminance.
    static constexpr int kMaxShade = 240;

    bool IsColorSelector() const { return EditOptions.Has(peColorSelector); }
    bool IsGradient() const { return !IsColorSelector() && EditOptions.Has(peGradient); }
    int PaletteCount() const { return int(FPalette.size()); }

    void FormCreate(TObject* sender);
    /// Lays the dialog out for its mode and places it.
    void FormShow(TObject* sender);
    void FormKeyDown(TObject* sender, WORD& key, TShiftState shift);

    // Description and layout

    void DescribePaletteBox();
    void DescribeModeButtons();
    void DescribePickers();
    void DescribeTools();
    void DescribeWheels();
    void DescribeBottomRow();
    void DescribeOptionsPopup();
    TVectorPanel* AddBox(const std::wstring& name, const TPlace& place);
    TQuickPaintBox* AddPanel(const std::wstring& name, TWinControl& box, const TPlace& place, const std::wstring& hint,
                             TNotifyEvent onPaint);
    TQuickBtn* AddTool(const std::wstring& name, TWinControl& box, const TPlace& place, const std::wstring& caption,
                       const std::wstring& hint, TNotifyEvent onClick);
    TVectorDigiWheel* AddWheel(TWheelTag tag, int max);
    void ArrangeForMode();
    void ArrangeColorSelector();
    void ArrangeGradient();
    void PlaceOnScreen();

    // The entries

    void LoadEntries();
    void ReturnEntries();
    void WritePaletteStrings();
    void SelectEntry(int index);
    void UpdateControls();

    // Changing the current one

    void SnapHueSat();
    void Constrain();
    void Commit(TPixelColor color);
    void CommitFromHLS();
    void CommitPickedColor(TPixelColor color);
    void SetSafeLock(bool lock);
    void SetEditorMode(TPaletteEditorMode mode);
    TPixelColor DefaultEntryColor() const;

    // Buttons and wheels

    void CircleBtnClick(TObject* sender);
    void ModeCircleClick(TObject* sender);
    void SnapBtnClick(TObject* sender);
    void ModeSafeColoursClick(TObject* sender);
    void RandomiseBtnClick(TObject* sender);
    void TypeInBtnClick(TObject* sender);
    void DefaultBtnClick(TObject* sender);
    void CopyToLastBtnClick(TObject* sender);
    void ResetBtnClick(TObject* sender);
    void ResetAllBtnClick(TObject* sender);
    void HueSelectorChange(TObject* sender);
    void HueSelectorMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);

    // The panels under the mouse

    THuePicker HuePicker() const;
    TLuminanceStrip LuminanceStrip() const;
    TPresetGrid PresetGrid() const;
    TCellGrid HistoryGrid() const;
    TCellGrid PaletteGrid() const;
    TRect GradientCell(int index) const;
    int PaletteCellAt(TPoint point) const;
    int HistoryCellAt(TPoint point) const;
    static TPixelColor HistoryColor(int slot);

    void HuePanelMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void HuePanelMouseMove(TObject* sender, TShiftState shift, int x, int y);
    void LuminancePanelMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void LuminancePanelMouseMove(TObject* sender, TShiftState shift, int x, int y);
    void PresetsPanelMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void PresetsPanelMouseMove(TObject* sender, TShiftState shift, int x, int y);
    void HuePanelMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void LuminancePanelMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void PresetsPanelMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void HistoryPanelMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void HistoryPanelMouseMove(TObject* sender, TShiftState shift, int x, int y);
    void PalettePanelMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void PalettePanelMouseMove(TObject* sender, TShiftState shift, int x, int y);
    void ColorPanelMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void ColorPanelDblClick(TObject* sender);

    // Painting

    void PrepareFonts();
    void BuildHueMap();
    void BuildModeGlyphs();
    void CircleBtnPaintCaption(TObject* sender);
    void HuePanelPaint(TObject* sender);
    void LuminancePanelPaint(TObject* sender);
    void PresetsPanelPaint(TObject* sender);
    void ColorPanelPaint(TObject* sender);
    void HistoryPanelPaint(TObject* sender);
    void PalettePanelPaint(TObject* sender);
    void PaintPaletteCells(TDIB& dib) const;
    void PaintGradient(TDIB& dib) const;
    /// Answers what is inside the frame.
    TRect PaintSwatch(TDIB& dib, const TRect& cell, TPixelColor frame, TPixelColor color) const;

    std::vector<TStoredColor> FPalette;
    /// What the reset buttons bring back.
    std::vector<TStoredColor> FInitialPalette;
    int FCurIndex = 0;
    /// The current entry as the controls show it.
    TStoredColor FCurrent;

    TPaletteEditorMode FEditorMode = pemCircle;
    bool FSafeLock = false;
    TDragTarget FDragKind = TDragTarget::None;

    struct TModeGlyph {
        TDIBmp On, Off;
    };
    std::array<TModeGlyph, 3> FModeGlyphs;
    TDIBmp FHueMap;
    TMenuItem* FSafeLockItem = nullptr;
    TQuickFont FCaptionFont, FDigitFont, FMarkFont;
};
