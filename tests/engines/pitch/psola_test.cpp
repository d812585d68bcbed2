/*
 * Checks the PSOLA engine by its sound: its latency, the pitch and spectral envelope of the
 * result, and its handling of noise. Synthetic inputs with a known pitch go through the TPSOLA
 * driver, and the later part of the output is measured, after the engine has settled. The last
 * test runs several engines at once and compares them with one that ran alone.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engines/pitch/engine_driver.h"

namespace {

using enum PSOLAParam;
constexpr float kRate = 44100;

TEST(PSOLA, DelaysTheDrySignalByExactlyItsLatency) {
    // At 48 kHz the window is int(2048 * 48000 / 44100) = 2229 and the latency int(2229 * 1.2) =
    // 2674. The very high rate and the huge window both stop near 10700, which shows that the
    // window is limited.
    const struct {
        float Rate;
        TPSOLA::TSettings Settings;
        int Latency;
    } cases[] = {
        {44100, {}, 2457},
        {48000, {}, 2674},
        {768000, {}, 10699},
        {44100, {{AnalysisWindow, 1024}}, 1228},
        {44100, {{AnalysisWindow, 100000}}, 10698},
        {44100, {{AnalysisWindow, 0}}, 2},
    };
    for (const auto& [rate, settings, latency] : cases) {
        TPSOLA driver(rate, settings);
        driver.Engine.SetParameter(Mix, 0);
        EXPECT_EQ(driver.Engine.GetLatency(), latency);
        // In noise, a shift of even one sample breaks the exact comparison. The uneven blocks show
        // that the delay does not depend on how the input is cut up.
        const TSignal input = WhiteNoise(latency + 500);
        TSignal expected(latency);
        expected.insert(expected.end(), input.begin(), input.begin() + 500);
        EXPECT_TRUE(driver.Run(input, 1, kUnevenBlocks) == expected) << latency;
    }
}

TEST(PSOLA, FormantMovesTheEnvelopeAndNotThePitch) {
    constexpr double kPitch = 147, kResonance = 6 * kPitch;
    const TSignal vowel = SignalOf(30000, [](double i) {
        const double time = std::fmod(i / kRate, 1 / kPitch);
        return 0.4 * std::exp(-600 * time) * std::sin(2 * std::numbers::pi * kResonance * time);
    });
    // The resonance starts at harmonic 6. Seven semitones up is a factor of 1.498, which puts it
    // at 9, and seven down puts it at 4.
    for (const auto& [formant, loudestHarmonic] : {std::pair{0, 6}, {7, 9}, {-7, 4}}) {
        const TSignal output = TPSOLA(kRate, {{Formant, formant}}).Run(vowel);
        const double pitch = PitchOf(SecondHalf(output), kRate);
        EXPECT_NEAR(pitch, kPitch, kPitch / 100) << formant;
        // Index n holds harmonic n, with 0 Hz at index 0, so the position of the maximum is the
        // harmonic's number.
        const TSignal harmonics =
            SignalOf(16, [&](double n) { return AmplitudeAt(SecondHalf(output).first(3000), n * pitch, kRate); });
        EXPECT_EQ(std::ranges::max_element(harmonics) - harmonics.begin(), loudestHarmonic) << formant;
    }
}

TEST(PSOLA, GrainModeAndAnalysisChannelChooseThePitchThatIsShifted) {
    // The absolute modes ignore the input's 220 Hz, and Pitch still counts from their note: 523.3
    // Hz less five semitones is 392. Mode 7 shifts the input, 220 Hz to 261.6, and the right
    // channel's 170 Hz goes to 254.7.
    const struct {
        TPSOLA::TSettings Settings;
        int Side;
        double Pitch;
    } cases[] = {
        {{{GrainMode, GrainAbsoluteC4}}, kLeft, 130.8},
        {{{GrainMode, GrainAbsoluteC5}}, kLeft, 261.6},
        {{{GrainMode, GrainAbsoluteC6}, {Pitch, -5}}, kLeft, 392},
        {{{GrainMode, 7}, {Pitch, 3}}, kLeft, 261.6},
        {{{AnalysisChannel, AnalyseRight}, {Pitch, 7}}, kRight, 254.7},
    };
    const TSignal input = Interleaved(Sawtooth(22050, 220, kRate), Sawtooth(22050, 170, kRate));
    for (const auto& [settings, side, pitch] : cases) {
        const TSignal output = ChannelOf(TPSOLA(kRate, settings).Run(input, 2), side);
        EXPECT_NEAR(PitchOf(SecondHalf(output), kRate), pitch, pitch / 100);
    }
}

TEST(PSOLA, FollowsEitherSideWhenItAnalysesBoth) {
    const TSignal note = Sawtooth(22050, 220, kRate), silence(note.size());
    for (const int side : {kLeft, kRight}) {
        const TSignal input = side == kLeft ? Interleaved(note, silence) : Interleaved(silence, note);
        const TSignal output = TPSOLA(kRate, {{AnalysisChannel, AnalyseBoth}, {Pitch, 7}}).Run(input, 2);
        EXPECT_NEAR(PitchOf(SecondHalf(ChannelOf(output, side)), kRate), 330, 3.3) << side;
    }
}

TEST(PSOLA, LeavesNoiseUnshifted) {
    const TSignal noise = WhiteNoise(20000, 1, 0.05);
    const TSignal output = TPSOLA(kRate, {{Pitch, 7}}).Run(noise);
    // The output is read 2457 frames later than the input to make up for the latency.
    EXPECT_LT(ErrorDecibels(std::span(output).subspan(5000 + 2457), std::span(noise).subspan(5000, 10000)), -40);
}

// Engines share the room that their analyses work in; one that finds it taken by another thread's must neither wait
// nor work in it too.
TEST(PSOLA, EnginesOnSeveralThreadsSoundAsEachWouldAlone) {
    const TSignal input = SignalOf(40000, [](double i) { return 0.3 * std::sin(0.03 * i + 20 * std::sin(i / 9000)); });
    // A short window makes analyses frequent, and so more likely to meet in the shared room.
    const TPSOLA::TSettings settings = {{Pitch, 7}, {AnalysisWindow, 64}};
    const TSignal alone = TPSOLA(kRate, settings).Run(input);
    std::array<TSignal, 4> outputs;
    {
        // The threads are joined at the end of this block, so all outputs are complete before they
        // are compared.
        std::vector<std::jthread> threads;
        for (TSignal& output : outputs) threads.emplace_back([&] { output = TPSOLA(kRate, settings).Run(input); });
    }
    for (const TSignal& output : outputs) EXPECT_TRUE(output == alone);
}

}  // namespace
