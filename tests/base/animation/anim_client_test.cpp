/*
 * Checks how per-frame callbacks are added, called and removed, and how decay and smoothing follow
 * time. A manual clock moves time by hand wherever calls or elapsed time are counted, so those
 * results don't depend on real frames. The timer and its settings outlive a test, so the tests
 * reset or restore what they rely on.
 */
#include "base/animation/anim_client.h"

#include <gtest/gtest.h>

#include "base/settings.h"
#include "support/anim_clock.h"

namespace {

TEST(AnimClient, AcquiresTheTimerOnlyToAddACallback) {
    ReleaseAnimTimer();
    auto frame = [] {};
    EXPECT_FALSE(RemoveAnimCallback(Bind(frame)));
    EXPECT_FALSE(RemoveAnimCallbacksOf(&frame));
    EXPECT_EQ(AnimTimer(), nullptr);

    EXPECT_TRUE(AddAnimCallback(Bind(frame), false));
    EXPECT_NE(AnimTimer(), nullptr);
    EXPECT_TRUE(RemoveAnimCallbacksOf(&frame));
}

TEST(AnimClient, CallsAtOnceUnlessTheCallbackIsAlreadyRunning) {
    TManualAnimClock clock;
    int calls = 0;
    auto frame = [&] { ++calls; };
    EXPECT_TRUE(AddAnimCallback(Bind(frame), true));
    // Adding it again succeeds without a call or a second entry: one call at once and three steps
    // make 4.
    EXPECT_TRUE(AddAnimCallback(Bind(frame), true));
    EXPECT_EQ(calls, 1);
    clock.Step(3);
    EXPECT_EQ(calls, 4);

    EXPECT_TRUE(RemoveAnimCallback(Bind(frame)));
    clock.RefuseCallbacks = true;
    // Even when the clock refuses the callback, it is called once, which makes 5; the step that
    // follows no longer reaches it.
    EXPECT_FALSE(AddAnimCallback(Bind(frame), true));
    clock.Step();
    EXPECT_EQ(calls, 5);
}

TEST(AnimClient, DecaysByElapsedTimeWhateverTheFrameRate) {
    TManualAnimClock clock;
    EXPECT_NEAR(AnimDecayFactor(300), 0.782, 5e-4);
    EXPECT_EQ(AnimDecayFactor(0), 0);

    float level = 1;
    int frames = 0;
    auto fade = [&] {
        level *= AnimDecayFactor(300);
        frames += AnimElapsedFrames();
    };
    AddAnimCallback(Bind(fade), false);
    // Ten frames of 16 ms, then one late step of 140 ms that counts as 9, make 19. Together they
    // last 300 ms, the time in which the level falls to a hundredth.
    clock.Advance(160);
    clock.StepLate(140);
    EXPECT_NEAR(level, 0.01, 1e-6);
    EXPECT_EQ(frames, 19);
}

TEST(AnimClient, SmoothingFollowsTheSettingAndTheInterval) {
    TManualAnimClock clock;
    const int interval = AnimInterval(), factor = SmoothingFactor();
    SetAnimInterval(32);
    EXPECT_EQ(clock.Interval(), 32);
    SetSmoothingFactor(256);
    EXPECT_NEAR(AnimSmoothing(), 0.4148, 1e-4);
    SetSmoothingFactor(0);
    EXPECT_EQ(AnimSmoothing(), 1);
    SetSmoothingFactor(factor);
    SetAnimInterval(interval);
}

}  // namespace
