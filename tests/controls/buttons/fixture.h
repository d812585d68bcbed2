#pragma once

#include <gtest/gtest.h>

#include "base/settings.h"
#include "support/anim_clock.h"
#include "support/controls/environment.h"
#include "support/controls/test_window.h"

/// A window on a stepped clock. The shared settings are put back afterwards.
class TControlTest : public testing::Test {
protected:
    ~TControlTest() override { SetFancyAnimations(FFormerLevel); }

    TManualAnimClock Clock;
    TTestWindow Window{300, 200};

private:
    int FFormerLevel = FancyAnimationLevel();
};

/// Counts how often an event is raised.
struct TEventCounter {
    int Count = 0;

    void operator()(TObject*) { ++Count; }
};
