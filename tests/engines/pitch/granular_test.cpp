/*
 * Runs the granular engine against three kinds of reference: tabulated points of the character
 * curves, a second engine set by hand, and grain positions measured in the output. The jitter
 * checks feed a constant and then a slow ramp, so that the place and height of each grain's peak
 * show when it started and how far back it read. The last test drives the bare engine, without the
 * TGranular driver that the others use.
 */
#include <gtest/gtest.h>

#include "engines/pitch/engine_driver.h"
#include "engines/pitch/grain_character.h"

namespace {

using enum GeneralTonewarpParam;
constexpr float kRate = 44100;

TEST(Granular, CharacterCurvesPassThroughTheirPoints) {
    const struct {
        float Position, Blend;
        TGrainCharacter Expected;
    } cases[] = {
        {0, 0, {107.917f, 4.68f, 0.17f, 0.12f}},          {0.25f, 1, {119.284f, 3.38f, 0, 0}},
        {0.48f, 0, {64.267f, 2.6832f, 0.0068f, 0.0648f}}, {0.51f, 0.5f, {99.412f, 2.4544f, 0.01375f, 0.03125f}},
        {0.6f, 0, {76.891f, 2.888f, 0.01889f, 0.30834f}}, {1, 0.5f, {108.585f, 3.16f, 0.14f, 0.34501f}},
    };
    for (const auto& [position, blend, expected] : cases) {
        SCOPED_TRACE(position);
        const TGrainCharacter actual = GrainCharacter(position, blend);
        EXPECT_NEAR(actual.Milliseconds, expected.Milliseconds, 1e-2);
        EXPECT_NEAR(actual.Density, expected.Density, 1e-4);
        EXPECT_NEAR(actual.SpacingJitter, expected.SpacingJitter, 1e-4);
        EXPECT_NEAR(actual.PositionJitter, expected.PositionJitter, 1e-4);
    }
}

// Character 6 has to act as Pitch 6 together with the curves read at position 0.75. The outputs
// are compared exactly, so a setting that was left out or rounded differently would show.
TEST(Granular, CharacterSetsThePitchAndAllFourGrainSettings) {
    const TGrainCharacter c = GrainCharacter(0.75f, 0.25f);
    TGranular byHand(kRate, {{Pitch, 6},
                             {GrainLength, c.Milliseconds},
                             {Density, c.Density},
                             {SpacingJitter, c.SpacingJitter},
                             {PositionJitter, c.PositionJitter}});
    const TSignal input = WhiteNoise(20000);
    EXPECT_TRUE(TGranular(kRate, {{Character, 6}, {CharacterBlend, 0.25f}}).Run(input) == byHand.Run(input));
}

/// Where the middle of each grain of 441 frames lies in the output, and the value there.
std::vector<std::pair<int, float>> GrainPeaks(const TSignal& output) {
    // A flat top of two equal samples counts once, at its first frame, because the test is strict
    // on the left and not on the right.
    std::vector<std::pair<int, float>> peaks;
    for (int i = 3000; i + 1 < int(output.size()); ++i)
        if (output[i] > 0.005f && output[i] > output[i - 1] && output[i] >= output[i + 1])
            peaks.emplace_back(i, output[i]);
    return peaks;
}

TEST(Granular, JitterSpreadsOverItsReach) {
    std::vector<double> gaps, lags;
    // At Density 1, grains of 10 ms, or 441 frames, follow one another without overlap, so each
    // leaves a peak of its own.
    const auto spaced = GrainPeaks(
        TGranular(kRate, {{GrainLength, 10}, {Density, 1}, {SpacingJitter, 0.25f}}).Run(TSignal(88200, 0.3f)));
    for (size_t i = 1; i < spaced.size(); ++i) gaps.push_back(spaced[i].first - spaced[i - 1].first);
    EXPECT_NEAR(std::ranges::min(gaps), 441 + 20, 25);
    EXPECT_NEAR(std::ranges::max(gaps), 441 + 480, 25);

    // On a ramp, the height of a grain tells how far back it reads.
    const TSignal ramp = SignalOf(44100, [](double i) { return 0.01 + i * 1e-6; });
    for (const auto& [frame, height] :
         GrainPeaks(TGranular(kRate, {{GrainLength, 10}, {Density, 1}, {PositionJitter, 1}}).Run(ramp)))
        lags.push_back((ramp[frame] - std::atanh(height) / 1.002) * 1e6);
    EXPECT_NEAR(std::ranges::min(lags), 70, 75);
    EXPECT_NEAR(std::ranges::max(lags), 1935, 75);
}

TEST(Granular, HasNoGrainsUntilTheirLengthIsSet) {
    GeneralTonewarpImpl engine;
    engine.Init(kRate);
    TSignal signal(2000, 0.5f);
    // The buffer is both input and output. Half of the 0.5 comes back and no grain adds to it.
    engine.Process(2000, 1, signal.data(), signal.data());
    EXPECT_EQ(signal, TSignal(2000, 0.25f));
}

}  // namespace
