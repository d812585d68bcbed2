/*
 * Lets drawing code run unchanged where there is nothing to draw on: the calls return at once and
 * record nothing, so their order does not matter. Two of them must give an answer: GradientRamp
 * returns real memory, and HitTest reports a miss. NullRenderer hands the same object to all its
 * callers, which makes the ramp the one piece of state they share.
 */
#pragma once

#include "abi/vector_renderer.h"

/// Takes every call and draws nothing, so that painters need not ask whether there is a renderer.
class TNullRenderer : public AggRenderer {
public:
    // Nothing is freed, since the shared object is a static that has to outlast its users.
    void Release() noexcept override {}
    void AttachBuffer(void*, int, int, int) noexcept override {}
    void SetClipBox(int, int, int, int) noexcept override {}
    void SetResolutionScale(double) noexcept override {}
    void SetRenderOption(TBlendMode) noexcept override {}
    void SetFillColor(TColor) noexcept override {}
    void SetLineColor(TColor) noexcept override {}
    void NoFill() noexcept override {}
    void NoLine() noexcept override {}
    // Returns an array and not null, so that a caller can fill kRampSize entries as usual. The
    // slot is ignored: a second gradient overwrites the entries of the first.
    TRampEntry* GradientRamp(TPaintSlot) noexcept override { return FRamp; }
    void SetLinearGradient(double, double, double, double, TPaintSlot) noexcept override {}
    void SetRadialGradient(double, double, double, double, double, TPaintSlot) noexcept override {}
    void SetLineWidth(double) noexcept override {}
    void SetContour(double, double) noexcept override {}
    void SetDrawMode(TLineJoin) noexcept override {}
    void SetLineCap(TLineCap) noexcept override {}
    void ResetTransform() noexcept override {}
    void Rotate(double) noexcept override {}
    void Scale(double, double) noexcept override {}
    void Translate(double, double) noexcept override {}
    void BeginPath() noexcept override {}
    void MoveTo(double, double) noexcept override {}
    void LineTo(double, double) noexcept override {}
    void HorLineTo(double) noexcept override {}
    void QuadTo(double, double, double, double) noexcept override {}
    void CurveTo(double, double, double, double, double, double) noexcept override {}
    void ArcTo(double, double, double, bool, bool, double, double) noexcept override {}
    void Ellipse(double, double, double, double, TPathDirection) noexcept override {}
    void ClosePath() noexcept override {}
    void FillPath(TPathPaint) noexcept override {}
    // No path is kept, so no point can lie inside one.
    bool HitTest(double, double) noexcept override { return false; }
    void DrawLine(double, double, double, double) noexcept override {}
    void DrawRectangle(double, double, double, double) noexcept override {}
    void DrawRoundedRect(double, double, double, double, double) noexcept override {}
    void DrawEllipse(double, double, double, double) noexcept override {}
    void DrawArc(double, double, double, double, double, double) noexcept override {}

private:
    // Written through GradientRamp's pointer and never read in this class.
    TRampEntry FRamp[kRampSize]{};
};

/// One for all bitmaps that have no renderer of their own.
AggRenderer& NullRenderer();
