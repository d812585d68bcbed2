#include "platform/core/startup.h"

// Delegating makes the object whole first, so the destructor also runs when a step raises.
TStartupSequence::TStartupSequence(std::span<const TStartupStep> steps) : TStartupSequence() {
    FStarted.reserve(steps.size());
    for (const TStartupStep& step : steps) {
        if (step.Start) step.Start();
        FStarted.push_back(step);
    }
}

TStartupSequence::~TStartupSequence() {
    for (auto step = FStarted.rbegin(); step != FStarted.rend(); ++step) {
        if (step->Stop) step->Stop();
    }
}
