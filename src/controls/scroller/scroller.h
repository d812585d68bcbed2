// The scroll bar. The code lies in scroller_*.cpp, by topic. UI thread only.
#pragma once

#include <array>
#include <optional>

#include "controls/bordered_control.h"
#include "controls/orientation.h"
#include "controls/scroller/flick_tracker.h"
#include "controls/scroller/scroller_buttons.h"
#include "controls/scroller/scroller_options.h"
#include "dsp/smoothing.h"
#include "numeric/rounding.h"

using TSetKnobWidth = TMethod<void(TObject* sender, int& knobWidth)>;
/// `canvas` is that of the part, a `TQuickControlCanvasEx`. `drawWhat` is a `TScrollerPart`; `state` is 1 for a focused
/// track, a pressed knob and a lit arrow.
using TOnPaintEvent = TMethod<void(TObject* sender, TCanvas& canvas, const TRect& rect, int drawWhat, int state)>;

/// Chooses a position in a range or, with `nbCanSelect`, a span of it. The shown position can glide to the true one,
/// and run on after a flick. It starts horizontal, over 0..100 and without arrows.
class TQuickScroller : public TQuickBorderedControl {
public:
    explicit TQuickScroller(TComponent* owner);

    /// Also raised for each frame of a glide; read `GetDisplayPosition` there.
    TNotifyEvent OnChange;
    /// A drag, a key press or a turn of the wheel is over.
    TNotifyEvent OnRelease;
    TSetKnobWidth OnSetKnobWidth;
    /// Paints the parts that the `nbPaint_...` options name.
    TOnPaintEvent OnPaintKnob;

    // The range. The bar is enabled exactly while it is not empty.

    double Min() const { return FMin; }
    void SetMin(double min);
    double Max() const { return FMax; }
    void SetMax(double max);
    /// Also resets the move range.
    void SetRange(double min, double max, double selMin);
    void SetRange(double min, double max) { SetRange(min, max, FSelMin); }
    /// The part of the range that the knob shows.
    double MoveMin() const { return FMoveMin; }
    void SetMoveMin(double min) { SetMoveRange(min, FMoveMax); }
    double MoveMax() const { return FMoveMax; }
    void SetMoveMax(double max) { SetMoveRange(FMoveMin, max); }
    void SetMoveRange(double min, double max);
    bool CanScroll() const { return FMoveMax > FMoveMin; }

    // The value

    double Position() const { return FPosition; }
    /// Neither notifies nor glides.
    void SetPosition(double position);
    void SetPositionEx(double position, bool notify, TScrollFlags flags = {});
    /// Where the content is to be shown: on its way during a glide, and with an elastic overshoot compressed.
    double GetDisplayPosition() const;
    /// The position in whole units, for callers that keep integers; setting it neither notifies nor glides.
    int GetIntPosition() const { return Round(FPosition); }
    void SetIntPosition(int position) { SetPosition(position); }
    double ClampPosition(double position) const { return ClampSpanStart(position, FSelLength); }

    double SelLength() const { return FSelLength; }
    void SetSelLength(double length) { SetSelection(FPosition, FPosition + length, true, sfSmooth); }
    double GetDisplaySelLength() const { return FGlidingLength.value_or(FSelLength); }
    /// The shortest selection.
    double SelMin() const { return FSelMin; }
    void SetSelMin(double length);
    /// The ends may come in either order.
    void SetSelection(double from, double to, bool notify, TScrollFlags flags = {});

    // Motion

    /// The step of the arrows, the arrow keys and the wheel.
    double LineSize() const { return FLineSize; }
    void SetLineSize(double size) { FLineSize = size; }
    /// With 0 or less there is one page, and nothing snaps.
    double PageSize() const { return FPageSize; }
    void SetPageSize(double size) { FPageSize = size; }
    /// Units a pixel in an endless drag, which the right and middle buttons and Alt begin.
    float MoveSpeed() const { return FMoveSpeed; }
    void SetMoveSpeed(float speed) { FMoveSpeed = speed; }
    /// Takes the sideways movement of an endless drag. Turns null when it is freed.
    TQuickScroller* LinkedScroller() const { return FLinkedScroller; }
    void SetLinkedScroller(TQuickScroller* scroller) { FLinkedScroller = scroller; }

