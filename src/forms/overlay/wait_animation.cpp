/*
 * Shows a ring of coloured dots beside the cursor while the program is busy. OfferWaitAnimation
 * installs the start and stop hooks; the first start creates the form, further ones only raise its
 * count, and the last stop frees it. The form runs threaded, so the ring keeps moving while the UI
 * thread is blocked. Each frame paints the ring into the buffer and then moves the window to the
 * cursor, which also puts the new pixels on screen.
 */
#include "forms/overlay/wait_animation.h"

#include <cmath>
#include <numbers>

#include "base/busy_cursor.h"
#include "base/color_math.h"
#include "forms/overlay/layered_control.h"
#include "platform/ui/application.h"
#include "platform/ui/clock.h"

namespace {

/// In the process's table for as long as one of its libraries shows the ring.
constexpr wchar_t kAtomName[] = L"Quillon waiting cursor animation";

constexpr float kSide = 33;  // at the design scale, like the radius
constexpr float kDotRadius = 2.2f;
// With a side of 33 the ring's corner lies 8 pixels left of the cursor and 31 above it.
constexpr TPointF kCursorInRing{0.25f, 0.95f};  // in sides
constexpr int kFramesPerForegroundCheck = 16;

constexpr int kDotCount = 6;
constexpr double kTurn = 2 * std::numbers::pi;
// About 891 ms for a turn, and so about 3.6 seconds for a breath of four turns.
constexpr double kTurnsPerMs = std::numbers::pi / 2800;
constexpr double kFirstTurn = -2.0 / 3;
constexpr double kTurnsPerBreath = 4;
constexpr double kTightestRadius = 0.75;  // of the widest, like the spread
constexpr double kTightestSpread = 0.15;
constexpr double kFadeInMs = 500;
constexpr std::uint32_t kHueCycleMs = 10'000;
constexpr float kLightness = 0.7f;

bool ProcessIsInForeground() {
    // Stays 0 when no window is in the foreground, and then matches no process of ours.
    DWORD process = 0;
    GetWindowThreadProcessId(GetForegroundWindow(), &process);
    return process == GetCurrentProcessId();
}

class TWaitAnimForm;
TWaitAnimForm* animation = nullptr;

class TWaitAnimForm final : public TThreadedLayeredControl {
public:
    explicit TWaitAnimForm(TComponent* owner) : TThreadedLayeredControl(owner) {
        // Must be set before CreateLayerWindow, which reads it.
        SetThreaded(true);
        animation = this;
    }

    ~TWaitAnimForm() override {
        animation = nullptr;
        DeleteAtom(FAtom);
    }

    /// The starts that have not been stopped, the first aside.
    int NestCount = 0;

private:
    void ShowLayer() override {
        SetLayerBounds(TRect::FromSize(Bounds().Left, Bounds().Top, FSide, FSide), false);
        TThreadedLayeredControl::ShowLayer();
    }

    void PaintFrame() override {
        // Comes before painting: if it restarts the clock, this very frame already has Elapsed()
        // at 0 and begins the fade-in.
        if (++FFrameCount % kFramesPerForegroundCheck == 0) FollowForeground();
        PaintWaitRing(Buffer(), FDotRadius, Elapsed(), MillisecondClock());
        PlaceAtCursor({-Round(FSide * kCursorInRing.X), -Round(FSide * kCursorInRing.Y)});
    }

    void FollowForeground() {
        const bool wasHidden = Alpha == 0;
        Alpha = ProcessIsInForeground() ? kFullAlpha : 0;
        // Coming back to the foreground, the ring fades in anew instead of appearing in
        // mid-motion.
        if (wasHidden && Alpha > 0) RestartClock();
    }

    const ATOM FAtom = AddAtomW(kAtomName);
    /// Odd, so that the ring has a pixel at its centre.
    const int FSide = MainMetrics().ScaleInt(kSide) | 1;
    const float FDotRadius = MainMetrics().ScaleF(kDotRadius);
    unsigned FFrameCount = 0;
};

}  // namespace

void OfferWaitAnimation() { SetWaitAnimationHooks({StartWaitAnimation, StopWaitAnimation}); }

void WithdrawWaitAnimation() {
    // The hooks go first, so that no start through them can make another ring.
    SetWaitAnimationHooks({});
    Free(animation);
}

void StartWaitAnimation() {
    if (animation) {
        ++animation->NestCount;
    } else if (!FindAtomW(kAtomName)) {
        Create<TWaitAnimForm>(&Application())->CreateLayerWindow();
    }
}

void StopWaitAnimation() {
    // Two starts leave the count at 1: the first stop makes it 0 and keeps the ring, the second
    // makes it -1 and frees it.
    if (animation && --animation->NestCount < 0) Free(animation);
}

// The ring breathes: as it draws together, the dots close up behind the first and dwindle into a tail.
void PaintWaitRing(TDIB& dib, float dotRadius, int elapsedMs, std::uint32_t clockMs) {
    const double turns = kFirstTurn + elapsedMs * kTurnsPerMs;
    // Runs between 0, drawn together, and 1, spread out. At the start it is about 0.07, so the
    // ring begins nearly closed.
    const double breath = (std::sin(kTurn * turns / kTurnsPerBreath) + 1) / 2;
    const double center = (dib.Width() - 1) / 2.0;
    const double radius = (center - dotRadius + 0.5) * std::lerp(kTightestRadius, 1.0, breath);
    // Six dots stand 60 degrees apart at full breath and 9 degrees at none.
    const double spacing = std::lerp(kTightestSpread, 1.0, breath) * kTurn / kDotCount;
    const double fadeIn = std::clamp(elapsedMs / kFadeInMs, 0.0, 1.0);
    const float hue = float(clockMs % kHueCycleMs) / kHueCycleMs;
    const TPixelColor color = SwapRedBlue(Opaque(HLSToColor(hue, kLightness, 1)));

    dib.FillRectAlpha(dib.GetBounds(), 0);
    for (int dot = 0; dot < kDotCount; ++dot) {
        // The angle falls as time goes on, so dots with a higher number trail behind the first.
        const double angle = dot * spacing - kTurn * turns;
        // At breath 0 the last dot reaches 5/6, which leaves it a sixth of the opacity; at breath
        // 1 all dots are alike.
        const double waning = dot * (1 - breath) / kDotCount;
        dib.FillRingAA(float(center + radius * std::sin(angle)), float(center + radius * std::cos(angle)), 0,
                       float(dotRadius * (1 - waning / 3) + 0.5), color, float((1 - waning) * fadeIn));
    }
}
