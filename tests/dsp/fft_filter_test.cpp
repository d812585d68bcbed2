/*
 * Runs samples through an FFT filter and compares the result with what the response should do to
 * them. Design connects the filter to the current sample and gives it a response, then Filtered
 * computes the output with Process, writes it into the sample with Apply, and reads the sample
 * back. The filter works on the sample in place, so a test that needs fresh input makes a new
 * sample and calls Design again, which also replaces the filter's pointer to the old one.
 */
#include "dsp/spectrum/fft_filter.h"

#include "dsp/samples.h"
#include "platform/ui/message_box.h"

namespace {

struct FFTFilter : testing::Test {
    void Design(const TSignal& bins, TFrameLayout layout = kMonoFloat, bool smooth = false) {
        Filter.SetSource(Sample.get());
        Filter.SetResponse(*MakeSample(layout, bins), smooth);
    }

    TSignal Filtered(int64_t first = 0, int64_t last = INT32_MAX) {
        Filter.Process(first, last);
        Filter.Apply(first, last);
        return ValuesOf(*Sample);
    }

    TSignal Input = Noise(2000);
    TSamplePtr Sample = MakeSample(kMonoFloat, Input);
    TFFTFilter Filter;
};

TEST_F(FFTFilter, AFlatResponseReturnsTheInputAcrossBlockJoins) {
    Input = Noise(2 * 140000);
    Sample = MakeSample(kStereo16, Input);
    Design(TSignal(1025, 1));
    TProgressLog progress;
    Filter.Caption = L"EQ: ";
    EXPECT_LT(Deviation(Filtered(), Input), 1e-5);
    EXPECT_EQ(progress.Captions, (std::vector<std::wstring>{L"EQ: Filtering...", L"EQ: Mixing..."}));
}

TEST_F(FFTFilter, PhasesDelayAndTheEdgesOfTheRangeCanBeSilenced) {
    const auto delayBy = [&](int frames) {
        Sample = MakeSample(kMonoFloat, Input);
        // Each bin is a pair of gain and phase. The gain stays 1 and the phase falls in proportion
        // to the frequency, which is a pure delay by that many frames.
        Design(SignalOf(2 * 1025, [=](int i) { return i % 2 == 0 ? 1 : -std::numbers::pi * frames * (i / 2) / 1024; }),
               kStereoFloat);
    };
    delayBy(2);
    TSignal output = Filtered(100, 199);
    EXPECT_NEAR(output[100], Input[98], 1e-4);
    EXPECT_NEAR(output[199], Input[197], 1e-4);
    // Both ends of the range are inclusive, and the frames just outside it stay untouched.
    EXPECT_EQ(output[99], Input[99]);
    EXPECT_EQ(output[200], Input[200]);

    delayBy(2);
    Filter.ZeroBefore = true;
    output = Filtered(100, 199);
    // Frame 101 would take its value from frame 99, which lies before the range and now counts as
    // silence. Frame 102 takes 100, the first inside.
    EXPECT_LT(Deviation({output[101], output[102]}, {0, Input[100]}), 1e-4);

    delayBy(-2);
    Filter.ZeroAfter = true;
    output = Filtered(100, 199);
    EXPECT_LT(Deviation({output[197], output[198]}, {Input[199], 0}), 1e-4);
}

TEST_F(FFTFilter, GainsCombine) {
    const std::pair<TFFTFilterSettings, float> cases[] = {
        {{.GainFactor = 3}, 1.5f},
        {{.DryGain = 1, .WetGain = 0.5f}, 1.25f},
        {{.GainFactor = 3, .GainMode = TFilterGainMode::MatchLevel}, 1},
    };
    for (const auto& [settings, gain] : cases) {
        Sample = MakeSample(kMonoFloat, Input);
        Design(TSignal(513, 0.5f));
        // Replaces the whole settings part, so nothing remains from the previous case, while the
        // response designed above stays.
        static_cast<TFFTFilterSettings&>(Filter) = settings;
        EXPECT_LT(Deviation(Filtered(), SignalOf(2000, [&](int i) { return Input[i] * gain; })), 1e-5) << gain;
    }
}

TEST_F(FFTFilter, ThePeakLimitStopsOrMeasures) {
    Design(TSignal(513, 1));
    // PeakLimit is also the answer: the measured peak, about 0.5, if it stays below the limit, or
    // -1 if it goes over. The flat response keeps the sample the same for the second round.
    for (const auto& [limit, left] : {std::pair{0.9f, 0.5f}, {0.25f, -1.0f}}) {
        Filter.PeakLimit = limit;
        Filtered();
        EXPECT_NEAR(Filter.PeakLimit, left, 0.01);
    }
}

TEST_F(FFTFilter, ASourceThatHasALengthButNoFramesIsLeftAlone) {
    Design(TSignal(513, 1));
    Sample->FreeData(false);
    EXPECT_EQ(Filtered(), TSignal(2000));
}

TEST_F(FFTFilter, TheSourceTakesTheKernelsChannelsAndRate) {
    Sample = MakeSample(kMono16, TSignal(2000, 0.25f));
    Filter.SetSource(Sample.get());
    Filter.Kernel().SetFormat(2, TSampleFormat::Float32);
    Filter.Kernel().AttachData(MakeSample(kStereoFloat, {1, -2})->Detach(), 1);
    Filter.Kernel().SetSampleRate(88200);
    const TSignal output = Filtered(500, 1000);
    ASSERT_EQ(output.size(), 2 * 4000u);
    // The kernel is a single frame, a gain of 1 on the left and -2 on the right. At twice the rate
    // the range starts at frame 1000, so 999 is still unfiltered, while frame 2000 lies inside and
    // gives 0.25 * -2 on the right.
    EXPECT_LT(Deviation({output[2 * 999 + 1], output[2 * 1000], output[2 * 2000 + 1]}, {0.25f, 0.25f, -0.5f}), 1e-4);
}

TEST_F(FFTFilter, AResponseOfTheWrongLengthIsReportedAndItsMissingBinsAreZero) {
    std::wstring shown;
    auto box = [&](const TMessageBoxRequest& request) -> int { return shown = request.Text, IDOK; };
    // Answers the message at once, since a real box would wait for a click. The hook is removed
    // after Design because it refers to locals of this test.
    RunMessageBox.Replace(Bind(box));
    // Sine counts in cycles. At 0.495 per frame the second tone falls near bin 1014 of 1025, past
    // the 1000 given, and must vanish.
    Sample = MakeSample(kMonoFloat, SignalOf(8000, [](int i) { return Sine(i * 0.1) + Sine(i * 0.495); }));
    Design(TSignal(1000, 1));
    RunMessageBox.Replace({});
    EXPECT_EQ(shown, L"Wrong EQ length.");
    EXPECT_LT(Deviation(Filtered(), SignalOf(8000, [](int i) { return Sine(i * 0.1); }), 1100), 1e-3);
}

TEST_F(FFTFilter, SmoothingRemovesRippleAndKeepsLengthAndEnds) {
    Sample = MakeSample(kStereoFloat,
                        SignalOf(2000, [](int i) { return i % 2 == 0 ? 0.5 : -0.5 + 0.1 * Sine(i / 2 / 3.0); }));
    SmoothSample(*Sample, 0.25);
    EXPECT_LT(Deviation(ValuesOf(*Sample), SignalOf(2000, [](int i) { return i % 2 == 0 ? 0.5 : -0.5; })), 0.01);

    // A notch of one bin does not survive the smoothing of a response.
    TSignal notched(1025, 1);
    notched[256] = 0;
    // One cycle in 8 frames falls exactly on bin 256 of a 2048 point transform, the one silenced
    // above.
    Input = SignalOf(8000, [](int i) { return Sine(i / 8.0); });
    Sample = MakeSample(kMonoFloat, Input);
    Design(notched, kMonoFloat, true);
    EXPECT_LT(Deviation(Filtered(), Input, 1100), 0.01);
}

}  // namespace