    /// Milliseconds of a glide at a smoothing factor of 256; 0 for none. When negative, the selection's length glides
    /// too.
    int SmoothingTime() const { return FSmoothingTime; }
    void SetSmoothingTime(int time);
    /// With `notify`, raises `OnChange` if what is shown jumps.
    void StopSmoothing(bool notify);
    /// Milliseconds in which a flick dies down; 0 for none.
    int InertiaTime() const { return FInertiaTime; }
    void SetInertiaTime(int time);
    void StopInertia();
    /// Ends an interaction: raises `OnRelease`, then flicks, springs back or snaps to a page.
    void DoRelease();

    // Look

    TNumBarOptions Options() const { return FOptions; }
    virtual void SetOptions(TNumBarOptions options);
    TTrackBarOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TTrackBarOrientation orientation);
    bool IsVertical() const { return FOrientation == trVertical; }
    /// The length of an arrow button along the bar.
    int ArrowsWidth() const { return FArrowsWidth; }
    void SetArrowsWidth(int width);
    TQuickScrollerStyle Style() const { return FStyle; }
    void SetStyle(TQuickScrollerStyle style);
    TBtnFrameStyle BtnStyle() const { return FBtnStyle; }
    void SetBtnStyle(TBtnFrameStyle style);
    /// The knob's caption.
    const std::wstring& Text() const { return FKnob->Caption(); }
    void SetText(const std::wstring& text) { FKnob->SetCaption(text); }

    TQuickScrollerHandle& Knob() const { return *FKnob; }
    /// 0 is the left or upper one. Null until arrows have first been asked for.
    TQuickScrollerBtn* Arrow(int index) const { return FArrows[index]; }
    /// Pixels count along the bar, and mean the start of the knob inside its border.
    int PositionToPixel(double position) const;
    double PixelToPosition(int pixel) const;

    void Paint() override;
    TColor GetBackColor() const override;
    void ChangeScale(int m, int d) override;
    void ListProperties(TPropertyList& list) const override;

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DoMouseWheel(TShiftState shift, int delta, TPoint screenPos) override;
    void KeyDown(WORD& key, TShiftState shift) override;
    void KeyUp(WORD& key, TShiftState shift) override;

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;
    void Loaded() override;
    void HandleMessage(TMessage& message) override;
    void Resize() override;
    void UpdateWindowStyle() override;

