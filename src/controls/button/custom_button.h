// The base of buttons, check boxes and combo boxes. The code lies in button_*.cpp, by topic. UI thread only.
#pragma once

#include <memory>
#include <optional>

#include "base/color_math.h"
#include "controls/button/button_options.h"
#include "controls/custom_selector.h"
#include "controls/popup_menus.h"
#include "graphics/frames/btn_frame.h"
#include "graphics/image_strip.h"

/// May move the point at which the menu opens, in the button's coordinates, and may fill or replace the menu.
using TBeforePopup = TMethod<void(TObject* sender, TPoint& point)>;

enum class TPopupWidth { Own, AtLeastButton };

/// The number of cells in a glyph strip.
using TNumGlyphs = int;

/// A frame, a cell of a glyph strip and a caption, with an animated effect between the normal and the pressed look.
/// It starts as a 32 × 32 toggle in the style `FS_Bitmap`.
class TCustomQuickBtn : public TCustomSelector {
public:
    static constexpr std::uint8_t kNoAccelKey = 255;
    /// Asks whether a button other than the right one opens its menu.
    static constexpr UINT kHasClickMenuMessage = WM_USER + 589;

    explicit TCustomQuickBtn(TComponent* owner);

    TBeforePopup BeforePopup;
    TOnVectorDigiGetText OnGetText;
    /// Raised after it has painted itself; the handler draws into `CanvasDIB()`.
    TNotifyEvent OnPaint;
    /// Raised in place of drawing the caption.
    TNotifyEvent OnPaintCaption;

    // State

    bool Down() const { return FDown; }
    virtual void SetDown(bool down);
    /// With `click`, a change is followed by `Click`.
    void SetDownEx(bool down, bool click);
    /// Leaves out the effect's animation, unless that is under way.
    void SetDownInstant(bool down);
    void SetValueEx(int value, bool notify) override { SetDownEx(value >= 1, notify); }
    /// Whether the mouse is over it, and nobody else has the capture.
    bool Hover() const { return FHover; }
    void SetHover(bool hover);

    // Options

    TTransBtnOptions Options() const { return FOptions; }
    void SetOptions(TTransBtnOptions options);
    void SetOption(TTransBtnOptions options, bool on) { SetOptions(FOptions.With(options, on)); }
    TTransBtnOptions2 Options2() const { return FOptions2; }
    void SetOptions2(TTransBtnOptions2 options) { FOptions2 = options; }
    bool StayDown() const { return FOptions2.Has(tbStayDown); }
    void SetStayDown(bool stayDown) { FOptions2.Set(tbStayDown, stayDown); }
    /// The look alone; it stays operable.
    void SetLooksActive(bool active) { SetOption(tbShowDisabled, !active); }
    /// A character that clicks it. While there is one, so does the caption's accelerator.
    std::uint8_t AccelKey() const { return FAccelKey; }
    void SetAccelKey(std::uint8_t key) { FAccelKey = key; }

    // Look

    TBtnFrameStyle Style() const { return FStyle; }
    void SetStyle(TBtnFrameStyle style);
    /// The second colour of some styles, and the highlighted caption of the transparent ones.
    TColor ExtraColor() const { return FExtraColor; }
    void SetExtraColor(TColor color) { Restyle(FExtraColor, color); }
    /// Pixels between frame, glyph and caption.
    int Spacing() const { return FSpacing; }
    void SetSpacing(int spacing) { Restyle(FSpacing, spacing); }
    TTextAlign TextAlign() const { return FTextAlign; }
    void SetTextAlign(TTextAlign align) { Restyle(FTextAlign, align); }
    TQuickBorderStyleEx BorderStyleEx() const { return FBorderStyleEx; }
    void SetBorderStyleEx(TQuickBorderStyleEx traits) { Restyle(FBorderStyleEx, traits); }
    TQuickBorderStyle BorderStyle() const { return BorderStyleFromEx(FBorderStyleEx); }
    /// Ignores `bsUnknown`.
    void SetBorderStyle(TQuickBorderStyle style);

