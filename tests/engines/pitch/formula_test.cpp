/*
 * Holds the fast pitch engines against slow reference versions, PlainGranular and PlainPSOLA, and
 * measures the difference in decibels. A TPlainSettings describes each case; SharedSettings turns
 * the common part into engine parameters, and the tests add what belongs to one engine. Uneven
 * blocks are used throughout the comparisons of whole signals, so a result that depends on block
 * borders shows up as an error. The last test measures the corners of two high-pass filters
 * directly.
 */
#include <gtest/gtest.h>

#include "engines/pitch/engine_driver.h"
#include "engines/pitch/plain_engines.h"

namespace {

template <class TDriver>
TDriver::TSettings SharedSettings(const TPlainSettings& s) {
    using TParam = TDriver::TParam;
    // Covers the parameters that both engines know. Grain length, density, formant and window have
    // to be added by the caller, or the engine keeps the driver's or its own value.
    return {{TParam::Pitch, s.Pitch},         {TParam::Mix, s.Mix},
            {TParam::DelayMode, s.DelayMode}, {TParam::DelayTime, s.DelayMilliseconds},
            {TParam::Feedback, s.Feedback},   {TParam::ClipCeiling, s.Ceiling}};
}

TEST(Formulas, GranularFollowsThemSampleBySample) {
    const TPlainSettings cases[] = {
        {.Pitch = 7},
        {.Pitch = 0, .Mix = 0.4f, .Ceiling = 0.2f},
        {.Pitch = -12, .DelayMode = DelayPostShift, .DelayMilliseconds = 130, .GrainMilliseconds = 20},
        {.Pitch = 3, .DelayMode = DelayPostShift, .DelayMilliseconds = 1, .Feedback = 0.3f},
        {.Pitch = 12, .Mix = 0.7f, .DelayMode = DelayPreShift, .DelayMilliseconds = 1.5f, .Density = 1.3f},
        {.Pitch = -5, .DelayMode = DelayNoShift, .DelayMilliseconds = 2, .Feedback = 0.9f},
        {.Pitch = 5, .DelayMode = 9, .GrainMilliseconds = 3, .Density = 30},  // more grains than slots
        {.Pitch = 24, .GrainMilliseconds = 150},                              // grains overtake the recording
        {.Pitch = -24, .GrainMilliseconds = 400},                             // the recording laps the grains
    };
    // The reference handles one channel at a time, so each side gets its own signal and the
    // results are interleaved to match the engine's stereo output.
    const TSignal left = Sawtooth(60000, 220, kPlainRate), right = WhiteNoise(60000);
    for (const TPlainSettings& s : cases) {
        auto settings = SharedSettings<TGranular>(s);
        settings.emplace_back(GeneralTonewarpParam::GrainLength, s.GrainMilliseconds);
        settings.emplace_back(GeneralTonewarpParam::Density, s.Density);
        const TSignal output = TGranular(kPlainRate, settings).Run(Interleaved(left, right), 2, kUnevenBlocks);
        EXPECT_LT(ErrorDecibels(output, Interleaved(PlainGranular(left, s), PlainGranular(right, s))), -70)
            << "pitch " << s.Pitch;
    }
}

/// A sung note whose third harmonic is its loudest, a burst of breath, and a lower note.
TSignal Phrase() {
    const TSignal breath = WhiteNoise(40000), low = Sawtooth(40000, 131, kPlainRate);
    return SignalOf(40000, [&](double i) -> double {
        // Samples 0 to 19999 are sung, the next 5000 are breath, and the rest is the lower note,
        // so the engine passes from voiced to unvoiced sound and back.
        if (i >= 20000) return (i < 25000 ? breath : low)[size_t(i)];
        // The slow sine bends the phase, which makes the pitch waver around 197 Hz.
        const double angle = 2 * kPi * 197 * i / kPlainRate + 0.8 * std::sin(i / 1400);
        // The third harmonic at 591 Hz is 2.5 times as strong as the fundamental, so picking the
        // strongest partial would give the wrong pitch.
        return 0.1 * std::sin(angle) + 0.1 * std::sin(2 * angle) + 0.25 * std::sin(3 * angle) +
               0.05 * std::sin(4 * angle);
    });
}

TEST(Formulas, PSOLAFollowsThemWhateverTheBlocks) {
    const TPlainSettings cases[] = {
        {.Pitch = 7},
        {.Pitch = -9, .Mix = 0.6f, .Formant = 4, .Window = 1024},
        {.Pitch = 2, .Formant = 19},  // grains overtake the recording
        {.Pitch = 4, .DelayMode = DelayPostShift, .DelayMilliseconds = 200, .Formant = -5},
        {.Pitch = 5, .DelayMode = DelayPreShift, .DelayMilliseconds = 10, .Feedback = 0.2f},
        {.Pitch = -3, .DelayMode = DelayNoShift, .DelayMilliseconds = 70},
    };
    const TSignal input = Phrase();
    for (const TPlainSettings& s : cases) {
        auto settings = SharedSettings<TPSOLA>(s);
        settings.emplace_back(PSOLAParam::Formant, s.Formant);
        settings.emplace_back(PSOLAParam::AnalysisWindow, s.Window);
        const TSignal output = TPSOLA(kPlainRate, settings).Run(input, 1, kUnevenBlocks);
        // Uses a looser limit than the granular comparison, which has to stay below -70.
        EXPECT_LT(ErrorDecibels(output, PlainPSOLA(input, s)), -50) << "pitch " << s.Pitch;
        // Cutting the input into blocks of 64 must give exactly the same samples as the uneven
        // blocks.
        EXPECT_TRUE(output == TPSOLA(kPlainRate, settings).Run(input, 1, {64})) << "pitch " << s.Pitch;
    }
}

TEST(Formulas, TheTightestLoopsThroughTheShifterFollowThem) {
    // During the silence the delay glides down to 1 ms; the PSOLA engine takes its latency off, leaving one sample.
    TSignal input(130000);
    std::ranges::copy(Sawtooth(12000, 220, kPlainRate), std::back_inserter(input));
    for (const int mode : {DelayPostShift, DelayPreShift}) {
        // The grain length repeats the one that the driver sets by itself, so the reference and
        // the engine agree without passing it on. The density is handed over separately below.
        const TPlainSettings s = {.Pitch = 5, .DelayMode = mode, .DelayMilliseconds = 1, .GrainMilliseconds = 45.5f};
        TGranular granular(kPlainRate, SharedSettings<TGranular>(s));
        granular.Engine.SetParameter(GeneralTonewarpParam::Density, s.Density);
        EXPECT_LT(ErrorDecibels(granular.Run(input, 1, kUnevenBlocks), PlainGranular(input, s)), -70) << mode;
        TPSOLA psola(kPlainRate, SharedSettings<TPSOLA>(s));
        EXPECT_LT(ErrorDecibels(psola.Run(input, 1, kUnevenBlocks), PlainPSOLA(input, s)), -50) << mode;
    }
}

// What a loop fed the shifter is kept apart from the dry signal only while the two may differ.
TEST(Formulas, PSOLAHearsWhatALoopFedItAcrossChangesOfRouting) {
    const TSignal input = Sawtooth(30000, 220, kPlainRate);
    for (const int mode : {DelayPostShift, DelayPreShift}) {
        // One length switches the routing often, the other leaves it in place for longer.
        // SwitchFrames tells the reference to change at the same samples.
        for (const int frames : {700, 3000}) {
            const TPlainSettings s = {
                .Pitch = 5, .DelayMode = mode, .DelayMilliseconds = 80, .Feedback = 0.3f, .SwitchFrames = frames};
            TPSOLA psola(kPlainRate, SharedSettings<TPSOLA>(s));
            TSignal output = input;
            for (size_t done = 0; done < output.size(); done += size_t(frames)) {
                // Even stretches use the loop through the shifter, odd ones the delay without it:
                // with 3000 frames, samples 0 to 2999 take the first and 3000 to 5999 the second.
                // The parameter has to be set before its stretch is processed.
                psola.Engine.SetParameter(PSOLAParam::DelayMode, done / frames % 2 ? DelayNoShift : mode);
                // The last stretch may be shorter: 30000 samples in steps of 700 leave 600.
                const int count = std::min(frames, int(output.size() - done));
                psola.Engine.Process(count, 1, &output[done], &output[done]);
            }
            EXPECT_LT(ErrorDecibels(output, PlainPSOLA(input, s)), -50) << mode << " every " << frames;
        }
    }
}

TEST(Formulas, BothHighPassesKeepTheirCornerAtEveryRateThatHasCoefficients) {
    // Sends one second of a sine with amplitude 1 through the filter and measures its second half,
    // when the filter has settled. The level in decibels is therefore the gain at that frequency.
    const auto gainAt = [](double frequency, float rate, auto process) {
        const TSignal output =
            SignalOf(size_t(rate), [&](double i) { return process(float(std::sin(2 * kPi * frequency * i / rate))); });
        return Decibels(AmplitudeAt(SecondHalf(output), frequency, rate));
    };
    // Any other rate takes the coefficients of 44.1 kHz, so its corners move with it.
    const std::pair<float, double> cases[] = {{22050.4f, 1}, {44100, 1},  {48000, 1}, {88200, 1},
                                              {96000, 1},    {192000, 1}, {176400, 4}};
    for (const auto& [rate, shift] : cases) {
        // Both filters keep a history, so every rate starts with new ones. The lambdas below refer
        // to them and don't copy them.
        TSection<float> voicing = VoicingHighPass(rate);
        TFeedbackHighPass feedback(rate);
        EXPECT_NEAR(gainAt(50 * shift, rate, [&](float x) { return voicing.Process(x); }), -3, 0.5) << rate;
        EXPECT_NEAR(gainAt(100 * shift, rate, [&](float x) { return feedback.Process(BothSides(x))[kLeft]; }), -3, 0.5)
            << rate;
    }
}

}  // namespace
