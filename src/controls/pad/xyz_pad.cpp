// The XY pad's geometry, animation and painting.
#include "controls/pad/xyz_pad.h"

#include <cmath>

#include "base/animation/anim_client.h"
#include "base/color_math.h"
#include "controls/endless_drag.h"
#include "dsp/audio_constants.h"
#include "graphics/pixel_mode_scope.h"

namespace {

// From the furthest depth to the nearest: how many half pads the cursor travels, and its size.
constexpr float kMinSpread = 4.0f / 3, kMaxSpread = 2;
constexpr float kMinZScale = 0.8666667f, kMaxZScale = 1.3f;
constexpr float kCursorScale = 0.9f;

constexpr double kRadiansPerMs = 0.0045;
constexpr float kPressRiseMs = 150, kPressFallMs = 500;
constexpr float kRestingPress = 1.0f / 2048;

constexpr int kGridCells = 4;
constexpr int kOutlineLift = 4, kGridShade = -16;
constexpr float kGridLineWidth = 2.0f / 3, kGridFadeCurve = 0.5f;
constexpr float kBoardDarkening = 14;

/// The lines at the odd multiples of 1 / Parts of the pad, and how much lighter than the pad they are.
struct TGridLines {
    int Parts;
    int Lift;
};
constexpr TGridLines kMainLines[] = {{2, 13}, {4, 6}};
constexpr TGridLines kFineLines{8, 3};
/// A pad has the fine lines when it is wider than one and a half of these, in design pixels.
constexpr float kFineLineUnit = 97;
constexpr int kGridLineStyle = 1;

/// 0..1, growing ever faster as in a perspective.
float Nearness(float z) { return (std::exp(2 * z * kLn3) - 1) / 8; }

}  // namespace

TQuickXYZ::TQuickXYZ(TComponent* owner) : TQuickPaintBox(owner) { SetQuickOption(qoNoFlicker | qoDIBOnly, true); }

void TQuickXYZ::SetBackStyle(TQuickXYZBackStyle style) {
    FBackStyle = style;
    SetQuickOptions(QuickOptions());
    InvalidateParentPaintList(*this);
}

// A background paints every pixel, so that what lies beneath need not be painted, even under a transparent pad.
void TQuickXYZ::SetQuickOptions(TQuickOptions options) {
    TQuickPaintBox::SetQuickOptions(options);
    if (FBackStyle != QXYZBS_None) SetControlStyle(csOpaque, true);
}

float TQuickXYZ::Normalized(TAxis axis) const {
    const TCustomWheel* wheel = FSelectors[axis];
    return wheel ? float((double(wheel->Value()) - wheel->Min()) * wheel->InvRange()) : 1;
}

TPadPoint TQuickXYZ::ValueToPoint(float x, float y, float z) const {
    const float spread = ZSelector() ? std::lerp(kMinSpread, kMaxSpread, Nearness(z)) : kMaxSpread;
    const TPointF middle = Middle();
    return {{middle.X + (x - 0.5f) * middle.X * spread, middle.Y - (y - 0.5f) * middle.Y * spread},
            ZSelector() ? std::lerp(kMinZScale, kMaxZScale, Nearness(z)) : 1};
}

TRectF TQuickXYZ::Reach() const {
    const TPointF low = ValueToPoint(0, 0, Normalized(kZ)).Position, high = ValueToPoint(1, 1, Normalized(kZ)).Position;
    return {low.X, high.Y, high.X, low.Y};
}

void TQuickXYZ::AnimateCursor() {
    FAnimPhase += AnimInterval() * kRadiansPerMs;
    FPress = FDragging ? (FPress - 1) * AnimDecayFactor(kPressRiseMs) + 1 : FPress * AnimDecayFactor(kPressFallMs);
    if (!FDragging && FPress <= kRestingPress) {
        FPress = 0;
        FAnimPhase = 0;
        RemoveAnimCallback(Bind<&TQuickXYZ::AnimateCursor>(this));
    }
    Invalidate();
}

// Painting

// Its own image has no border, and may have no background.
TRect TQuickXYZ::GetRect_Opacity() const {
    if (OnPaint) return TQuickPaintBox::GetRect_Opacity();
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the paint box's answer is for a painting handler.
    return FBackStyle == QXYZBS_None ? TRect{} : TQuickGraphicControl::GetRect_Opacity();
}

void TQuickXYZ::Paint() {
    if (OnPaint) return TQuickPaintBox::Paint();
    TDIB* dib = CanvasDIB();
    if (!dib) return;

    PaintBackground(*dib);
    if (ZSelector()) PaintDepthBoard(*dib);
    OnPaintTopLayer.Fire(this);
    if (HasPlane()) PaintCursor(*dib);
}

TQuickXYZ::TBackgroundLook TQuickXYZ::BackgroundLook(const TDIB& dib) const {
    const TColor color = ColorToRGB(Color());
    return {Width(), Height(), dib.BitCount(), color, FBackStyle, Metrics().Scale(), Metrics().LineScale()};
}

// The grid's smooth lines cost more than the copy of a whole pad, and it is painted under every frame of a display.
void TQuickXYZ::PaintBackground(TDIB& dib) {
    if (FBackStyle == QXYZBS_None || Width() <= 0 || Height() <= 0) return;
    // In another pixel mode the background mixes with what is there, which a copy would not.
    if (dib.PixelMode() != pmNormal) return PaintGrid(dib);

    const TBackgroundLook look = BackgroundLook(dib);
    if (FBackgroundLook != look) {
        FBackground.Allocate(Width(), Height(), dib.BitCount());
        PaintGrid(FBackground);
        FBackground.FreeVectorRenderer();
        FBackgroundLook = look;
    }
    FBackground.CopyTo(dib, 0, 0, FBackground.GetBounds());
}