    const TBtnCorners& Corners() const { return FCorners; }
    void SetCorners(const TBtnCorners& corners) { Restyle(FCorners, corners); }
    void SetCorner(TCornerIndex corner, TBtnCornerStyle style) { Restyle(FCorners[corner], style); }
    void SetAllCorners(TBtnCornerStyle style) { SetCorners({style, style, style, style}); }
    TBtnCornerStyle TopLeftCorner() const { return FCorners[ciTopLeft]; }
    void SetTopLeftCorner(TBtnCornerStyle style) { SetCorner(ciTopLeft, style); }
    TBtnCornerStyle TopRightCorner() const { return FCorners[ciTopRight]; }
    void SetTopRightCorner(TBtnCornerStyle style) { SetCorner(ciTopRight, style); }
    TBtnCornerStyle BottomRightCorner() const { return FCorners[ciBottomRight]; }
    void SetBottomRightCorner(TBtnCornerStyle style) { SetCorner(ciBottomRight, style); }
    TBtnCornerStyle BottomLeftCorner() const { return FCorners[ciBottomLeft]; }
    void SetBottomLeftCorner(TBtnCornerStyle style) { SetCorner(ciBottomLeft, style); }

    // The glyph. A button of a vector style drops it in `Loaded`.

    /// The strip that it shows: a borrowed one, or else its own, which is made on first use.
    TDIBmp& Glyph();
    /// Copies the picture into its own strip, and borrows no other from then on.
    void SetGlyph(TPersistent* source);
    void FreeGlyph();
    TNumGlyphs NumGlyphs() const;
    void SetNumGlyphs(TNumGlyphs count);
    /// Its first cell in the strip.
    int ILIndex() const { return FILIndex; }
    void SetILIndex(int index) { Restyle(FILIndex, index); }
    /// These two lend it their strip, the button from `Loaded` on. They turn null when they are freed.
    TDIBmpList* BmpList() const { return FBmpList; }
    void SetBmpList(TDIBmpList* list);
    TCustomQuickBtn* SourceButton() const { return FSourceButton; }
    void SetSourceButton(TCustomQuickBtn* button) { FSourceButton = button; }

    // The effect

    TFXType FXType() const { return FFXType; }
    void SetFXType(TFXType type);
    TFXWhen FXWhen() const { return FFXWhen; }
    void SetFXWhen(TFXWhen when) { FFXWhen = when; }
    TFXBlink FXBlink() const { return FFXBlink; }
    void SetFXBlink(TFXBlink blink) { FFXBlink = blink; }
    TFXSpeed FXAttack() const { return FFXAttack; }
    void SetFXAttack(TFXSpeed speed) { FFXAttack = std::clamp(speed, 1, kFXFull); }
    TFXSpeed FXRelease() const { return FFXRelease; }
    void SetFXRelease(TFXSpeed speed) { FFXRelease = std::clamp(speed, 1, kFXFull); }

    /// 0..kFXFull, and the same as 0..1.
    int FXPos() const { return FFXPos; }
    float FXLevel() const { return float(FFXPos) / kFXFull; }
    /// Whether the effect is on its way to the full level, or rests there.
    bool FXRising() const { return FFXRising; }
    /// A pulse goes to `target` and back, and a request for the other direction does not cut it short.
    void StartFX(bool target, bool pulse = false);
    void StartPulse(bool target) { StartFX(target, true); }
    /// Jumps to the end that it is heading for.
    void FinishFX();
    /// Makes the drop-down arrow bounce.
    void StartArrowFlash();
    void SetHighVisibility(THighVisibilityMode mode) override;

    // Its menu

    TPopupAlign PopupAlign() const { return FPopupAlign; }
    void SetPopupAlign(TPopupAlign align) { Restyle(FPopupAlign, align); }
    TMouseButton PopupButton() const { return FPopupButton; }
    void SetPopupButton(TMouseButton button) { FPopupButton = button; }
    /// Opens it at the cursor, or else as a left press would; when a menu is open, closes that instead.
    void ShowPopup(bool atCursor);
    /// Opens a menu against one of its sides, and looks pressed until that has closed. Null stands for its own
    /// `PopupMenu`, as it is after `BeforePopup`.
    void OpenPopupMenu(TPopupMenu* menu, TPopupAlign align, TPopupWidth width = TPopupWidth::Own);
    void PopupAt(TPopupMenu* menu, TPoint screenPoint, bool rightButtonTracks);
    TPopupMenu* GetPopupMenu() override { return FPopupAlign == Popup_Normal ? PopupMenu() : nullptr; }

    // Painting

    void Paint() override;
    /// Frames leave their corners free and glyphs may be translucent, so it hides nothing.
    TRect GetRect_Opacity() const override { return {}; }
    /// Where the glyph cell lies in a content rectangle.
    TRect GetGlyphRect(const TRectD& content) const;
    TBtnFrameInfo FillFrameInfo(const TRect& rect) const;

    // Input

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void DoTouch(int pointCount) override;
    void DoContextPopup(TPoint pos, bool& handled) override;

    void ChangeScale(int m, int d) override;

protected:
    void Loaded() override;
    void HandleMessage(TMessage& message) override;
    void UpdateHotRect() override;

