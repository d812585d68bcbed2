#include "dsp/smoothing.h"

#include <algorithm>
#include <cmath>

#include "base/number_tools.h"
#include "dsp/audio_constants.h"

namespace {

// Stages in a row add up like variances, so each gets the time divided by the root of their number.
void SetupEqualStages(TSmootherCoefs& coefs, int stages, double time) {
    constexpr double kShareOfTime[] = {1, kInvSqrt2, kInvSqrt3};
    std::fill_n(coefs.Poles.begin(), stages, DecayCoefficient(std::max(time * kShareOfTime[stages - 1], 1.0)));
}

void SetupFractionalStages(TSmootherCoefs& coefs, double stages, double time) {
    const double fullStageTime = time / std::sqrt(stages);
    double stagesLeft = stages;
    for (double& pole : coefs.Poles) {
        pole = stagesLeft > 0 ? DecayCoefficient(fullStageTime * std::min(stagesLeft, 1.0)) : 0;
        stagesLeft -= 1;
    }
    coefs.Mode = TSmootherMode::ThreeStages;
}

// The second difference of three exponentials, scaled to unit gain: its step response starts flat.
void SetupThreeBranch(TSmootherCoefs& coefs, double time, double shape) {
    constexpr double kDecayPerTime = 4.8;
    constexpr double kShortestTime = 10;
    const double pole = 1 - kDecayPerTime / std::max(time, kShortestTime);
    coefs.Poles = {pole, pole * shape, pole * shape * shape};

    const auto area = [&](int branch) { return -1 / std::log(coefs.Poles[branch]); };
    const double weight = 1 / (area(0) - 2 * area(1) + area(2));
    coefs.Weights = {weight, -2 * weight, weight};
}

}  // namespace

double DecayCoefficient(double time) { return std::exp(LnOnePercent / time); }

void SetupSmoother(TSmootherCoefs& coefs, TSmootherMode mode, double time, double shape) {
    coefs.Mode = time > 0 ? mode : TSmootherMode::Off;
    switch (coefs.Mode) {
        case TSmootherMode::OnePole: SetupEqualStages(coefs, 1, time); break;
        case TSmootherMode::TwoStages: SetupEqualStages(coefs, 2, time); break;
        case TSmootherMode::ThreeStages: SetupEqualStages(coefs, 3, time); break;
        case TSmootherMode::FractionalStages: SetupFractionalStages(coefs, shape, time); break;
        case TSmootherMode::ThreeBranch: SetupThreeBranch(coefs, time, shape); break;
        case TSmootherMode::Off: break;
    }
}

void AttackReleaseBlock(TAttackReleaseState& state, float* values, int count) {
    const double release = state.AttackOnly ? state.Attack : state.Release;
    double value = state.Value;
    for (int i = 0; i < count; ++i) {
        const double input = values[i];
        value = input + (value - input) * (input < value ? release : state.Attack);
        values[i] = static_cast<float>(value);
    }
    state.Value = ZeroIfTiny(value);
}