void TQuickXYZ::PaintGrid(TDIB& dib) const {
    if (FBackStyle == QXYZBS_Default) PaintFadingGrid(dib);
    if (FBackStyle == QXYZBS_Lines) PaintLineGrid(dib);
}

void TQuickXYZ::PaintFadingGrid(TDIB& dib) const {
    const TColor color = ColorToRGB(Color());
    const TPixelColor face = OpaquePixel(color);
    dib.FillFramedRect(ControlSizeRect(*this), ColorAdd(face, kOutlineLift), face, kFullLevel, Metrics().LineThin());

    const TColor shade = ColorAdd(color, kGridShade);
    const double width = Width(), height = Height(), radius = std::max(1.0, height / 2);
    dib.SetGradient(Opaque(shade), WithAlpha(shade, 0), kGridFadeCurve, {}, TPaintSlot::Line);
    AggRenderer& renderer = dib.GetVectorRenderer();
    renderer.SetRadialGradient(width / 2, height / 2, radius, 0, width / 2 / radius, TPaintSlot::Line);
    renderer.SetLineWidth(std::max(1.0f, Metrics().ScaleF(kGridLineWidth)));
    renderer.BeginPath();
    for (int line = 1; line < kGridCells; ++line) {
        const double x = 0.5 + line * (width - 1) / kGridCells, y = 0.5 + line * (height - 1) / kGridCells;
        renderer.MoveTo(x, 0);
        renderer.LineTo(x, height);
        renderer.MoveTo(0, y);
        renderer.LineTo(width, y);
    }
    renderer.FillPath(TPathPaint::Line);
}

void TQuickXYZ::PaintLineGrid(TDIB& dib) const {
    const TPixelColor face = OpaquePixel(Color());
    dib.FillFramedRect(ControlSizeRect(*this), kOpaqueAlpha, face, kFullLevel, 1);

    const auto drawLines = [&, width = float(Width()), height = float(Height())](TGridLines lines, bool across) {
        for (int part = 1; part < lines.Parts; part += 2) {
            const TPixelColor color = ColorAdd(face, lines.Lift);
            const float x = width * part / lines.Parts, y = height * part / lines.Parts;
            across ? dib.DrawLineAA(1, y, width - 1, y, kGridLineStyle, color)
                   : dib.DrawLineAA(x, 1, x, height - 1, kGridLineStyle, color);
        }
    };
    const bool hasFineLines = Width() > 1.5 * Metrics().ScaleInt(kFineLineUnit);
    // All the lines down first, so that those across lie over them where they cross.
    for (const bool across : {false, true}) {
        for (const TGridLines& lines : kMainLines) drawLines(lines, across);
        if (hasFineLines) drawLines(kFineLines, across);
    }
}

void TQuickXYZ::PaintDepthBoard(TDIB& dib) const {
    const TRectF board = Reach().Moved(0.5f, 0.5f);
    const float width = board.Width() / kGridCells, height = board.Height() / kGridCells;
    const int grey = Round(kBoardDarkening * ValueToPoint(0, 0, Normalized(kZ)).ZScale);

    const TPixelModeScope darkening(dib, pmSubtract);
    for (int row = 0; row < kGridCells; ++row) {
        for (int column = row % 2; column < kGridCells; column += 2) {
            dib.FillRectF(TRectF::FromSize(board.Left + column * width, board.Top + row * height, width, height),
                          MakePixel(grey, grey, grey, 0), kFullLevel, cvMedium);
        }
    }
}

void TQuickXYZ::PaintCursor(TDIB& dib) {
    const auto [at, zScale] = ValueToPoint(Normalized(kX), Normalized(kY), Normalized(kZ));
    const auto lean = [](float position, float middle) { return middle > 0 ? 1 - position / middle : 0; };

    const TPixelModeScope normal(dib, pmNormal);
    DrawPadCursor(dib, {.Style = FCursorStyle,
                        .Center = at,
                        .Lean = {lean(at.X, Middle().X), lean(at.Y, Middle().Y)},
                        .Scale = zScale * Metrics().ScaleF(kCursorScale),
                        .Color = ColorBlend(ColorToRGB(FCursorPressedColor), ColorToRGB(FCursorColor),
                                            Round(kFullLevel * FPress)),
                        .Press = FPress,
                        .Phase = FAnimPhase});
    if (FAnimPhase == 0 && FOptions.Has(qxyzCrossHair)) PaintCrossHair(dib, at);

    // The hidden mouse cursor is to come back on this one.
    if (FDragging && IsEndlessDragging())
        EndlessDragStart = ToPhysicalPoint(*this, ClientToScreen({Round(at.X), Round(at.Y)}));
}

void TQuickXYZ::PaintCrossHair(TDIB& dib, TPointF at) const {
    const float thickness = Metrics().LineThickF();
    dib.FillRectF({at.X, thickness, at.X + thickness, Height() - thickness}, OpaquePixel(FCursorColor), kFullLevel,
                  cvMedium);
    dib.FillRectF({thickness, at.Y, Width() - thickness, at.Y + thickness}, OpaquePixel(FCursorColor), kFullLevel,
                  cvMedium);
}
