/*
 * Compares the sound of the chorus with TPlainChorus and checks how it copes with songs, pauses
 * and broken input. Most comparisons send the same signals through a TChorusHost and through the
 * plain formulas, and put a limit in decibels on the difference. Where two hosts must match
 * exactly, the hiss is turned off, since each instance draws noise of its own. Song tests set the
 * host's Time before a run, and Run then moves it on.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engines/chorus/chorus_host.h"
#include "engines/chorus/plain_chorus.h"
#include "support/allocations/allocation_counter.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN(), kInfinity = std::numeric_limits<float>::infinity();
constexpr size_t kFrames = 40000;
// What the custom mode plays when no other parameter is touched. The figures match the default
// texts for speed, both delay times and the high-pass.
constexpr TPlainChorus kCustomDefaults = {.LfoHertz = 2.5f, .Lower = 0.00118f, .Upper = 0.0051f, .HighPass = 50};

VstTimeInfo PlayingFrom(double position) { return {.ppqPos = position, .tempo = 120, .flags = kVstTransportPlaying}; }

double ErrorAgainst(const TPlainChorus& plain, TChorusHost& host) {
    // The two sides get different signals, so swapped or mixed channels would show. The host must
    // already run at plain.Rate.
    const TSignal left = Sawtooth(kFrames, 220, plain.Rate), right = WhiteNoise(kFrames);
    return ErrorDecibels(host.Run(left, right), Interleaved(plain.Run(left, false), plain.Run(right, true)));
}

TEST(ChorusSound, EveryModeFollowsTheFormulas) {
    const TPlainChorus linked = {
        .LfoHertz = 8, .Sine = true, .StereoPhase = 0.028611112f, .Lower = 0.00285f, .Upper = 0.00337f};
    // The built-in modes have to ignore the custom parameters, so speed and feedback at 1 still
    // give the plain defaults. Linking overrides modes 0 and 0.5 but not the custom mode at 0.67.
    // In the last case the first delay time exceeds the second, which turns the sweep round
    // without limiting either.
    const std::pair<TChorusSettings, TPlainChorus> cases[] = {
        {{{cpLfoSpeed, 1}, {cpFeedback, 1}}, {}},
        {{{cpMode, 1}, {cpMix, 1}, {cpMode, 0.34f}}, {.Rate = 96000, .LfoHertz = 0.6f}},
        {{{cpLink, 1}}, linked},
        {{{cpLink, 1}, {cpMode, 0.5f}}, linked},
        {{{cpLink, 1}, {cpMode, 0.67f}}, kCustomDefaults},
        {{{cpLfoSpeed, 0.75f},
          {cpLfoWave, 1},
          {cpLfoStereoPhase, 0.25f},
          {cpDelayTime1, 1},
          {cpDelayTime2, 0},
          {cpMode, 1},
          {cpMix, 0.9f},
          {cpWetPolarity, 1},
          {cpFeedback, 1},
          {cpWetHighPass, 1},
          {cpGain, 0.5f}},
         {44100, 5.625f, true, 0.25f, 0.01f, 0.0002f, 0.9f, -1, 0.63f, 170, 1.9952623f}},
    };
    for (const auto& [settings, plain] : cases) {
        // The plain formulas run without hiss here, so the effect's own has to be off too.
        TChorusHost host(plain.Rate, {{cpHiss, 0}});
        for (const auto& [index, value] : settings) host.Set(index, value);
        EXPECT_LT(ErrorAgainst(plain, host), -60) << plain.LfoHertz << " Hz";
    }
}

TEST(ChorusSound, EachInstanceHissesFromItsOwnSeedUnderTheLfo) {
    const TSignal silence(kFrames);
    const TPlainChorus plain = {.HissLevel = 0.002f};
    const auto hiss = [&] { return TChorusHost(plain.Rate, {{cpHiss, 1}}).Run(silence, silence); };
    const auto expected = [&](uint32_t instance, size_t frames) {
        // Each new instance moves the seed on by a fixed step, and the right side starts at a
        // fixed distance from the left. The second instance uses 333784 + 747181 = 1080965 for its
        // left side.
        const uint32_t seed = 333784 + instance * 747181;
        return Interleaved(plain.Run(std::span(silence).first(frames), false, seed),
                           plain.Run(std::span(silence).first(frames), true, seed + 67998));
    };

    // Earlier tests of this process may have taken seeds.
    const TSignal first = hiss();
    // Searches with 32 frames and a loose limit to keep it quick; the full-length check below then
    // confirms the match. It fails if no instance up to the limit fits.
    uint32_t instance = 0;
    while (instance < 1000 && ErrorDecibels(first, expected(instance, 32)) > -20) ++instance;
    EXPECT_LT(ErrorDecibels(first, expected(instance, kFrames)), -60);
    EXPECT_LT(ErrorDecibels(hiss(), expected(instance + 1, kFrames)), -60);
}

TEST(ChorusSound, ASyncedLfoLocksToTheSongWhenItStartsAndRunsFreeOnceTouched) {
    // The default speed is 499 ticks.
    const TChorusSettings synced = {{cpMode, 1}, {cpHiss, 0}, {cpLfoSync, 1}, {cpLfoStartPhase, 0.25f}};
    TPlainChorus locked = kCustomDefaults, freeRunning = kCustomDefaults;
    locked.SyncPeriod = 499.0 / 192;
    locked.Position = 3.3;
    locked.StartPhase = 0.25;
    // At 120 beats a minute two beats pass each second, so a period of 2.599 beats gives about
    // 0.77 Hz. The start phase stays 0, as it counts only while the LFO is locked.
    freeRunning.LfoHertz = float(2 / locked.SyncPeriod);

    TChorusHost playing(48000, synced), withoutTime(48000, synced);
    playing.Time = PlayingFrom(3.3);
    // The second host has no Time at all and is expected to run freely as if at 120 beats a
    // minute.
    EXPECT_LT(ErrorAgainst(locked, playing), -60);
    EXPECT_LT(ErrorAgainst(freeRunning, withoutTime), -60);

    // A host that stops answering leaves the LFO at the tempo that it named last.
    TChorusHost silentHost(48000, synced);
    silentHost.Time = VstTimeInfo{.tempo = 90};
    // An empty block with no channels is enough to make the effect ask for the tempo of 90, which
    // is 1.5 beats a second.
    silentHost.Effect->processReplacing(silentHost.Effect, nullptr, nullptr, 0);
    silentHost.Time.reset();
    TPlainChorus slower = freeRunning;
    slower.LfoHertz = float(1.5 / locked.SyncPeriod);
    EXPECT_LT(ErrorAgainst(slower, silentHost), -60);

    // Plays from 0, optionally touches the speed or stops the transport, then plays from the given
    // position. Comparing positions 8 and 9 tells whether the LFO follows the song: different
    // output means locked, identical output means free. A touched speed frees it until the
    // transport has stopped and started again.
    const auto afterJump = [&](bool touched, bool restarted, double position) {
        const TSignal noise = WhiteNoise(4000);
        TChorusHost host(48000, synced);
        host.Time = PlayingFrom(0);
        host.Run(noise, noise);
        if (touched) host.Set(cpLfoSpeed, 0.5f);
        if (restarted) host.Time->flags = 0;
        host.Run(noise, noise);
        host.Time = PlayingFrom(position);
        return host.Run(noise, noise);
    };
    EXPECT_FALSE(afterJump(false, false, 8) == afterJump(false, false, 9));
    EXPECT_TRUE(afterJump(true, false, 8) == afterJump(true, false, 9));
    EXPECT_FALSE(afterJump(true, true, 8) == afterJump(true, true, 9));
}

TEST(ChorusSound, MonoInputFeedsBothSidesTheAverage) {
    const TSignal output = TChorusHost(44100, {{cpMonoInput, 1}, {cpHiss, 0}}).Run(WhiteNoise(4000), TSignal(4000));
    // The average of the noise and a silent side is the same noise at half its level.
    const TSignal half = WhiteNoise(4000, 1, 0.15);
    EXPECT_TRUE(output == TChorusHost(44100, {{cpHiss, 0}}).Run(half, half));
}

TEST(ChorusSound, TheGateRemovesTheHissOfPausesAndLeavesTheSound) {
    TChorusHost gated(44100, {{cpNoiseGate, 1}}), open(44100);
    const TSignal note = Sawtooth(10000, 220, 44100), pause(60000);
    // The instances hiss from different seeds, so this limit has to leave room for that
    // difference.
    EXPECT_LT(ErrorDecibels(gated.Run(note, note), open.Run(note, note)), -50);
    // The pauses follow the note in the same instances. Taking the second half gives the gate time
    // to close, after which the hiss must lie at least 60 dB lower.
    EXPECT_LT(RmsOf(SecondHalf(gated.Run(pause, pause))), RmsOf(SecondHalf(open.Run(pause, pause))) / 1000);
}

TEST(ChorusSound, IsStableAtEveryRateAndAfterSamplesThatAreNotFinite) {
    TSignal input = WhiteNoise(20000);
    // Puts 100 samples of each kind in a row, all before the second half that is measured.
    for (size_t i = 1000; i < 1300; ++i) input[i] = std::array{kNaN, kInfinity, -3e38f}[i % 3];
    // Rates up to 14000 Hz put the 7000 Hz low-pass of the formulas at or above half the rate,
    // where its tangent breaks down.
    for (const float rate : {8000.0f, 11025.0f, 13000.0f, 14000.0f, 192000.0f, 768000.0f}) {
        const TSignal output =
            TChorusHost(rate, {{cpMode, 1}, {cpFeedback, 1}, {cpHiss, 1}, {cpDelayTime2, 1}}).Run(input, input);
        // The wide range rules out silence, runaway feedback and NaN, which fails any comparison.
        EXPECT_NEAR(RmsOf(SecondHalf(output)), 0.15, 0.12) << rate;
    }
}

TEST(ChorusSound, StaysFiniteAndAllocatesNothingUnderWildSettings) {
    const float values[] = {0, 1, 0.9f, 0.5f, 1.01f, -0.9f, 2, -40, 1e-38f, 3e38f, -3e38f, kInfinity, kNaN};
    TSignal input = WhiteNoise(500), left(500), right(500);
    float *inputs[] = {input.data(), input.data()}, *outputs[] = {left.data(), right.data()};
    // Keeps its default seed, so the random numbers are the same in every run.
    std::mt19937 random;
    const auto wild = [&] { return values[random() % std::size(values)]; };
    TChorusHost host;
    const size_t allocations = AllocationCount();
    for (int turn = 0; turn < 3000; ++turn) {
        // Indexes run from -1 to 17, one beyond either end of the 17 parameters.
        host.Set(int(random() % 19) - 1, wild());
        // Returns to the custom mode regularly, since the built-in modes would hide most of the
        // other parameters.
        if (turn % 7 == 0) host.Set(cpMode, 1);
        if (turn % 100 == 0) host.Dispatch(effSetSampleRate, 0, nullptr, 48000 * wild());
        host.Time = {.ppqPos = wild(), .tempo = 120.0 * wild(), .flags = int(random() % 4)};
        host.Effect->processReplacing(host.Effect, inputs, outputs, 500);
        ASSERT_TRUE(AllFinite(left) && AllFinite(right)) << turn;
    }
    EXPECT_EQ(AllocationCount(), allocations);
}

}  // namespace
