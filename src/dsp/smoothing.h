// Value smoothers. Times are counted in steps (samples, frames or ticks): the time a jump takes to decay to 1 %.
#pragma once

#include <array>

inline constexpr double LnOnePercent = -4.605170185988091;

/// The one-pole coefficient that leaves 1 % of a jump after `time` steps; `time` must be positive.
double DecayCoefficient(double time);

enum class TSmootherMode {
    Off = -1,             ///< The input passes through.
    OnePole = 0,          ///< Starts at full speed.
    ThreeBranch = 1,      ///< Starts with zero slope; the shape lies strictly between 0 and 1.
    ThreeStages = 2,      ///< Three one-pole stages in a row.
    TwoStages = 3,        ///< Two one-pole stages in a row.
    FractionalStages = 4  ///< The shape is the number of stages, up to 3; runs as ThreeStages.
};

/// How to smooth. One record can serve any number of values.
struct TSmootherCoefs {
    std::array<double, 3> Poles{};
    std::array<double, 3> Weights{};  ///< ThreeBranch only.
    TSmootherMode Mode = TSmootherMode::Off;
};

/// One smoothed value. The stages hold its distance from Base, so that a reset value starts settled.
struct TSmootherState {
    std::array<double, 3> Stages{};
    double Base = 0;
};

/// A time that is not positive switches the smoother off.
void SetupSmoother(TSmootherCoefs& coefs, TSmootherMode mode, double time, double shape);

/// Makes the smoothed value jump to `value`.
inline void ResetSmoother(TSmootherState& state, double value) { state = {.Base = value}; }

/// Moves one step towards `input` and returns the smoothed value.
inline double SmootherStep(const TSmootherCoefs& coefs, TSmootherState& state, double input) {
    const auto follow = [](double& value, double target, double pole) {
        return value = target + (value - target) * pole;
    };
    const auto& [c0, c1, c2] = coefs.Poles;
    auto& [s0, s1, s2] = state.Stages;
    const double distance = input - state.Base;
    switch (coefs.Mode) {
        case TSmootherMode::OnePole: return follow(state.Base, input, c0);
        case TSmootherMode::TwoStages: return state.Base + follow(s1, follow(s0, distance, c0), c1);
        case TSmootherMode::ThreeStages: return state.Base + follow(s2, follow(s1, follow(s0, distance, c0), c1), c2);
        case TSmootherMode::ThreeBranch:
            s0 = c0 * s0 + distance;
            s1 = c1 * s1 + distance;
            s2 = c2 * s2 + distance;
            return state.Base + coefs.Weights[0] * s0 + coefs.Weights[1] * s1 + coefs.Weights[2] * s2;
        default: return input;
    }
}

/// A one-pole follower that rises and falls at different speeds.
struct TAttackReleaseState {
    double Attack = 0;
    double Release = 0;
    double Value = 0;         ///< The last output.
    bool AttackOnly = false;  ///< Falls with the attack coefficient too.
};

/// Smooths `count` values in place.
void AttackReleaseBlock(TAttackReleaseState& state, float* values, int count);
