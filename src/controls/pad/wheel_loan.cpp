/*
 * Saves a wheel's settings on construction and writes them back on destruction, so a loan must be
 * taken before the drag changes anything on the wheel. Lead and Follow then tune two lent wheels
 * to share one drag.
 */
#include "controls/pad/wheel_loan.h"

namespace {

constexpr TWheelOptions kDragOptions = wwNoMouseRelocation | wwTweakSmoothing | wwFlipOrientation;

}  // namespace

TWheelLoan::TWheelLoan(TCustomWheel& wheel)
    : FWheel(&wheel),
      FLinkedWheel(wheel.LinkedWheel()),
      FOnMouseUp(wheel.OnMouseUp),
      FOptions(wheel.Options() & kDragOptions),
      FMoveSpeed(wheel.MoveSpeed()),
      FSlowMotionDiv(wheel.SlowMotionDiv()) {}

TWheelLoan::~TWheelLoan() {
    // A wheel freed during the drag has turned this null.
    if (!FWheel) return;
    FWheel->SetLinkedWheel(FLinkedWheel);
    FWheel->OnMouseUp = FOnMouseUp;
    // Only the drag's own options go back; others changed meanwhile stay as they are.
    FWheel->SetOptions(FWheel->Options().Without(kDragOptions) | FOptions);
    FWheel->SetMoveSpeed(FMoveSpeed);
    FWheel->SetSlowMotionDiv(FSlowMotionDiv);
    if (FFollows) FWheel->SetFXActive(false);
}

void TWheelLoan::Lead(TTrackBarOrientation axis) {
    FWheel->SetOption(wwFlipOrientation, FWheel->Orientation() != axis);
    FWheel->SetOption(wwNoMouseRelocation | wwTweakSmoothing, true);
}

void TWheelLoan::Follow(TWheelLoan& leader) {
    leader.FWheel->SetLinkedWheel(FWheel);
    // Rests on the follower's own orientation, not on the leader's axis.
    FWheel->SetOption(wwFlipOrientation, FWheel->Orientation() == trHorizontal);
    FWheel->SetOption(wwTweakSmoothing, true);
    FWheel->SetFXActive(true);
    FFollows = true;
}
