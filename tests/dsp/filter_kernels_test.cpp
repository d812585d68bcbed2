/*
 * Feeds short impulses and constant signals to the filter kernels and compares the output with
 * results worked out by hand. The mono, stereo, double and ramped variants share one set of
 * coefficients, mostly simple binary fractions, so many results can be compared exactly.
 * ImpulseResponse splits its run into two calls, so a kernel must keep its state between blocks to
 * pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dsp/kernels/tables.h"

namespace {

using TFloats = std::vector<float>;

constexpr TFilterCoefs kCoefs{.SecondFrequency = 0.25f,
                              .Frequency = 0.5f,
                              .Q = 0.5f,
                              .B0 = 1,
                              .B1 = 2,
                              .B2 = 3,
                              .A1 = -0.5,
                              .A2 = 0.25,
                              .Drive = 2,
                              .Cutoff = 0.5};

// Three frames of the response to an impulse in the last channel, run as two blocks. Any other channel must stay
// silent.
template <class TState, class T = float>
TFloats ImpulseResponse(int channels, auto kernel, auto... ramp) {
    std::vector<TState> states(channels);
    std::vector<T> block(3 * channels);
    block[channels - 1] = 1;
    kernel(kCoefs, states.data(), block.data(), block.data(), 2, ramp...);
    // Continues at the third frame with the same states. A ramp starts again from the plain
    // coefficients here.
    kernel(kCoefs, states.data(), &block[2 * channels], &block[2 * channels], 1, ramp...);

    TFloats response;
    for (int i = 0; i < 3 * channels; ++i) {
        if (i % channels == channels - 1) {
            response.push_back(static_cast<float>(block[i]));
        } else {
            EXPECT_EQ(block[i], 0);
        }
    }
    return response;
}

TEST(FilterKernels, BiquadsFollowTheDifferenceEquation) {
    // The full filter gives 1, then 2 + 0.5 * 1 = 2.5, then 3 + 0.5 * 2.5 - 0.25 * 1 = 4. The band
    // variants leave out B1, so the second value is only 0.5 and the third 3 + 0.25 - 0.25.
    const TFloats full{1, 2.5, 4}, band{1, 0.5, 3};
    EXPECT_EQ(ImpulseResponse<TBiquadState>(1, kFilterKernels.BiquadMono), full);
    EXPECT_EQ(ImpulseResponse<TBiquadState>(2, BiquadStereo), full);
    EXPECT_EQ((ImpulseResponse<TBiquadState, double>(2, BiquadStereoDouble)), full);
    EXPECT_EQ(ImpulseResponse<TBiquadState>(2, BandBiquadStereo), band);
    EXPECT_EQ((ImpulseResponse<TBiquadState, double>(2, BandBiquadStereoDouble)), band);
}

TEST(FilterKernels, SpringsFollowTheMass) {
    // The low pass is the position of a mass pulled towards the input. With 0.5 for both factors,
    // the speed is 0.5, then 0.25 - 0.25 = 0, then -0.25, so the position runs 0.5, 0.5, 0.25. The
    // high pass is the input less the position, and it uses SecondFrequency.
    const TFloats low{0.5, 0.5, 0.25}, high{0.75, -0.3125, -0.265625};
    EXPECT_EQ(ImpulseResponse<TSpringState>(2, MassSpringLowPassStereo), low);
    EXPECT_EQ(ImpulseResponse<TSpringState>(2, MassSpringHighPassStereo), high);
    EXPECT_EQ(ImpulseResponse<TSpringState>(1, MassSpringHighPassMono, TFilterRamp{}), high);
    EXPECT_EQ(ImpulseResponse<TSpringState>(1, MassSpringLowPassMono, TFilterRamp{0.5f, 0.5f}),
              (TFloats{0.5, 0.25, -0.125}));

    TSpringFilter filter{.Frequency = 0.25f, .Damping = 0.5f};
    TFloats block{1, 0, 0};
    SpringHighPassMono(filter, block.data(), block.data(), 3);
    EXPECT_EQ(block, high);

    // Clears the motion left by the high pass, which would add to the next impulse.
    filter.Channels = {};
    block = {0, 1, 0, 0};
    SpringLowPassStereo(filter, block.data(), block.data(), 2, 0.5f, 0.5f);
    EXPECT_EQ(block, (TFloats{0, 0.5, 0, 0.25}));

    block.assign(200, 0);
    SpringHighPassStereo(filter, block.data(), block.data(), 100);
    // The input is silent, so this output comes from the state the low pass left behind.
    EXPECT_EQ(block[1], -0.0625f);
    EXPECT_EQ(filter.Channels[1].Position, 0) << "a decayed state is flushed";
}

TEST(FilterKernels, StateVariableFilterGivesThreeOutputs) {
    TStateVariableState states[2];
    TFloats low(2), band(2), high(2);
    StateVariableMono(kCoefs, states, TFloats{1, 0}.data(), {low.data(), band.data(), high.data()}, 2);
    // The low output adds half of the previous band value: 0, then 0.5 * 0.5 = 0.25. The high
    // output of the second frame is 0 - 0.25 - 0.5 * 0.5 = -0.5.
    EXPECT_EQ(low, (TFloats{0, 0.25}));
    EXPECT_EQ(band, (TFloats{0.5, 0.25}));
    EXPECT_EQ(high, (TFloats{1, -0.5}));

    states[0] = {};
    low = band = high = TFloats(4);
    StateVariableStereoRamp(kCoefs, states, TFloats{0, 1, 0, 0}.data(), {low.data(), band.data(), high.data()}, 2,
                            {0.5f, 0.5f});
    // The ramp has raised both factors to 1 by the second frame, so low becomes 0.5 and high 0 -
    // 0.5 - 0.5 = -1.
    EXPECT_EQ(low, (TFloats{0, 0, 0, 0.5}));
    EXPECT_EQ(high, (TFloats{0, 1, 0, -1}));
}

TEST(FilterKernels, LaddersSettleAtTheGainOfTheirFeedback) {
    const auto settled = [](auto kernel, float input) {
        TFilterCoefs coefs = kCoefs;
        coefs.Q = -0.5f;
        TLadderState state;
        TFloats block(2000, input);
        kernel(coefs, &state, block.data(), block.data(), 2000);
        return block.back();
    };
    // Half of the output is fed back with a negative sign, so the cascade rests where 0.2 = 0.3 -
    // 0.5 * 0.2. The ladder also doubles its input by Drive: 0.3 = 2 * (0.3 - 0.5 * 0.3).
    EXPECT_NEAR(settled(OnePoleCascadeMono, 0.3f), 0.2, 1e-5);
    EXPECT_NEAR(settled(LadderMono, 0.3f), 0.3, 1e-5);

    EXPECT_EQ(ImpulseResponse<TLadderState>(2, OnePoleCascadeStereo),
              ImpulseResponse<TLadderState>(1, OnePoleCascadeMono));
    // The first frame of an impulse: the driven input, then each stage half way from rest to its saturated input.
    const auto saturate = [](double u) {
        const double a = std::abs(u);
        return u * (a * a + 3 * a + 6) / (a * a * a + 3 * a * a + 6 * a + 12);
    };
    // The impulse of 1 times the Drive of 2. At rest there is no feedback yet, so Q plays no part
    // in this frame.
    double saturated = 2;
    for (int stage = 0; stage < 4; ++stage) saturated = 0.5 * saturate(saturated);
    EXPECT_NEAR(ImpulseResponse<TLadderState>(2, LadderStereo)[0], saturated, 1e-7);
    EXPECT_NEAR(ImpulseResponse<TLadderState>(1, LadderMono)[0], saturated, 1e-7);
}

}  // namespace
