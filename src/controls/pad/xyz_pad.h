#pragma once

#include <array>
#include <optional>

#include "controls/pad/pad_cursor.h"
#include "controls/pad/wheel_loan.h"
#include "controls/paint_box.h"
#include "graphics/dib.h"

enum TQuickXYZBackStyle : std::uint8_t { QXYZBS_Default, QXYZBS_None, QXYZBS_Lines };

enum TQuickXYZOption : std::uint8_t {
    qxyzFingertip = 1 << 0,  ///< a finger covers the range in a short stroke
    qxyzAbsolute = 1 << 1,   ///< the left button and a finger make the cursor jump, instead of the right button
    qxyzCrossHair = 1 << 2,  ///< lines through the resting cursor
    qxyzNoRightClick = 1 << 3,
};
FLAG_SET(TQuickXYZOptions, TQuickXYZOption);

/// Where values put the cursor, in pixels, and how large it is there.
struct TPadPoint {
    TPointF Position;
    float ZScale = 1;
};

/// The XY pad: a cursor placed by two wheels, and drawn nearer or further by a third. It keeps no value of its own. A
/// press on it is handed to the wheels, so their speed, smoothing and events apply; whoever hears that one of them has
/// changed invalidates the pad. Without both X and Y it shows only its background. UI thread only.
///
/// Any of its colours may be a system colour, which is looked up whenever the pad paints. Setting a property repaints
/// nothing.
class TQuickXYZ : public TQuickPaintBox {
public:
    static constexpr TColor kDefaultCursorColor = 0x44B9FF;

    explicit TQuickXYZ(TComponent* owner);

    /// Over the background and under the cursor. `OnPaint`, by contrast, replaces the whole image.
    TNotifyEvent OnPaintTopLayer;

    /// Borrowed; they turn null when they are freed.
    TCustomWheel* XSelector() const { return FSelectors[kX]; }
    void SetXSelector(TCustomWheel* wheel) { FSelectors[kX] = wheel; }
    TCustomWheel* YSelector() const { return FSelectors[kY]; }
    void SetYSelector(TCustomWheel* wheel) { FSelectors[kY] = wheel; }
    TCustomWheel* ZSelector() const { return FSelectors[kZ]; }
    void SetZSelector(TCustomWheel* wheel) { FSelectors[kZ] = wheel; }

    TQuickXYZOptions Options() const { return FOptions; }
    void SetOptions(TQuickXYZOptions options) { FOptions = options; }
    TQuickXYZBackStyle BackStyle() const { return FBackStyle; }
    void SetBackStyle(TQuickXYZBackStyle style);
    TQuickXYZCursorStyle CursorStyle() const { return FCursorStyle; }
    void SetCursorStyle(TQuickXYZCursorStyle style) { FCursorStyle = style; }
    TColor CursorColor() const { return FCursorColor; }
    void SetCursorColor(TColor color) { FCursorColor = color; }
    TColor CursorPressedColor() const { return FCursorPressedColor; }
    void SetCursorPressedColor(TColor color) { FCursorPressedColor = color; }
    /// Free for the paint handlers.
    TColor ExtraColor() const { return FExtraColor; }
    void SetExtraColor(TColor color) { FExtraColor = color; }

    /// All three are 0..1; `z` counts only with a `ZSelector`.
    TPadPoint ValueToPoint(float x, float y, float z) const;
    bool IsDragging() const { return FDragging; }

    /// Being transparent counts only without a background.
    void SetQuickOptions(TQuickOptions options) override;
    void Paint() override;
    TRect GetRect_Opacity() const override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DoMouseWheel(TShiftState shift, int delta, TPoint screenPos) override;
    void DoTouch(int pointCount) override;

protected:
    void BeforeDestruction() override;

private:
    enum TAxis { kX, kY, kZ, kAxisCount };

    struct TPinch {
        double Distance;
        double Z;
    };

    bool HasPlane() const { return XSelector() && YSelector(); }
    /// 0..1; 1 without that selector.
    float Normalized(TAxis axis) const;
    TPointF Middle() const { return {(Width() - 1) / 2.0f, (Height() - 1) / 2.0f}; }
    /// Where the cursor can go at the present depth.
    TRectF Reach() const;
    void AnimateCursor();

    void ResetSelectors();
    /// Answers whether it took the press.
    bool HandOverPress(TMouseButton button, TShiftState shift, int x, int y);
    void BeginCursorDrag(TPointF travel);
    void EndCursorDrag(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void EndDrag();
    void JumpTo(TPointF point);
    void BeginTouch(TPointF point);
    void FollowPinch(const TTouchPoint& first, const TTouchPoint& second);

    /// From the bitmap that keeps it, which is painted anew when anything that it shows has changed.
    void PaintBackground(TDIB& dib);
    void PaintGrid(TDIB& dib) const;
    void PaintFadingGrid(TDIB& dib) const;
    void PaintLineGrid(TDIB& dib) const;
    void PaintDepthBoard(TDIB& dib) const;
    void PaintCursor(TDIB& dib);
    void PaintCrossHair(TDIB& dib, TPointF at) const;

    /// All that the background is painted from.
    struct TBackgroundLook {
        int Width = 0, Height = 0, BitCount = 0;
        TColor Color = 0;
        TQuickXYZBackStyle Style = QXYZBS_Default;
        float Scale = 0, LineScale = 0;

        bool operator==(const TBackgroundLook&) const = default;
    };
    TBackgroundLook BackgroundLook(const TDIB& dib) const;

    std::array<TWatched<TCustomWheel>, kAxisCount> FSelectors;
    TQuickXYZOptions FOptions;
    TQuickXYZBackStyle FBackStyle = QXYZBS_Default;
    TQuickXYZCursorStyle FCursorStyle = QXYZCS_Default;
    TColor FCursorColor = kDefaultCursorColor;
    TColor FCursorPressedColor = kDefaultCursorColor;
    TColor FExtraColor = 0;

    bool FDragging = false;
    std::array<std::optional<TWheelLoan>, kAxisCount> FLoans;
    std::optional<TPinch> FPinch;
    /// Radians; above 0 while the cursor is animated.
    double FAnimPhase = 0;
    /// How far the cursor has gone into its pressed look, 0..1.
    float FPress = 0;

    TDIB FBackground;
    std::optional<TBackgroundLook> FBackgroundLook;
};
