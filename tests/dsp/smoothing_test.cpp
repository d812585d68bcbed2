#include "dsp/smoothing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dsp/audio_renderer.h"
#include "dsp/interpolation_quality.h"

namespace {

using enum TSmootherMode;

// The first outputs after a jump from 3 to 4, less 3.
std::vector<double> StepResponse(TSmootherMode mode, double time, double shape, int steps) {
    TSmootherCoefs coefs;
    TSmootherState state;
    SetupSmoother(coefs, mode, time, shape);
    ResetSmoother(state, 3);
    EXPECT_EQ(SmootherStep(coefs, state, 3), 3);
    std::vector<double> response(steps);
    for (double& value : response) value = SmootherStep(coefs, state, 4) - 3;
    return response;
}

TEST(Smoothing, EveryModeStartsAsItsStagesDictateAndSettles) {
    const auto firstStep = [](double time) { return 1 - std::pow(0.01, 1 / time); };
    const double fractional = 100 / std::sqrt(2.5);
    const struct {
        TSmootherMode Mode;
        double Time, Shape, First;
    } cases[] = {
        {OnePole, 100, 0, firstStep(100)},
        {OnePole, 0.5, 0, 0.99},
        {TwoStages, 100, 0, std::pow(firstStep(100 / std::sqrt(2)), 2)},
        {ThreeStages, 100, 0, std::pow(firstStep(100 / std::sqrt(3)), 3)},
        {ThreeStages, 1.5, 0, std::pow(0.99, 3)},
        {FractionalStages, 100, 1, firstStep(100)},
        {FractionalStages, 100, 2.5, std::pow(firstStep(fractional), 2) * firstStep(fractional / 2)},
        {ThreeBranch, 100, 0.9, 0},
        {TwoStages, 0, 0, 1},
        {static_cast<TSmootherMode>(9), 100, 0, 1},
    };
    for (const auto& [mode, time, shape, first] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(mode) << " over " << time);
        const auto response = StepResponse(mode, time, shape, 1000);
        EXPECT_NEAR(response.front(), first, 1e-12);
        EXPECT_NEAR(response.back(), 1, 1e-4);
    }
    EXPECT_NEAR(StepResponse(OnePole, 100, 0, 100).back(), 0.99, 1e-12);
    EXPECT_EQ(StepResponse(ThreeBranch, 5, 0.9, 9), StepResponse(ThreeBranch, 10, 0.9, 9));
}

TEST(Smoothing, AttackAndReleaseFollowTheDirection) {
    TAttackReleaseState state{.Attack = 0.5, .Release = 0.75};
    std::vector<float> values{1, 0};
    AttackReleaseBlock(state, values.data(), 2);
    EXPECT_EQ(values, (std::vector{0.5f, 0.375f}));

    state.AttackOnly = true;
    values.assign(30, 0);
    AttackReleaseBlock(state, values.data(), 30);
    EXPECT_EQ(values.front(), 0.1875f);
    EXPECT_GT(values.back(), 0);
    EXPECT_EQ(state.Value, 0);
}

TEST(AudioRenderer, DerivesItsValuesFromTheRate) {
    TAudioRenderer renderer;
    EXPECT_FLOAT_EQ(renderer.NyquistLimit(), 22045.59f);
    EXPECT_NEAR(std::pow(renderer.SmoothingCoefficient(), 661.5), 0.01, 1e-6);

    renderer.SetSampleRate(48000);
    const TAudioRenderer copy(&renderer);
    EXPECT_DOUBLE_EQ(copy.RateRatio(), 0.91875);
    EXPECT_FLOAT_EQ(copy.MillisecondStep(), 0.00091875f);
    EXPECT_DOUBLE_EQ(copy.AngularStep() * 48000, 6.283185307179586);
    EXPECT_DOUBLE_EQ(copy.MillisecondsToSamples(10), 480);
}

TEST(InterpolationQuality, StartsAtTwelvePointsAndFollowsTheSetting) {
    const int initial = InterpolationQuality();
    EXPECT_EQ(InterpolationPoints(), 12);
    for (const auto& [setting, points] : {std::pair{1, 1}, {2, 3}, {9, 256}, {10, 256}, {0, 1}, {11, 1}}) {
        SetInterpolationQuality(setting);
        EXPECT_EQ(InterpolationPoints(), points);
    }
    SetInterpolationQuality(initial);
}

}  // namespace
