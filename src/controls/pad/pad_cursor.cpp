/*
 * Draws one frame of the pad's cursor from a TPadCursor and keeps nothing between calls. The ring
 * comes first; once the press is above 0, turning arcs go over it, after a halo in the default
 * style. The press also shrinks the radii, closes the ring's hole where the style has one, and
 * fades in the halo and arcs.
 */
#include "controls/pad/pad_cursor.h"

#include <array>
#include <cmath>
#include <numbers>

#include "controls/wheel/by_level.h"
#include "graphics/dib.h"

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

// Radii are in pixels at scale 1.
constexpr float kFaintRadius = 4.4f, kRingInner = 4.2f, kRingOuter = 5.6f, kHaloOuter = 10;
constexpr float kFaintOpacity = 0.16f, kRingOpacity = 0.98f;
constexpr float kPressShrink = 0.3f;
constexpr float kFullLean = 10.5f;

struct TArc {
    double Speed;  ///< against the phase
    float Outer;
    float Opacity;
};

/// Each arc is a ring with a wide gap.
struct TArcStyle {
    int Count;
    TByLevel Gap;  ///< radians
    TByLevel Inner;
    float Lean;
    std::array<TArc, 2> EvenAndOdd;
};

/// By `TQuickXYZCursorStyle`.
constexpr TArcStyle kArcStyles[] = {
    {3, {5.912389f}, {10}, 0.9f, {{{1.3, 21.5f, 0.98f}, {1.3, 21.5f, 0.98f}}}},
    {6, {5.512389f}, {13, -3}, 0.925f, {{{1, 20, 0.98f}, {1, 13, 0.588f}}}},
    {4, {5.412389f, -0.4f}, {13, -3}, 0.95f, {{{1, 14, 0.8f}, {1, 14, 0.48f}}}},
    {6, {5.212389f}, {13, -3}, 0.925f, {{{1, 20, 0.98f}, {2.0 / 3, 13, 0.98f}}}},
    {3, {5.912389f}, {9}, 0.8f, {{{1.3, 21.5f, 0.98f}, {1.3, 21.5f, 0.98f}}}},
};

class TCursorPainter {
public:
    TCursorPainter(TDIB& dib, const TPadCursor& cursor)
        : FDIB(dib), FCursor(cursor), FPixel(SwapRedBlue(Opaque(cursor.Color))) {}

    void DrawRing() const {
        // The inner radius is a plain 0, as Radius(0) would leave a hole of half a pixel.
        if (FCursor.Style == QXYZCS_XYZ) return FillRing(0, Radius(kRingOuter), kRingOpacity);
        const float opening = 1 - FCursor.Press;
        // Radius adds half a pixel even to 0, so without the test a fully pressed cursor would
        // keep a faint dot.
        if (opening > 0) FillRing(0, Radius(kFaintRadius * opening), kFaintOpacity);
        FillRing(Radius(kRingInner * opening), Radius(kRingOuter), kRingOpacity);
    }

    void DrawHalo() const {
        FDIB.FillSoftRing(FCursor.Center.X, FCursor.Center.Y, Radius(kRingOuter), Radius(kHaloOuter), FPixel,
                          kRingOpacity * FCursor.Press, false);
    }

    void DrawArcs(const TArcStyle& style) const {
        const TPointF center = FCursor.Center;
        // At the pad's edge and scale 1 the default style's hole shifts by 0.9 * 10.5 = 9.45
        // pixels, and the press does not shrink that.
        const float lean = style.Lean * FCursor.Scale * kFullLean;
        const TPointF hub = center + TPointF{FCursor.Lean.X * lean, FCursor.Lean.Y * lean};
        const TEllipse inner{hub.X, hub.Y, Radius(style.Inner.At(FCursor.Press))};

        for (int index = 0; index < style.Count; ++index) {
            const TArc& arc = style.EvenAndOdd[index % 2];
            // The arcs start evenly spread, three of them at 0, 120 and 240 degrees. Whole turns
            // come off after the speed is applied: wrapping the phase itself would make arcs with
            // a speed of 1.3 jump.
            const auto from = float(std::fmod(FCursor.Phase * arc.Speed + index * kFullTurn / style.Count, kFullTurn));
            FDIB.FillEllipseArcAA(inner, {center.X, center.Y, Radius(arc.Outer)},
                                  {from, from + style.Gap.At(FCursor.Press), center}, FPixel,
                                  arc.Opacity * FCursor.Press);
        }
    }

private:
    // At scale 1 the ring's outer 5.6 comes to 6.1 pixels at rest and to 5.6 * 0.7 + 0.5 = 4.42
    // when fully pressed.
    float Radius(float units) const { return units * FCursor.Scale * (1 - kPressShrink * FCursor.Press) + 0.5f; }

    void FillRing(float inner, float outer, float opacity) const {
        FDIB.FillRingAA(FCursor.Center.X, FCursor.Center.Y, inner, outer, FPixel, opacity);
    }

    TDIB& FDIB;
    const TPadCursor& FCursor;
    TPixelColor FPixel;
};

}  // namespace

void DrawPadCursor(TDIB& dib, const TPadCursor& cursor) {
    const TCursorPainter painter(dib, cursor);
    painter.DrawRing();
    if (cursor.Press <= 0) return;
    if (cursor.Style == QXYZCS_Default) painter.DrawHalo();
    painter.DrawArcs(kArcStyles[cursor.Style]);
}
