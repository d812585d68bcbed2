// Forms that are all client area, and draw and drag their own border. UI thread only.
#pragma once

#include <cstdint>

#include "forms/window/wp_form.h"

/// `fsSober` has a faint light along its top edge.
enum TVectorFormStyle : std::uint8_t { fsSober, fsFlat };

/// The borders that `ApplyStyleMetrics` knows. Both fix the form's size.
enum class TStyleMetrics : std::uint8_t { Borderless, ThinBorder };

enum TGlassFlag : std::uint8_t { gsFrameExtended = 0x1, gsBlurBehind = 0x2 };
FLAG_SET(TGlassState, TGlassFlag);

/// What a press at some point of a vector form does. As it stands, it moves the form.
struct TBorderHit {
    TSizingEdge Edge = TSizingEdge::None;
    bool Drags = true;
    bool Unrolls = false;  ///< a rolled-up form is unrolled instead
};

/// It is moved by its body and sized by its border, with mouse or fingers. It fades between an active and an inactive
/// look, lights the edge that is being dragged, and sweeps a glow along its border to draw the eye.
class TVectorForm : public TUnpaintedWPForm {
public:
    explicit TVectorForm(TComponent* owner);

    /// Raised for every step of the change between the active and the inactive look.
    TNotifyEvent OnFocusFX;
    /// Whether a glass frame covers the whole window instead of its border; it counts from the next `UpdateGlass`.
    bool SheetOfGlass = false;

    // Look

    TVectorFormStyle Style() const { return FStyle; }
    void SetStyle(TVectorFormStyle style);
    void ApplyStyleMetrics(TStyleMetrics metrics);
    /// Its colour and opacity at this point of the activation fade.
    TBackgroundFill GetBackgroundFill() const;
    std::optional<TBackgroundFill> BackgroundFill() const override { return GetBackgroundFill(); }
    void Paint() override;

    /// 0..1 each. `BorderAnim` is how far the glow has swept, and rests at 1.
    float HoverFade() const { return FHoverFade; }
    float ActiveFade() const { return FActiveFade; }
    float BorderAnim() const { return FBorderAnim; }

    TGlassState GlassState() const { return FGlassState; }
    /// Asks the compositor for a glass frame, or takes it back, as the form's state has it.
    void UpdateGlass();

    // Moving and sizing. Points are in the coordinates of `sender`, which is the form or a control inside it.

    virtual TBorderHit BorderHitTest(int x, int y) const;
    /// From here on the form has the mouse, if a drag begins.
    void StartMoveOrSize(TControl& sender, TShiftState shift, int x, int y, TBorderHit hit);
    virtual void TrackMoveOrSize(TControl& sender, TShiftState shift, int x, int y);
    void EndMoveOrSize();
    bool IsDragging() const { return FDragMode != TDragMode::None; }
    bool StartSizeFromGrip(TControl& grip, TShiftState shift, int x, int y) override;

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    /// A pan moves it, or sizes it from near its sides. A two-finger tap maximises it, and a wide one closes it.
    void DoGesture(const TGestureEventInfo& info, bool& handled) override;

    // Geometry

    TRect GetContentRect() const override { return NCBorder().Inside(GetClientRect()); }
    void SetWindowBorder(const TMargins& border) override;
    void SetMaximized(bool maximized) override;
    void ChangeScale(int m, int d) override;

protected:
    void HandleMessage(TMessage& message) override;
    void CreateParams(TCreateParams& params) override;
    void CreateWindowHandle(const TCreateParams& params) override;
    void DoShow() override;
    void DoHide() override;

    void SetUseWindowBorder(bool use) override;
    TMargins NonClientMargins() const override { return {}; }
    void SaveRestoreSize() override;
    virtual bool CanHaveGlass() const { return false; }

    /// By how many levels the inactive look is lighter.
    int FColorDepth = 4;
    TGlassState FGlassState;

private:
    enum class TDragMode : std::uint8_t { None, Armed, Moving, Sizing };

    void UpdateContentOrigin();
    TMargins GlassMargins() const;

    TDragMode DragModeFor(TBorderHit hit, TShiftState shift) const;
    void ShowEdgeCursor(TSizingEdge edge);
    void TrackMove(TPoint corner);
    void TrackSize(TPoint corner, bool square);
    void HandlePan(const TGestureEventInfo& info);
    void HandleTwoFingerTap(int distance);

    void FadeHover(bool on);
    void FadeActive(bool active);
    void StartBorderAnim(int leastLevel);
    void StartFades();
    void FinishFades();
    void ResetFades();
    void FadeTick();
    bool FadesHaveArrived() const;
    void SetActiveFade(float fade);
    void UpdateFocusFX();
    void InvalidateBorder();

    void UpdateAccentColors();
    int OutlineWidth() const;
    bool HasSizeGrip() const { return IsSizeable() && HasBorder(); }
    void PaintTopHighlight(TDIB& dib, const TRect& face) const;
    void PaintFrame(TDIB& dib, const TRect& face, TPixelColor fill) const;
    void AddSizeGrip(AggRenderer& renderer, const TRect& face) const;
    void SetHoverPaint(TDIB& dib, TColor lit, TColor unlit) const;
    void SetGlowPaint(TDIB& dib) const;

    TVectorFormStyle FStyle = fsSober;
    TPixelColor FHighlightColor = 0;
    TColor FGlowColor = 0;

    /// The title bar's side and top margins.
    TPoint FCaptionMargin;
    TPoint FMaximizedCaptionMargin;
    /// How far the children have been moved to clear the border.
    TPoint FContentOrigin;

    TDragMode FDragMode = TDragMode::None;
    /// The edge that is being dragged, or was last.
    TSizingEdge FHoverHit = TSizingEdge::None;
    /// From the corner that follows the pointer to the pointer on the screen.
    TPoint FDragOrigin;

    bool FHoverTarget = false;
    bool FActiveTarget = false;
    float FHoverFade = 0;
    float FActiveFade = 0;
    float FBorderAnim = 1;
};

/// A vector form for use inside another window, where it is activated and raised like one on the desktop.
class TChildVectorForm : public TVectorForm {
public:
    explicit TChildVectorForm(TComponent* owner);

protected:
    void HandleMessage(TMessage& message) override;

private:
    void ActivateAmongSiblings();
};
