/*
 * Feeds the detector blocks of sound and silence, and checks when it falls asleep and wakes.
 * Follow() answers true only for the block that changes the state, which is what the counting
 * helper relies on.
 */
#include "tonewarp/silence_detector.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr int kLimit = 1000, kBlock = 100;

/// Awake, with the limit ahead of it.
class SilenceDetector : public testing::Test {
protected:
    SilenceDetector() {
        Detector.SetLimit(kLimit);
        Detector.Follow(false, kBlock);
    }

    /// The number of silent blocks after which it falls asleep.
    int FallAsleep() {
        int blocks = 1;
        while (!Detector.Follow(true, kBlock)) ++blocks;
        return blocks;
    }

    TSilenceDetector Detector;
};

TEST_F(SilenceDetector, SleepsOnceTheLimitHasPassedAndWakesAtTheFirstSound) {
    // Ten blocks of 100 just use up the limit of 1000, so the eleventh is the one that passes it.
    EXPECT_EQ(FallAsleep(), kLimit / kBlock + 1);
    EXPECT_TRUE(Detector.Asleep());

    EXPECT_FALSE(Detector.Follow(true, 0));
    EXPECT_TRUE(Detector.Follow(false, kBlock));
    EXPECT_FALSE(Detector.Asleep());
    EXPECT_EQ(FallAsleep(), kLimit / kBlock + 1) << "the sound has set the limit again";
}

TEST_F(SilenceDetector, StaysAsleepThroughMoreSilenceThanAnIntCounts) {
    FallAsleep();
    constexpr int kLongBlock = 1 << 20;
    // INT_MAX / 2^20 is 2047, so these 6141 blocks add up to about three times what an int holds.
    for (int block = 0; block < 3 * (INT_MAX / kLongBlock); ++block) {
        ASSERT_FALSE(Detector.Follow(true, kLongBlock)) << "woke after " << block << " blocks";
    }
    EXPECT_TRUE(Detector.Asleep());
}

}  // namespace