    /// These draw into `CanvasDIB()`, which must exist.
    void PaintButton(TRect rect);
    virtual void PaintGlyph(const TRect& rect);
    /// How far the content is moved while it is down.
    TPoint PressOffset() const;
    bool LooksDisabled() const { return !Enabled() || FOptions.Has(tbShowDisabled); }

    /// The room for the glyph in pixels; a descendant that draws its own sets it.
    int FCellWidth = 0;
    int FCellHeight = 0;
    /// 0..1, lights the face of a pad and decays while the effect runs; for descendants to set.
    float FPressFlash = 0;

private:
    struct TDropArrow;

    template <class T>
    void Restyle(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }

    void UpdateQuickOptions();
    void ApplyDropDownDefaults();
    int BorderWidth() const;
    TColor FaceColor() const { return FFrameShades.Color; }
    TColor FontColor() const;
    bool HasTransparentStyle() const { return FStyle == FS_Transparent || FStyle == FS_VectorTransparent; }

    TDIBmp* FindGlyph() const;
    void GlyphChanged(TObject* sender);
    void LoadGlyph();
    TCustomQuickBtn* FindSourceRoot() const;
    void UpdateGlyphIndices();
    void ShrinkToGlyph();
    int CurrentCellOffset() const;

    void DownChanged();
    bool CanAnimate() const;
    bool FXTurnsAround() const;
    bool StepFX();
    void FXTick();

    bool OpensPopupWith(TMouseButton button) const;
    void BeginPress(TShiftState shift);
    void TrackPress(bool inside);
    void EndPress(TShiftState shift);
    void EnabledChanged();
    bool HandleAccelerator(const TMessage& message);
    bool FrameContains(TPoint point) const;

    TFrameSpan StraightEdge(TFrameAxis axis) const;
    void SquareCornersFor(TPopupAlign align);
    TPoint PopupAnchor(TPopupAlign align, TPopupAlignment menuAlignment) const;
    void RunMenu(TPopupMenu* menu, TPopupRequest request);
    TPopupColors PopupColors() const;

    TRectD PaintFrame(TRect rect);
    TColor CaptionColor() const;
    TDropArrow LayOutArrow(const TRectD& content) const;
    void PaintContentWithArrow(const TRectD& content, const TRect& glyphRect);
    double DrawCaptionBesideArrow(const TRectD& content, const TRect& glyphRect, TColor color, TDropArrow& arrow);
    void PaintArrow(const TDropArrow& arrow, TColor color, int effectPos);
    TRectD DrawCaption(const TRectD& content, const TRect& glyphRect, TColor color);
    TTextFlags CaptionFlags() const;
    TRectD CaptionRect(const TRectD& content, const TRect& glyphRect) const;
    bool CaptionIsHighlighted() const;

    TTransBtnOptions FOptions = tbHasDownGlyph | tbAutoSize;
    TTransBtnOptions2 FOptions2 = tbStayDown;
    std::uint8_t FAccelKey = kNoAccelKey;
    TPopupAlign FPopupAlign = Popup_Right;
    TMouseButton FPopupButton = mbRight;

    bool FDown = false;
    bool FHover = false;
    /// `Down` as it was when the press began; no value while there is no press.
    std::optional<bool> FPressState;

    TBtnFrameStyle FStyle = FS_Bitmap;
    TColor FExtraColor = 0;
    TColorShades FFrameShades;
    int FSpacing = 2;
    TTextAlign FTextAlign = ttaCenter;
    TQuickBorderStyleEx FBorderStyleEx = bsxDouble;
    TBtnCorners FCorners{};

    std::unique_ptr<TDIBmp> FOwnGlyph;
    TWatched<TDIBmpList> FBmpList;
    TWatched<TCustomQuickBtn> FSourceButton;
    /// The end of the chain of source buttons.
    TWatched<TCustomQuickBtn> FGlyphLender;
    int FILIndex = 0;
    /// From `ILIndex`; 0 when there is no such cell.
    int FDownGlyphIndex = 0;
    int FDisabledGlyphIndex = 0;
    int FOverGlyphIndex = 0;
    /// It has shrunk to its glyph, and still takes the mouse where it used to be.
    bool FHotRectFixed = false;

    TFXType FFXType = FX_None;
    TFXWhen FFXWhen = FX_OnPress;
    TFXBlink FFXBlink = FX_NoBlink;
    TFXSpeed FFXAttack = 85;
    TFXSpeed FFXRelease = 64;
    int FFXPos = 0;
    bool FFXRising = false;
    bool FFXPulse = false;
    float FArrowFlash = 0;  ///< decays from 1 to 0
};