private:
    friend class TQuickScrollerBtn;
    friend class TQuickScrollerHandle;

    enum class TDragMode { None, Knob, Endless, NewSelection, SelectionStart, SelectionEnd };

    struct TDrag {
        TDragMode Mode = TDragMode::None;
        TKnobZone Zone = TKnobZone::Outside;
        int GrabOffset = 0;     ///< from the mouse to the knob's start
        int LastPixel = 0;      ///< for `nbReversed`
        double Anchor = 0;      ///< what an endless drag moves, or the end of a selection that stays
        double ZoomBase = 0;    ///< the selection's length at the press
        double ZoomPixels = 0;  ///< the way across the bar since then
    };

    // In the bar's own terms X runs along it and Y across; these convert either way.
    TPoint Oriented(TPoint point) const { return IsVertical() ? TPoint{point.Y, point.X} : point; }
    TRect Oriented(const TRect& r) const { return IsVertical() ? TRect{r.Top, r.Left, r.Bottom, r.Right} : r; }
    int Length() const { return Oriented(ClientRect()).Width(); }
    int Thickness() const { return Oriented(ClientRect()).Height(); }
    TRect KnobRect() const { return Oriented(FKnob->BoundsRect()); }
    int LineWidth() const { return Metrics().LineThick(); }

    void CreateArrows();
    void StyleButtons();
    void StyleButton(TQuickBtn& button) const;
    void ShapeArrowEnds();

    double ClampSpanStart(double position, double length) const;
    void ChangeValue(double position, double length, bool notify, TScrollFlags flags);
    double StopThreshold() const;
    bool StartSmoothing(double oldPosition, double oldLength);
    void SmoothingTick();
    void InertiaTick();
    bool IsOutsideMoveRange() const { return FPosition < FMoveMin || FPosition > FMoveMax; }
    void SnapBack();
    void SnapToPage();

    int PageCount() const;
    void UpdateLayout();
    void PlaceArrows();
    void UpdateKnobSize();
    int NaturalKnobLength(int room, int least) const;
    void PlaceKnob();

    void PressKnob(TMouseButton button, TShiftState shift, TPoint pointInKnob);
    void StartDrag(TMouseButton button, TShiftState shift, TPoint point, TKnobZone zone);
    bool BeginDragMode(TMouseButton button, TShiftState shift, TPoint point);
    void PressArrow(int index, TShiftState shift);
    std::optional<int> ArrowBesideKnob(int pixel) const;
    void DragKnob(TShiftState shift, int pixel);
    void DragEndlessly(TShiftState shift);
    void DragAnchorBy(int pixels);
    void Zoom(TPoint delta, TShiftState shift);
    void DragSelection(int pixel);
    void StartRepeat(int direction, bool start);
    void RepeatTick(TObject* sender);
    double StepFromPosition(double step) const;
    void StepLine(int direction);
    double WheelSteps(int delta) const;
    std::optional<double> PositionForKey(WORD key) const;

    bool PaintsByEvent(TNumBarOption option) const { return OnPaintKnob && FOptions.Has(option); }
    TRect TrackRect() const;
    std::array<TRect, 2> TrackParts(const TRect& track, int overlap) const;
    void PaintDefaultTrack(TDIB& dib) const;
    void PaintSimpleTrack(TDIB& dib) const;
    void PaintPageMarks(TDIB& dib) const;
    void PaintSoberTrack(TDIB& dib) const;
    void PaintDitheredTrack(TDIB& dib) const;
    TColor GetArrowColor(float level) const;

    TNumBarOptions FOptions;
    TTrackBarOrientation FOrientation = trHorizontal;
    TQuickScrollerStyle FStyle = ssDefault;
    TBtnFrameStyle FBtnStyle = FS_VutFlat2;
    TColorShades FColorShades;
    TQuickScrollerHandle* FKnob = nullptr;
    std::array<TQuickScrollerBtn*, 2> FArrows{};
    TWatched<TQuickScroller> FLinkedScroller;

    double FMin = 0, FMax = 100;
    double FElasticMargin = 0;  ///< what `nbAutoElastic` has added on each side
    double FMoveMin = 0, FMoveMax = 100;
    double FPosition = 0;
    double FSelLength = 0, FSelMin = 0;
    double FLineSize = 1, FPageSize = 10;
    float FMoveSpeed = 1;

    int FSmoothingTime = 0;
    TSmootherCoefs FSmoother;
    TSmootherState FPositionSmoother, FLengthSmoother;
    /// These have a value only while they glide.
    std::optional<double> FGlidingPosition, FGlidingLength;

    int FInertiaTime = 0;
    TFlickTracker FFlick;
    double FVelocity = 0;  ///< units a frame

    int FArrowsWidth = 23;
    int FTrackStart = 0, FTrackLength = 0;
    int FKnobInnerLength = 0;  ///< without its borders; 0 for a selection
    int FKnobExtent = 0;       ///< with them

    TDrag FDrag;
    int FRepeatDirection = 0;
    bool FChangedByKey = false;
};
