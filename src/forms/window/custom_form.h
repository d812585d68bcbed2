#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "controls/bases/quick_canvas.h"
#include "controls/form_commands.h"
#include "forms/placement.h"
#include "forms/window/options.h"
#include "forms/window/scopes.h"
#include "platform/ui/form.h"

/// Where a described control lies in its parent, in pixels at 96 PPI.
struct TPlace {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

/// With `dkDock`, a form inside another control has no border.
enum TDragKind : std::uint8_t { dkDrag, dkDock };

/// The base of the toolkit's forms: a paint root with a border of its own making, size limits and snapping.
///
/// Its "content" is the window less `NCBorder`. Limits and sizes are those of the content unless said. A descendant
/// builds itself at 96 PPI, and is scaled afterwards by `ApplyMainDispMetrics` or `ApplyPopupDispMetrics`:
///
///     void TAboutForm::Describe() {
///         TMVBaseVectorForm::Describe();
///         SetClientSize(200, 80);
///         Version = Add<TQuickLabel>(L"Version", *this, {8, 34, 184, 20});
///     }
///
/// Animation callbacks that are bound to it end with it. UI thread only.
class TCustomWPForm : public TCustomForm, public IQuickOptionsOwner, public IFormCommands {
public:
    explicit TCustomWPForm(TComponent* owner);
    ~TCustomWPForm() override;

    /// A key for themes; only stored.
    std::wstring ThemeID;
    /// Whether it clings to the edges of its area, and of other such forms, from less than `SnapBuffer` pixels away.
    bool ScreenSnap = false;
    int SnapBuffer = 8;
    TDragKind DragKind = dkDrag;

    /// Makes a control that the form owns.
    template <std::derived_from<TControl> T>
    T* Add(const std::wstring& name, TWinControl& parent, const TPlace& place) {
        T* control = Create<T>(this);
        control->SetName(name);
        control->SetParent(&parent);
        control->SetBounds(place.Left, place.Top, place.Width, place.Height);
        return control;
    }

    // Options and painting

    TWPControlOptions Options() const { return FOptions; }
    void SetOptions(TWPControlOptions options) { FOptions = options; }
    void SetOption(TWPControlOptions options, bool on) { FOptions.Set(options, on); }
    TQuickOptions QuickOptions() const { return QuickCanvas().Options; }
    void SetQuickOptions(TQuickOptions options) override;
    void SetQuickOption(TQuickOptions options, bool on) { SetQuickOptions(QuickOptions().With(options, on)); }
    virtual bool IsSolid() const { return QuickOptions().Has(qoSolid); }

    TQuickControlCanvasEx& QuickCanvas() const { return static_cast<TQuickControlCanvasEx&>(Canvas()); }
    /// Null outside painting.
    TDIB* CanvasDIB() const { return QuickCanvas().DIB; }
    const TDispMetrics& Metrics() const { return *QuickCanvas().DispMetrics; }
    std::optional<TBackgroundFill> BackgroundFill() const override { return std::nullopt; }

    // Showing and the focus

    /// Shows it; from now on neither that nor bringing it to the front activates it.
    void ShowNoActivate();
    void SetShowNoActivate(bool on) { FShowNoActivate = on; }
    virtual bool GetVisibleState() const { return Visible(); }
    /// Focuses a visible form inside another control, unless it has `qoNoAutoFocus`.
    virtual void FocusIfAllowed();
    void MouseWheelHandler(TMessage& message) override;

    // The border

    const TMargins& WindowBorder() const { return FWindowBorder; }
    /// The content keeps its size; the window grows or shrinks around it.
    virtual void SetWindowBorder(const TMargins& border);
    /// Off while it is minimised or maximised.
    bool UseWindowBorder() const { return FUseWindowBorder; }
    /// The border in effect.
    const TMargins& NCBorder() const { return FNCBorder; }
    /// The size of the window around a content of this size.
    TSize OuterSize(TSize content) const;
    bool HasBorder() const { return FNCBorder != TMargins{}; }

    // Size limits

    const TSizeLimits& MinMax() const { return FMinMax; }
    /// Cuts the maximum to the largest size that there is, and makes the minimum the `CaptionSize`.
    void SetMinMax(const TSizeLimits& limits);
    void SetDirectMinMax(const TSizeLimits& limits) { FMinMax = limits; }
    void SetDefaultMinMax();
    void FixMinMaxToContent();
    bool IsSizeable() const { return !Maximized() && !FMinMax.IsFixed(); }

