// The container panel. The code lies in panel_*.cpp, by topic. UI thread only.
#pragma once

#include <array>
#include <optional>

#include "controls/form_commands.h"
#include "controls/panel/panel_options.h"
#include "controls/scroller/num_bar.h"
#include "platform/ui/system_colors.h"

/// A panel's own scroll bar.
class TQuickScrollBoxScroller final : public TNumBar {
public:
    explicit TQuickScrollBoxScroller(TComponent* owner);

protected:
    void HandleMessage(TMessage& message) override;
};

using TOnAdjustScroller = TMethod<void(TObject* sender, TNumBar& scroller)>;

/// A background with an optional border, caption band and collapse button, and scroll bars for a content that is
/// larger than it. Border and focus ring lie outside its bounds.
class TCustomVectorPanel : public TExtraQuickCustomControl {
public:
    /// The content size that means no bar at all.
    static constexpr int kNoScroller = -1;

    explicit TCustomVectorPanel(TComponent* owner);

    /// Raised for each bar after it has been laid out.
    TOnAdjustScroller OnAdjustScroller;

    // Look

    TQuickScrollBoxOptions ScrollOptions() const { return FScrollOptions; }
    void SetScrollOptions(TQuickScrollBoxOptions options);
    TVectorPanelStyle Style() const { return FStyle; }
    void SetStyle(TVectorPanelStyle style);
    TQuickBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TQuickBorderStyle style);
    /// In 256ths of the background's luminance.
    int BorderDarken() const { return FBorderDarken; }
    void SetBorderDarken(int amount);
    /// The colour at the bottom; `clNone` for a flat background.
    TColor GradColor() const { return FGradColor; }
    void SetGradColor(TColor color);
    /// The background's opacity, 0..256.
    int Alpha() const { return FFillAlpha; }
    void SetAlpha(int alpha);

    // The caption band

    /// 0 takes it from the font.
    int CaptionHeight() const { return FCaptionHeight; }
    void SetCaptionHeight(int height);
    /// In 256ths of the background's luminance; negative is darker.
    int CaptionDarken() const { return FCaptionDarken; }
    void SetCaptionDarken(int amount);
    int TextLeft() const { return FTextLeft; }
    void SetTextLeft(int left);
    /// All zeros when there is no band.
    const TRect& CaptionRect() const { return FCaptionRect; }

    bool Collapsed() const { return FCollapsed; }
    void SetCollapsed(bool collapsed);

    // Scrolling

    /// The size of the content.
    int HMax() const { return FAxes[trHorizontal].Max; }
    void SetHMax(int width) { SetScrollerMax(trHorizontal, width); }
    int VMax() const { return FAxes[trVertical].Max; }
    void SetVMax(int height) { SetScrollerMax(trVertical, height); }
    void SetScrollerMax(TTrackBarOrientation axis, int max);

    /// How far it is scrolled at present; after a setter, it glides there.
    int HPos() const { return FAxes[trHorizontal].Pos; }
    void SetHPos(int pos) { ScrollPos(trHorizontal, pos, sfSmooth); }
    int VPos() const { return FAxes[trVertical].Pos; }
    void SetVPos(int pos) { ScrollPos(trVertical, pos, sfSmooth); }
    void ScrollPos(TTrackBarOrientation axis, int pos, TScrollFlags flags);
    /// Scrolls no further than needed. `rect` is in the content's coordinates.
    void ScrollInView(const TRect& rect);
    void StopInertia();

    /// Null while the content has no size along that axis.
    TNumBar* Scroller(TTrackBarOrientation axis) const { return FAxes[axis].Bar; }
    TNumBar* HScroller() const { return Scroller(trHorizontal); }
    TNumBar* VScroller() const { return Scroller(trVertical); }
    /// The thickness of a bar. One of size 0 scrolls unseen.
    int HScrollerSize() const { return FAxes[trHorizontal].Size; }
    void SetHScrollerSize(int size) { SetScrollerSizes(size, VScrollerSize()); }
    int VScrollerSize() const { return FAxes[trVertical].Size; }
    void SetVScrollerSize(int size) { SetScrollerSizes(HScrollerSize(), size); }
    int ScrollerSize() const { return HScrollerSize(); }
    void SetScrollerSize(int size) { SetScrollerSizes(size, size); }
    TColor ScrollerColor() const { return FScrollerColor; }
    void SetScrollerColor(TColor color);
    TBtnFrameStyle ScrollerBtnStyle() const { return FScrollerBtnStyle; }
    void SetScrollerBtnStyle(TBtnFrameStyle style);
    TQuickScrollerStyle ScrollerStyle() const { return FScrollerStyle; }
    void SetScrollerStyle(TQuickScrollerStyle style);

    /// The area that scrolls: below the caption band, and beside bars that are opaque.
    virtual TRect GetScrollRect() const;
    /// With `sbPan`, begins to pan or presses an arrow. A child may pass its presses on, as `source`.
    void HandleScrollPress(TControl& source, TMouseButton button, TShiftState shift, int x, int y);
    bool IsPanning() const { return FPanOrigin.has_value(); }

    void Paint() override;
    TRect GetRect_Opacity() const override;
    TRect GetRect_Outside() const override { return ControlSizeRect(*this).Inflated(FBorderWidth); }
    TColor GetBackColor() const override { return FBackColor; }
    void ChangeScale(int m, int d) override;
    void WndProc(TMessage& message) override;

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DoMouseWheel(TShiftState shift, int delta, TPoint screenPos) override;

