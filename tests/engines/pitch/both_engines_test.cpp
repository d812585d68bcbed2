/*
 * Runs the same expectations against the granular and the PSOLA engine, each wrapped in a
 * TEngineDriver that initialises it and feeds it blocks. The typed suite builds each test twice,
 * and the tests reach parameters through the driver's TParam, so one body fits both sets of
 * identifiers. Some compare pitch or level, others demand identical samples from two drivers.
 * Tests that need a special call order, such as processing before Init, go to the engine itself.
 */
#include <gtest/gtest.h>

#include <limits>
#include <thread>

#include "engines/pitch/engine_driver.h"
#include "support/allocations/allocation_counter.h"

namespace {

constexpr float kRate = 44100;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN(), kInfinity = std::numeric_limits<float>::infinity();

template <class TDriver>
class BothEngines : public testing::Test {};
using TDrivers = testing::Types<TGranular, TPSOLA>;
// The empty last argument stands for the optional name generator and avoids a warning about a
// variadic macro called without one.
TYPED_TEST_SUITE(BothEngines, TDrivers, );

TYPED_TEST(BothEngines, ShiftASawtoothByAFifthAtEveryRate) {
    for (const float rate : {22050.0f, 32000.0f, 44100.0f, 48000.0f, 89999.0f, 96000.0f, 192000.0f}) {
        // Half a second of sound, of which the first half is left out so that the start-up doesn't
        // blur the measurement.
        const TSignal output =
            TypeParam(rate, {{TypeParam::TParam::Pitch, 7}}).Run(Sawtooth(size_t(rate / 2), 220, rate));
        // Periods are whole samples, which tells at low rates.
        EXPECT_NEAR(PitchOf(SecondHalf(output), rate), 330, rate < kRate ? 5 : 3.3) << rate;
    }
}

TYPED_TEST(BothEngines, RepeatsAreShiftedAgainOnlyWhenTheyPassTheShifter) {
    using TParam = TypeParam::TParam;
    // Seven semitones applied twice make 220 * 2^(14/12) = 494 Hz; repeats that bypass the shifter
    // stay at the 330 Hz of the first pass.
    for (const auto& [mode, repeatPitch] : {std::pair{DelayPostShift, 494}, {DelayNoShift, 330}}) {
        TypeParam driver(
            kRate, {{TParam::Pitch, 7}, {TParam::DelayMode, mode}, {TParam::Tempo, 150}, {TParam::DelaySteps, 5}});
        driver.Run(TSignal(3 * 44100));  // The delay glides to half a second.
        // The note lasts 17640 samples and its first repeat starts 22050 after the note does. From
        // sample 33000 on, the note itself is over and the repeat still sounds, so the measurement
        // hears the repeat alone.
        TSignal note = Sawtooth(17640, 220, kRate);
        note.resize(44100);
        const TSignal output = driver.Run(note);
        EXPECT_NEAR(PitchOf(std::span(output).subspan(33000), kRate), repeatPitch, 0.02 * repeatPitch) << mode;
    }
}

TYPED_TEST(BothEngines, TheShortestSyncedDelayLeavesNoLateEcho) {
    using TParam = TypeParam::TParam;
    TypeParam driver(8000, {{TParam::DelayMode, DelayNoShift}, {TParam::DelaySteps, 0}});
    // Three seconds of silence let the delay glide to its target before the note arrives.
    driver.Run(TSignal(3 * 8000));
    EXPECT_GT(RmsOf(driver.Run(Sawtooth(4000, 220, 8000))), 0.05);
    // Lets the regular echoes die away. Anything heard in the four seconds after that would be a
    // late echo of the note.
    driver.Run(TSignal(8000));
    EXPECT_LT(RmsOf(driver.Run(TSignal(4 * 8000))), 1e-5);
}

TYPED_TEST(BothEngines, IgnoreParametersThatMeanNothingAndLimitTheDelay) {
    using TParam = TypeParam::TParam;
    using TSettings = TypeParam::TSettings;
    const TSettings echo = {{TParam::Pitch, 7}, {TParam::DelayMode, DelayNoShift}, {TParam::DelayTime, 20}};
    // Builds a new driver for each call, so nothing carries over, and applies the settings on top
    // of the echo. Results are compared sample by sample.
    const auto sound = [&](const TSettings& settings) {
        TypeParam driver(kRate, echo);
        for (const auto& [id, value] : settings) driver.Engine.SetParameter(id, value);
        return driver.Run(Sawtooth(2 * 44100, 220, kRate));
    };
    // Each row names two lists of settings and whether they must sound alike. A tempo of 0, -90 or
    // infinity must leave the former tempo in place, while 90 has to be heard, which proves that
    // the tempo matters here. NaN keeps the echo's own values. A delay of 0 counts as 1 and not as
    // 2, and 1e9 falls back to the same upper limit as 4010.
    const struct {
        TSettings Settings, Others;
        bool Same;
    } cases[] = {
        {{{TParam::Tempo, 0}, {TParam::DelaySteps, 1}}, {{TParam::DelaySteps, 1}}, true},
        {{{TParam::Tempo, -90}, {TParam::DelaySteps, 1}}, {{TParam::DelaySteps, 1}}, true},
        {{{TParam::Tempo, kInfinity}, {TParam::DelaySteps, 1}}, {{TParam::DelaySteps, 1}}, true},
        {{{TParam::Tempo, 90}, {TParam::DelaySteps, 1}}, {{TParam::DelaySteps, 1}}, false},
        {{{TParam::Pitch, kNaN}, {TParam::Feedback, kNaN}, {TParam::DelayMode, kNaN}}, {}, true},
        {{{TParam::DelayTime, 0}}, {{TParam::DelayTime, 1}}, true},
        {{{TParam::DelayTime, 0}}, {{TParam::DelayTime, 2}}, false},
        {{{TParam::DelayTime, 1e9f}}, {{TParam::DelayTime, 4010}}, true},
    };
    for (const auto& [settings, others, same] : cases)
        EXPECT_EQ(sound(settings) == sound(others), same) << settings.size() << " settings, " << others.size();
}

TEST(BothEngines, TheGranularEngineIgnoresADensityThatIsNotPositive) {
    using enum GeneralTonewarpParam;
    const TSignal input = Sawtooth(20000, 220, kRate);
    const TSignal expected = TGranular(kRate, {{Pitch, 7}, {Density, 4}}).Run(input);
    // The valid density of 4 is set first, so an ignored value leaves exactly the expected sound.
    for (const float density : {0.0f, -3.0f, kNaN})
        EXPECT_TRUE(TGranular(kRate, {{Pitch, 7}, {Density, 4}, {Density, density}}).Run(input) == expected) << density;
}

TYPED_TEST(BothEngines, ResetSilencesTheTailAndKeepsTheSettings) {
    using TParam = TypeParam::TParam;
    TypeParam driver(kRate, {{TParam::Pitch, 7}, {TParam::DelayMode, DelayPostShift}, {TParam::Mix, 0.5f}});
    driver.Run(Sawtooth(10000, 220, kRate));
    driver.Engine.Reset();
    // The granular pre-filter keeps its one sample.
    EXPECT_LT(RmsOf(driver.Run(TSignal(10000))), 1e-3);
    // Removes the repeats and the dry signal, leaving the shifted note alone. Its pitch then shows
    // that the seven semitones outlived the reset.
    driver.Engine.SetParameter(TParam::Feedback, 0);
    driver.Engine.SetParameter(TParam::Mix, 1);
    EXPECT_NEAR(PitchOf(SecondHalf(driver.Run(Sawtooth(22050, 220, kRate))), kRate), 330, 3.3);
}

TYPED_TEST(BothEngines, TouchOnlyTheFirstTwoChannels) {
    const TSignal input = WhiteNoise(3 * 6000);
    // The third output channel has to keep this 9, which the engine would otherwise overwrite.
    TSignal output(input.size(), 9);
    TypeParam(kRate).Engine.Process(6000, 3, input.data(), output.data());
    // Runs in blocks of 256, while the three channels went through in a single block of 6000, so
    // equality also requires that the block size changes nothing.
    const TSignal stereo = TypeParam(kRate).Run(Interleaved(ChannelOf(input, 0, 3), ChannelOf(input, 1, 3)), 2);
    EXPECT_TRUE(Interleaved(ChannelOf(output, 0, 3), ChannelOf(output, 1, 3)) == stereo);
    EXPECT_TRUE(ChannelOf(output, 2, 3) == TSignal(6000, 9));
}

TYPED_TEST(BothEngines, PassAudioThroughBeforeInit) {
    // Takes the engine without its driver, whose constructor would call Init.
    decltype(TypeParam::Engine) engine;
    const TSignal input = WhiteNoise(64);
    TSignal output(64);
    engine.SetParameter(TypeParam::TParam::DelayTime, 5);
    engine.Reset();
    engine.Process(32, 2, input.data(), output.data());
    EXPECT_EQ(output, input);
    EXPECT_EQ(engine.GetLatency(), 0);
}

TYPED_TEST(BothEngines, TakeSamplesThatAreNotFiniteAsSilence) {
    const typename TypeParam::TSettings settings = {{TypeParam::TParam::DelayMode, DelayPostShift}};
    TSignal clean = Sawtooth(20000, 220, kRate), spoilt = clean;
    for (size_t i = 3000; i < 3300; ++i) {
        // Interleaved stereo puts these samples in frames 1500 to 1649 of both channels. The clean
        // signal holds true zeros there, and the outputs must be identical.
        clean[i] = 0;
        // The huge but finite -3e38 has to count as silence as well.
        spoilt[i] = std::array{kNaN, kInfinity, -3e38f}[i % 3];
    }
    EXPECT_TRUE(TypeParam(kRate, settings).Run(spoilt, 2) == TypeParam(kRate, settings).Run(clean, 2));
}

/// Such a window asks for a transform every few frames, which takes long under the sanitizers.
bool HasTinyWindow(auto& driver) { return driver.Engine.GetLatency() > 0 && driver.Engine.GetLatency() < 100; }

TYPED_TEST(BothEngines, StayFiniteAndAllocateNothingUnderWildSettings) {
    const float values[] = {0,   1,    2,    3,      4,     0.5f,  -1,     12,        -12, 24,
                            200, 4000, 1e5f, 1e-38f, 1e-9f, 3e38f, -3e38f, kInfinity, kNaN};
    const TSignal input = Sawtooth(2 * 3000, 220, kRate, 1);
    TSignal output(input.size());
    // With its default seed the same sequence comes back in each run, so a reported rate and turn
    // can be reached again.
    std::mt19937 random;
    TypeParam driver(kRate);
    for (const float rate : {8000.0f, 44100.0f, 89999.0f, 192000.0f, 768000.0f, 0.0f, kNaN}) {
        driver.Engine.Init(rate);
        // Counted after Init, which is free to allocate; setting parameters and processing are
        // not.
        const size_t allocations = AllocationCount();
        for (int turn = 0; turn < 400; ++turn) {
            const auto id = typename TypeParam::TParam(int(random() % 16) - 1);
            driver.Engine.SetParameter(id, values[random() % std::size(values)]);
            // One turn in ten may take up to 2999 frames, the others fewer than 300. With two
            // channels that still fits the 6000 samples of both buffers.
            const int frames = HasTinyWindow(driver) ? 3 : int(random() % (turn % 10 ? 300 : 3000));
            driver.Engine.Process(frames, 1 + turn % 2, input.data(), output.data());
            ASSERT_TRUE(AllFinite(output)) << "rate " << rate << ", turn " << turn;
        }
        EXPECT_EQ(AllocationCount(), allocations);
    }
}

TYPED_TEST(BothEngines, TakeParametersFromAnotherThread) {
    TypeParam driver(kRate);
    const float values[] = {2, 3, 4, 500, 9000};
    // Declared after the driver, so it is destroyed first: its destructor requests the stop and
    // joins the thread while the engine still exists.
    std::jthread editor([&](std::stop_token stop) {
        std::mt19937 random;
        while (!stop.stop_requested())
            driver.Engine.SetParameter(typename TypeParam::TParam(random() % 14), values[random() % std::size(values)]);
    });
    // The timing of the edits differs from run to run, so the samples can't be predicted and only
    // their being finite is checked.
    EXPECT_TRUE(AllFinite(driver.Run(WhiteNoise(20000), 2)));
}

}  // namespace
