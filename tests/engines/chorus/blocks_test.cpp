/*
 * Measures the building blocks of the chorus from outside: filters by their gain at chosen
 * frequencies, the delay line by a ramp whose values reveal their own age, and the gate by
 * counting frames. The left and right sides get different settings or signals where they must not
 * affect each other.
 */
#include <gtest/gtest.h>

#include "engines/chorus/stereo_chorus.h"
#include "support/signals.h"

namespace {

/// The gain of a filter at a frequency, from its impulse response at 44.1 kHz.
double GainAt(auto process, double frequency) {
    // Sums the first 2000 frames of the response against a rotating phase, so the response must
    // have died away by then.
    std::complex<double> sum;
    for (int i = 0; i < 2000; ++i)
        sum += double(process(BothSides(i == 0))) * std::polar(1.0, -2 * std::numbers::pi * frequency * i / 44100);
    return std::abs(sum);
}

TEST(ChorusBlocks, EveryDesignHasItsGainsBelowAtAndAboveItsFrequency) {
    constexpr float kQ = 2, kGain = 3;
    using enum BiquadType;
    // Peaks and shelves reach the square of the gain parameter, here 9, and a shelf has the plain
    // gain at its corner. An unknown type gives silence.
    const std::pair<BiquadType, std::array<double, 3>> cases[] = {
        {LowPass, {1, kQ, 0}},
        {HighPass, {0, kQ, 1}},
        {Peaking, {1, kGain * kGain, 1}},
        {LowShelf, {kGain * kGain, kGain, 1}},
        {HighShelf, {1, kGain, kGain * kGain}},
        {BandPassConstantSkirt, {0, kQ, 0}},
        {BandPassUnityPeak, {0, 1, 0}},
        {Notch, {1, 0, 1}},
        {AllPass, {1, 1, 1}},
        {FirstOrderLowPass, {1, std::sqrt(0.5), 0}},
        {FirstOrderHighPass, {0, std::sqrt(0.5), 1}},
        {BiquadType(11), {0, 0, 0}},
    };
    for (const auto& [type, gains] : cases) {
        StereoBiquad biquad;
        biquad.designLeft(type, 3000, kQ, kGain);
        biquad.designRightPeak(500, 1, 2);
        const auto side = [&](TSide which) {
            // Copies the filter, so each measurement starts without the state of the one before.
            return [biquad, which](TStereo x) mutable { return biquad.processSplit(x)[which]; };
        };
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(GainAt(side(kLeft), std::array{0, 3000, 22050}[i]), gains[i], 1e-3) << int(type);
        EXPECT_NEAR(GainAt(side(kRight), 500), 4, 1e-3);
    }
}

TEST(ChorusBlocks, TheDelayLineCountsBackFromItsLatestFrameAcrossItsEndOnEachSide) {
    StereoDelayLine line;
    for (int i = 0; i <= 32770; ++i) line.write(TStereo{float(i - 32770), float(2 * (i - 32770))});
    const float delays[] = {0.0f, 1.0f, 2.25f, 3.5f, 100.0f};
    for (size_t i = 0; i < std::size(delays); ++i) {
        const float left = delays[i], right = delays[std::size(delays) - 1 - i];
        const TStereo read = line.readInterpolated(TStereo{left, right});
        EXPECT_FLOAT_EQ(read[kLeft], -left);
        EXPECT_FLOAT_EQ(read[kRight], -2 * right);
    }
    // Taps count the latest frame as 1, so tap 5 is 4 frames old.
    EXPECT_EQ(line.readTap(5)[kLeft], -4);
    EXPECT_EQ(line.readTap(5)[kRight], -8);
}

TEST(ChorusBlocks, TheGateHoldsAndThenFallsToATenthInItsReleaseTime) {
    const auto expectTimes = [](NoiseGate gate, int hold, int release) {
        EXPECT_EQ(gate.process(BothSides(0.001f))[kLeft], 0);
        // Opens both sides from the right one alone; the quieter input that follows then passes
        // until the hold ends.
        gate.process(TStereo{0, -0.0025f});
        const TSignal gains =
            SignalOf(hold + release, [&](double) { return gate.process(BothSides(0x1p-10f))[kLeft] * 1024; });
        EXPECT_EQ(gains[hold - 2], 1);
        EXPECT_LT(gains[hold - 1], 1);
        EXPECT_NEAR(gains.back(), 0.1, 1e-3);
    };
    NoiseGate gate;
    expectTimes(gate, 440, 6615);
    gate.setHold(0.5f);
    gate.setRelease(0.02f);
    expectTimes(gate, 22050, 882);
}

}  // namespace