protected:
    void Loaded() override;
    void BeforeDestruction() override;
    void HandleMessage(TMessage& message) override;
    void Resize() override;
    bool CanAutoSize(int& width, int& height) override;
    void AlignControls(TControl* changed, TRect& area) override;
    void AnimateDisabledFade() override;

    /// A bar has moved: takes over `HPos` and `VPos`, and scrolls.
    virtual void ScrollerChanged(TObject* sender);
    /// Lays the bars out, and sets their ranges and steps.
    virtual void UpdateScrollers();
    virtual void UpdateCaption();

    void SetFocusRingColor(TColor color) { FFocusRingColor = color; }

private:
    struct TScrollAxis {
        TNumBar* Bar = nullptr;
        int Max = kNoScroller;
        int Pos = 0;
        int Size = 17;
    };

    static constexpr TTrackBarOrientation kAxes[] = {trHorizontal, trVertical};
    static constexpr TTextFlags kCaptionFlags = tfNoPrefix | tfMiddle;

    bool Has(TQuickScrollBoxOptions options) const { return FScrollOptions.Has(options); }
    bool HasBorder() const { return BorderLines() > 0; }
    int BorderLines() const { return BorderLineCount(BorderStyleToEx(FBorderStyle)); }
    bool DrawsBorder() const { return FStyle == psSober || FStyle == psSoberFocus; }
    void UpdateBorderWidth();
    void UpdateTransparency();
    void UpdateColors();
    TBackgroundFill ParentFill() const;
    void FocusChanged(bool gained);
    void FocusTick();

    /// 0..1: the tab has grown to the full width well before the panel has collapsed.
    float TabSpread() const { return std::min(1.0f, 1.4f * FCollapseLevel); }
    TRect ComputeCaptionRect() const;
    bool SizesToChildren() const;
    void PassFocusForCollapse();
    int ChildShift(float level) const;
    void CollapseTick();
    void ApplyCollapseLevel(float level);

    void CreateScroller(TTrackBarOrientation axis);
    void FreeScroller(TTrackBarOrientation axis);
    void SetScrollerSizes(int horizontal, int vertical);
    void StyleScrollers();
    void SetUpScroller(TTrackBarOrientation axis, const TRect& bounds, int range);
    void LinkScrollers();
    void PadForScrollers();
    void KeepScrollersOnTop(const TControl* child);
    void FitContentToChildren();
    bool HasContentChildren() const;
    TRect AreaBelowCaption() const;
    TRect WithoutScrollers(TRect area) const;
    TNumBar* MovableScroller(TTrackBarOrientation axis) const;
    bool MustRepaintToScroll() const;
    void ReleaseScrollers();

    bool IsOnCollapseButton(TPoint point) const;
    bool IsOnSizeGrip(TPoint point) const;
    void StartPanning(TPoint point);
    void ShowCursorFor(std::optional<TCursor> cursor);
    void AnswerTouchHitTest(TMessage& message);

    void PaintBackground(TDIB& dib) const;
    TColor BorderColor() const;
    float ShownFocusLevel() const { return FStyle == psSoberFocus ? FFocusLevel : 0; }
    void PaintBorder(TDIB& dib) const;
    void AddCaptionPath(AggRenderer& renderer) const;
    void PaintFocusRing(TDIB& dib) const;
    void PaintCaptionBand(TDIB& dib) const;
    void PaintCaptionText(TDIB& dib) const;
    void PaintCollapseArrow(TDIB& dib) const;

    TQuickScrollBoxOptions FScrollOptions = sbScrollChildren;
    TVectorPanelStyle FStyle = psDefault;
    TQuickBorderStyle FBorderStyle = bsSingle;
    int FBorderWidth = 0;
    int FBorderDarken = 60;
    int FCaptionDarken = -23;
    TColor FGradColor = clNone;
    TColor FFocusRingColor = clNone;
    /// As they are painted: colour values with alpha.
    TColor FBackColor = 0, FBottomColor = 0, FCaptionColor = 0;
    float FFocusLevel = 0;

    int FCaptionHeight = 0;
    int FTextLeft = 3;
    TRect FCaptionRect;
    bool FCollapsed = false;
    float FCollapseLevel = 0;
    int FExpandedHeight = 0;

    std::array<TScrollAxis, 2> FAxes;
    TColor FScrollerColor;
    TBtnFrameStyle FScrollerBtnStyle = FS_VectorTransparent;
    TQuickScrollerStyle FScrollerStyle = ssSimple;
    /// The point of the content that the mouse holds.
    std::optional<TPoint> FPanOrigin;
    /// Its own cursor, while it shows another.
    std::optional<TCursor> FSavedCursor;
};

class TVectorPanel : public TCustomVectorPanel {
public:
    using TCustomVectorPanel::TCustomVectorPanel;
};
