#include "dsp/resample/resampler.h"

#include "dsp/samples.h"

namespace {

struct Resampler : testing::Test {
    void Start(const TWAVSample& sample, int quality, double speed, double position = 0, bool loop = false) {
        Channels = sample.Channels();
        Player.SetQuality(quality);
        Player.SetSource(sample, loop);
        Player.Advance(position);
        Player.SetSpeed(speed);
    }

    /// What is not written stays 9.
    TSignal Render(int count, bool stereo = false) {
        TSignal output(count * (stereo ? 2 : Channels), 9);
        Answer = Player.RenderMapped(output.data(), count, stereo);
        return output;
    }

    TResampler Player;
    int Channels = 1;
    int Answer = 0;
    TSamplePtr Steps = MakeSample(kMonoFloat, {1, 2, 3, 4, 5});
};

TEST_F(Resampler, SpeedOneCopiesExactlyUpToTheEdges) {
    const TSignal input = Noise(3000);
    for (const TFrameLayout layout : kEveryLayout) {
        const auto sample = MakeSample(layout, input);
        for (const int quality : {1, 3, 64}) {
            Start(*sample, quality, 1);
            EXPECT_EQ(Render(3000 / Channels), input);
        }
    }
}

TEST_F(Resampler, EveryKernelFollowsAToneInEveryLayoutAndDirection) {
    const auto tone = [](double frame, int channel) { return 0.9 * Sine(frame * (channel == 0 ? 0.02 : 0.013)); };
    for (const TFrameLayout layout : kEveryLayout) {
        const int n = layout.Channels;
        const auto sample = MakeSample(layout, SignalOf(2000 * n, [&](int i) { return tone(i / n, i % n); }));
        for (const auto& [quality, error] : {std::pair{2, 2e-3}, {3, 4e-5}, {13, 2e-4}, {256, 6e-5}}) {
            for (const double speed : {0.3, 0.99999999, 1.7, -1.1}) {
                Start(*sample, quality, speed, 1000);
                const TSignal expected = SignalOf(400 * n, [&](int i) { return tone(1000 + speed * (i / n), i % n); });
                EXPECT_LT(Deviation(Render(400), expected), error)
                    << layout.BytesPerFrame() << " " << quality << " " << speed;
            }
        }
    }
}

// Six points would pin down a polynomial of degree five; the kernel spends one degree on a smooth join.
TEST_F(Resampler, TheHermiteKernelIsExactOnPolynomialsOfDegreeFour) {
    const auto quartic = [](double frame) {
        const double t = (frame - 50) / 10;
        return (((0.004 * t - 0.04) * t + 0.2) * t - 0.3) * t + 0.5;
    };
    const auto sample = MakeSample(kMonoFloat, SignalOf(100, quartic));
    const TSignal expected = SignalOf(100, [&](double i) { return quartic(10 + 0.37 * i); });
    const auto error = [&](int quality) {
        Start(*sample, quality, 0.37, 10);
        return Deviation(Render(100), expected);
    };
    EXPECT_LT(error(3), 1e-6);
    EXPECT_GT(error(1), 1e-3);
}

TEST_F(Resampler, TheQualityAndTheSpeedDecideTheLength) {
    Player.SetSource(*Steps);
    EXPECT_EQ(Player.Points(), 12);
    const struct {
        int Quality;
        double Speed;
        int Points;
    } cases[] = {{0, 1, 1},    {2, 20, 1},    {3, 20, 3},    {4, 1, 4},      {1000, 1, 512},
                 {16, 20, 20}, {16, -21, 24}, {16, 0.5, 16}, {16, 1e30, 512}};
    for (const auto& [quality, speed, points] : cases) {
        Start(*Steps, quality, speed);
        EXPECT_EQ(Player.Points(), points) << quality << " at " << speed;
    }
}

TEST_F(Resampler, StopsOrRunsOnAtTheEnds) {
    Start(*Steps, 1, 1, 3.5);
    EXPECT_EQ(Render(3, true), (TSignal{4.5, 4.5, 5, 5, 9, 9}));
    EXPECT_EQ(Answer, 2);

    Player.RunPastEnd = Player.ZeroOutside = true;
    Start(*Steps, 1, 1, 3.5);
    EXPECT_EQ(Render(4), (TSignal{4.5, 2.5, 0, 0}));
    EXPECT_EQ(Answer, 2);

    Player.SetSource(*Steps, false, 1, 2);
    EXPECT_EQ(Render(3), (TSignal{2, 3, 0}));

    const TWAVSample empty;
    Start(empty, 8, 1);
    EXPECT_EQ(Render(1), (TSignal{0, 0}));
    EXPECT_EQ(Answer, 0);
}

TEST_F(Resampler, PlayingBackwardsOffTheStartHoldsTheFirstFrame) {
    const auto ramp = MakeSample(kMonoFloat, SignalOf(1000, [](int i) { return i + 1; }));
    Start(*ramp, 1, -1.5, 100);
    EXPECT_EQ(Render(200), SignalOf(200, [](int i) { return std::max(101 - 1.5 * i, 1.0); }));
}

TEST_F(Resampler, LoopsWrapAndAReversedOneIsNone) {
    const struct {
        int64_t Start, End;
        TSignal Expected;
    } cases[] = {
        {1, 2, {1, 2, 3, 2, 3, 2, 3}}, {2, 2, {1, 2, 3, 3, 3, 3, 3}}, {-1, kOpenRegionEnd, {1, 2, 3, 4, 5, 1, 2}},
        {3, 1, {1, 2, 3, 4, 5, 9, 9}}, {3, 2, {1, 2, 3, 4, 5, 9, 9}},
    };
    for (const auto& [start, end, expected] : cases) {
        Steps->SetLoop(start, end);
        Start(*Steps, 8, 1, 0, true);
        EXPECT_EQ(Render(7), expected) << start << ".." << end;
    }
}

TEST_F(Resampler, ALoopSoundsLikeItsUnrolledCopy) {
    const TSignal input = Noise(300);
    for (const int loopLength : {5, 100}) {
        const auto looped = MakeSample(kMonoFloat, input);
        looped->SetLoop(50, 49 + loopLength);
        Start(*looped, 16, 1.375, 0, true);
        const TSignal output = Render(600);

        const auto unrolled = MakeSample(
            kMonoFloat, SignalOf(1000, [&](int i) { return input[i < 50 ? i : 50 + (i - 50) % loopLength]; }));
        Start(*unrolled, 16, 1.375);
        EXPECT_EQ(output, Render(600)) << loopLength;
    }
}

TEST_F(Resampler, AMappedSampleSoundsLikeOneInMemory) {
    struct TReader : TWAVStreamReader {
        void FramesMapped(int64_t frame) override { Last = frame; }
        int64_t Last = 0;
    };
    const auto inMemory = MakeSample(kStereo16, Noise(2 * 100000));
    TMappedCopy mapped(*inMemory, 0, std::make_unique<TReader>());
    const auto play = [&](TWAVSample& sample, double speed) {
        sample.SetLoop(20000, 99000);
        Start(sample, 8, speed, 98900, true);
        TSignal output;
        for (int block = 0; block < 40; ++block) std::ranges::copy(Render(101), std::back_inserter(output));
        return output;
    };
    for (const double speed : {-30.5, 1.0}) EXPECT_EQ(play(mapped, speed), play(*inMemory, speed));
    EXPECT_GE(static_cast<TReader*>(mapped.StreamReader())->Last, 99000);

    TMappedCopy truncated(*inMemory, 100000);
    Start(truncated, 8, 1, 150000);
    EXPECT_EQ(Render(1), (TSignal{9, 9}));
    EXPECT_EQ(Answer, 0);
}

}  // namespace
