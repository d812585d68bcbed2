/*
 * Checks how the scope turns frames of its sample into one level per row, from the FFT length
 * through the map of bins up to the levels. Signals go in through Load and results come back
 * through Levels. A level difference of 1 stands for 96 dB. Where a test changes DualOutput, it
 * calls SetFFTSize again before it analyses.
 */
#include "scope_fixture.h"

namespace {

constexpr int kRows = 200;

class ScopeAnalysis : public TScopeTest {
protected:
    ScopeAnalysis() {
        SetupAxisScale(Axis, 65.4, kRate / 2, 1);
        Scope->SetFFTSize(1024, 512);
    }

    // Starts from -7, so that entries which the scope leaves alone differ from silence, which is
    // 0.
    TSignal Levels(int count = kRows) {
        TSignal levels(count, -7);
        Scope->AnalyzeSamples(0, int(Sample.Length()) - 1, 0, levels.data(), count);
        return levels;
    }

    static int PeakOf(const TSignal& levels) { return int(std::ranges::max_element(levels) - levels.begin()); }

    TAxisScale Axis;
};

}  // namespace

// The length is the smallest power of two that holds twice the size: 600 needs 1200 and gets 2048.
// A hop of 0 takes the size as asked for, before its limits apply, so 5 gives size 8 but hop 5.
TEST_F(ScopeAnalysis, SizesAreLimitedAndOnlyNewOnesDropTheBinMap) {
    EXPECT_EQ(Scope->GetFFTLength(), 2048);
    Scope->BuildBinMap(4, nullptr);
    Scope->SetFFTSize(1024, 512);
    EXPECT_EQ(Scope->BinMap().size(), 4u);

    for (const auto& [asked, size, length] :
         {std::array{5, 8, 16}, {100000, 65536, 131072}, {600, 600, 2048}, {0, 0, 0}}) {
        Scope->SetFFTSize(asked, 0);
        EXPECT_EQ((std::array{Scope->FFTSize(), Scope->Hop(), Scope->GetFFTLength()}),
                  (std::array{size, asked, length}));
        EXPECT_TRUE(Scope->BinMap().empty());
    }
    // The last size was 0, which leaves the buffer untouched instead of writing silence.
    EXPECT_EQ(Levels(2), TSignal(2, -7));
}

// Bin 0 goes to the last point alone, and the other 1024 bins are split into three shares of
// 341.333. Point 0 holds the highest bins, whereas levels rise with their row.
TEST_F(ScopeAnalysis, EvenPointsShareTheBinsAndTheTiltRisesWithThem) {
    Scope->TiltEnabled = true;
    Scope->BuildBinMap(4, nullptr);
    const std::vector<ScopeBinSpan>& map = Scope->BinMap();
    EXPECT_EQ(std::tuple(map[3].FirstBin, map[3].FirstWeight, map[3].LastBin, map[3].LastWeight),
              std::tuple(0, 1, 1, 0));
    for (const auto& [index, edge] : {std::pair{2, 342.333}, {1, 683.667}, {0, 1025}}) {
        const ScopeBinSpan& span = map[index];
        EXPECT_NEAR(span.UpperEdge, edge, 1e-3);
        EXPECT_NEAR(1 / span.MiddleWeight, 341.333, 1e-2);
        EXPECT_NEAR(span.FirstWeight + span.MiddleCount * span.MiddleWeight + span.LastWeight, 1, 1e-5);
    }
    const std::vector<float>& tilt = Scope->TiltTable();
    // Entry i is (i + 1) / 64, so bin 63 keeps its level.
    EXPECT_EQ((std::array{tilt[0], tilt[63], tilt[1024]}), (std::array{1 / 64.0f, 1.0f, 16.015625f}));
}

TEST_F(ScopeAnalysis, ASinePeaksInItsOwnRowAndATenthOfItTwentyDecibelsLower) {
    Scope->AnalysisSpan = 16384;
    for (const bool dual : {false, true}) {
        Scope->DualOutput = dual;
        Scope->SetFFTSize(1024, 512);
        Scope->SetWeightingCurve(kRows, &Axis);
        for (const auto& [row, frames] : {std::pair{90, 2048}, {140, 9000}, {190, 2048}}) {
            SCOPED_TRACE(testing::Message() << "row " << row << ", dual " << dual);
            const double frequency = AxisPositionToValue(Axis, (row - 0.5) / (kRows - 1));
            Load(SineWave(frames, frequency, kRate, 0.5));
            const TSignal loud = Levels();
            EXPECT_NEAR(PeakOf(loud), row, dual || row > 100 ? 0 : 1);
            EXPECT_GT(loud[row] - loud[row - 40], 0.5);

            Load(SineWave(frames, frequency, kRate, 0.05));
            EXPECT_NEAR(loud[row] - Levels()[row], 20.0 / 96, 1e-3);
        }
    }
}

TEST_F(ScopeAnalysis, MoreWindowsKeepTheLevelAndHearWhatOneMisses) {
    TSignal signal = SineWave(12000, 3000, kRate);
    Load(signal);
    const float single = std::ranges::max(Levels());
    Scope->AnalysisSpan = 16384;
    EXPECT_NEAR(std::ranges::max(Levels()), single, 1e-3);

    // Only the last 3000 frames still sound. The long span reaches them, the span of 1024 hears
    // nothing.
    std::fill_n(signal.begin(), 9000, 0.0f);
    Load(signal);
    EXPECT_NEAR(std::ranges::max(Levels()), single, 0.15);
    Scope->AnalysisSpan = 1024;
    EXPECT_EQ(Levels(), TSignal(kRows, 0));
}

TEST_F(ScopeAnalysis, TheTiltAddsThreeDecibelsAnOctave) {
    // This is bin 256 of 2048, where the tilt is 257 / 64 = 4.02, a power ratio of 6.04 dB.
    Load(SineWave(2048, 4 * kRate / 32, kRate));
    const float flat = std::ranges::max(Levels());
    Scope->TiltEnabled = true;
    Scope->BuildBinMap(kRows, nullptr);
    EXPECT_NEAR((std::ranges::max(Levels()) - flat) * 96, 6, 0.1);
}

TEST_F(ScopeAnalysis, PeaksReachTheTopOfMorePointsThanBins) {
    Scope->DualOutput = true;
    Scope->SetFFTSize(32, 0);
    Load(SineWave(500, 0.9 * kRate / 2, kRate));
    // 33 bins serve 401 points, and 0.9 * 400 is row 360.
    EXPECT_NEAR(PeakOf(Levels(401)), 360, 1);
}

TEST_F(ScopeAnalysis, WhatIsMissingCountsAsSilence) {
    for (const bool dual : {false, true}) {
        Scope->DualOutput = dual;
        Scope->SetFFTSize(1024, 512);
        Scope->SetSample(&Sample);
        Load(WhiteNoise(100));
        EXPECT_TRUE(AllFinite(Levels()));
        Scope->SetWeightingCurve(1, &Axis);
        EXPECT_TRUE(AllFinite(Levels(1)));

        TSignal levels(3, -7);
        // Only 100 frames are loaded, so the range lies wholly past the end.
        Scope->AnalyzeSamples(5000, 6000, 0, levels.data(), 3);
        EXPECT_EQ(levels, TSignal(3, 0));
        Scope->ClearData(false);
        EXPECT_EQ(Levels(3), TSignal(3, 0));
    }
}