    /// Sizing goes in these steps from the minimum; each is at least 1.
    TPoint SizingSnap() const { return FSizingSnap; }
    void SetSizingSnap(TPoint steps);
    /// Down to the grid, and within the limits.
    int SnapWidthToGrid(int width) const;
    int SnapHeightToGrid(int height) const;
    /// Applies limits, neighbours and grid to the window bounds that a drag proposes. Alt lets go of the neighbours.
    void SnapFormRect(TSizingEdge edge, TRect& bounds);
    /// Keeps enough of it inside its parent, or on the desktop, to be grabbed.
    virtual void ConstrainPosition(int& x, int& y, int width) const;

    // Placement, in the coordinates of its bounds. `kKeepPosition` may stand for `x` and `y`.

    /// In its own coordinates.
    virtual TRect GetContentRect() const { return GetClientRect(); }
    TRect GetContentScreenRect() const { return FNCBorder.Inside(BoundsRect()); }
    void SetContentBounds(int x, int y, int width, int height);
    /// Where the content is while neither maximised nor rolled up. Answers `wsMaximized` or `wsNormal`.
    TWindowState GetContentPlacement(TRect& content) const;
    void SetContentPlacement(int x, int y, int width, int height);
    bool IsZoomedByPlacement() const { return IsZoomed(WindowHandle()); }

    /// Its size while rolled up. It can be rolled up only when this is lower than the minimum.
    TSize CaptionSize() const { return FCaptionSize; }
    void SetCaptionSize(TSize size) { FCaptionSize = size; }
    /// The size that unrolling brings back.
    TSize RestoreSize() const { return FRestoreSize; }
    bool Captionized() const override;
    void SetCaptionized(bool captionized, bool keepRight) override;
    bool Maximized() const override { return WindowState() == wsMaximized; }
    void SetMaximized(bool maximized) override;
    bool StartSizeFromGrip(TControl&, TShiftState, int, int) override { return false; }

    TRect GetClientRect() const override;
    TPoint ClientOrigin() const override;
    void ChangeScale(int m, int d) override;

protected:
    void HandleMessage(TMessage& message) override;
    void CreateWindowHandle(const TCreateParams& params) override;
    int ShowCommand() const override;
    void SetZOrder(bool topMost) override;
    void SetZOrderPosition(int position) override;
    void AlignControls(TControl* changed, TRect& area) override;
    bool CanResize(int& width, int& height) override;
    bool RoutesWheel() const override { return true; }

    virtual void UpdateWindowStyle();
    /// Has Windows measure the non-client area again.
    virtual void UpdateFrame();
    virtual void SetUseWindowBorder(bool use);
    /// How much of the window lies outside its client area.
    virtual TMargins NonClientMargins() const;
    virtual void SaveRestoreSize();
    virtual void RefreshIfVisible();
    bool IsScaling() const { return ControlState().Has(csScaling); }

    TMargins FWindowBorder;
    /// The border while it is minimised or maximised.
    TMargins FBorderlessRect;
    /// The frame of a newly shown window is still to be painted whole.
    bool FFrameDirty = false;

private:
    void HandleShowingChanged(TMessage& message);
    bool HandleCursorOutsideModal(const TMessage& message);
    LRESULT HitTestTouch(const TMessage& message);

    WINDOWPLACEMENT Placement() const;
    void RewritePlacement(WINDOWPLACEMENT& placement);
    void HandlePositionChanging(WINDOWPOS& position);
    TRect MaximizedBounds(const TRect& proposed) const;
    TSize SmallestSize() const { return OuterSize(FCaptionSize); }
    TSize LargestSize() const { return OuterSize({FMinMax.MaxWidth, FMinMax.MaxHeight}); }
    void HandleMinMaxInfo(MINMAXINFO& info) const;

    LRESULT HitTestBorder(TPoint screenPos) const;
    void HandleSizing(TMessage& message);
    void EndSizingStep();
    TRect SnappedToNeighbours(const TRect& probe) const;
    void SnapEdgesToNeighbours(TSizingEdge edge, TRect& bounds) const;
    void SnapEdgesToGrid(TSizingEdge edge, TRect& bounds) const;

    /// Posted to itself when a step of sizing has locked the parent's window.
    static constexpr UINT kSizingStepDone = WM_USER + 364;

    TWPControlOptions FOptions = wpPlainBackground | wpMovable;
    TMargins FNCBorder;
    bool FUseWindowBorder = true;
    bool FShowNoActivate = false;
    TSizeLimits FMinMax;
    TPoint FSizingSnap{1, 1};
    TSize FCaptionSize;
    TSize FRestoreSize;
    std::optional<TWindowUpdateLock> FParentLock;
};
