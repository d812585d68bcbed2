/*
 * Draws known signals and compares pixels, ink bounds and colour counts with positions worked out
 * by hand. Draw refreshes the scope and copies its image, and InkRows narrows such a picture to
 * one column; two tests paint scopes in a window instead. With 101 rows, zero lies on row 50 and
 * full scale reaches rows 0 and 100.
 */
#include <numbers>

#include "scope_fixture.h"
#include "support/controls/test_window.h"
#include "support/pictures.h"

namespace {

constexpr int kWidth = 200, kHeight = 101;
constexpr TColor kLine = 0x40C0FF;

class TImagelessScope : public THQWAVScope {
public:
    using THQWAVScope::THQWAVScope;
    // Ignores the size, so painting has to manage without an image of the right size.
    void SetImageSize(int, int) override {}
};

/// Rises evenly from 0 Hz to half the sample rate.
TSignal Sweep(int frames) {
    // The phase grows by pi * i / frames per frame, or i / (2 * frames) cycles: frame 30000 of
    // 60000 runs at a quarter of the sample rate.
    return SignalOf(frames, [=](double i) { return 0.5 * std::sin(std::numbers::pi * i * i / (2 * frames)); });
}

class ScopeDrawing : public TScopeTest {
protected:
    ScopeDrawing() {
        Scope->SetLineColor(kLine);
        Scope->SetBounds(0, 0, kWidth, kHeight);
    }

    void ShowSpectrum() {
        Scope->DisplayMode = TScopeDisplayMode::Spectrum;
        // One pixel off the constructor's bounds, so the first call after the mode change really
        // moves the scope.
        Scope->SetBounds(1, 0, kWidth, kHeight);
    }

    TSnapshot Draw() {
        Scope->Refresh(false);
        TSnapshot picture(kWidth, kHeight);
        Scope->Image().CopyTo(picture.DIB(), 0, 0, picture.Bounds());
        return picture;
    }

    /// The first and last row of a column that are not black.
    static std::pair<int, int> InkRows(const TSnapshot& picture, int x) {
        // The copy keeps other columns out of the bounds. Bottom is exclusive, hence the - 1
        // below.
        TSnapshot column(1, kHeight);
        picture.DIB().CopyTo(column.DIB(), 0, 0, {x, 0, x + 1, kHeight});
        const TRect ink = column.InkBounds(0);
        return {ink.Top, ink.Bottom - 1};
    }
};

}  // namespace

TEST_F(ScopeDrawing, PeaksFillTheEnvelopeHoweverTheyAreFound) {
    // Each column covers 1000 frames, about 45 periods, and so meets both extremes: 50 -/+ 0.6 *
    // 50 gives rows 20 to 80, which are 61 rows.
    Load(SineWave(200000, 2000, kRate, 0.6));
    Scope->Antialiasing = false;
    for (const int peakLevel : {0, 96, -96}) {
        for (const bool half : {false, true}) {
            Scope->PeakLevel = peakLevel;
            Scope->HalfResolution = half;
            const TSnapshot picture = Draw();
            EXPECT_EQ(picture.InkBounds(0), (TRect{0, 20, kWidth, 81}));
            EXPECT_EQ(picture.Count(kLine), kWidth * 61);
        }
    }
}

TEST_F(ScopeDrawing, AnInterpolatedWaveHasNoGapsAndFollowsItsGains) {
    // Two periods fill 200 columns, so the first crest is at column 25 on row 50 - 40 and the
    // trough at column 75 on row 50 + 40.
    Load(SineWave(50, 2 * kRate / 50, kRate, 0.8));
    Scope->ResampleThreshold = 1;
    Scope->Antialiasing = false;
    const TSnapshot plain = Draw();
    EXPECT_EQ(InkRows(plain, 25).first, 10);
    EXPECT_EQ(InkRows(plain, 75).second, 90);
    for (int x = 1; x < kWidth; ++x) {
        const auto [top, bottom] = InkRows(plain, x);
        const auto [topBefore, bottomBefore] = InkRows(plain, x - 1);
        ASSERT_TRUE(top <= bottomBefore && bottom >= topBefore) << x;
    }

    // Columns past the last gain go on using it: column 75 lies beyond the 61 entries and gets
    // 0.5, which moves its trough from row 90 to 70.
    Scope->ColumnGains.assign(60, 1);
    Scope->ColumnGains.push_back(0.5f);
    const TSnapshot shaped = Draw();
    EXPECT_EQ(InkRows(shaped, 25).first, 10);
    EXPECT_EQ(InkRows(shaped, 75).second, 70);
}

TEST_F(ScopeDrawing, SplitChannelsTakeAHalfEach) {
    // Opposite full scales put one channel on the top row of its half and the other on the bottom
    // row of its own. The 2 frames per column lie between the two thresholds, and either way each
    // line must stay one pixel thick.
    Load(Interleaved(TSignal(400, 1), TSignal(400, -1)), 2);
    Scope->SplitChannels = true;
    Scope->Antialiasing = false;
    for (const float threshold : {0.0f, 10.0f}) {
        Scope->ResampleThreshold = threshold;
        const TSnapshot picture = Draw();
        EXPECT_EQ(InkRows(picture, 100), std::pair(0, kHeight - 1));
        EXPECT_EQ(picture.Count(kLine), 2 * kWidth);
    }
}

TEST_F(ScopeDrawing, EveryRefreshStartsFromAnUntouchedBackground) {
    // The rows below the visible picture hold the background that a refresh starts from, so this
    // grey must turn up in the picture.
    Scope->Image().FillRectAlpha({0, kHeight, kWidth, 2 * kHeight}, 0xFF202020);
    Load(WhiteNoise(5000, 1, 4));
    Scope->HalfResolution = false;
    EXPECT_GT(Draw().Count(kLine), kWidth * kHeight / 2);
    Load({});
    Sample.Regions = {{.Start = 0}};
    EXPECT_EQ(Draw().Count(0x202020), kWidth * kHeight);

    // Called on their own, the drawers find nothing to draw either.
    const TRect rect{0, 0, kWidth, kHeight};
    for (TWAVSample* sample : {&Sample, static_cast<TWAVSample*>(nullptr)}) {
        Scope->SetSample(sample);
        Scope->DrawWave(Scope->Image(), rect, 0xFFFFFFFF);
        Scope->DrawMarkers(Scope->Image(), rect);
    }
    // No refresh has run since the drawers were called, so anything they added would still be in
    // the image.
    TSnapshot picture(kWidth, kHeight);
    Scope->Image().CopyTo(picture.DIB(), 0, 0, picture.Bounds());
    EXPECT_EQ(picture.Count(0x202020), kWidth * kHeight);
}

TEST_F(ScopeDrawing, RegionsGetLinesAndFlagsAndTheSelectionATint) {
    // A constant -1 keeps the wave on the bottom row, away from rows 0 and 50. At 10 frames per
    // column, frame 200 falls in column 20 and frame 599 in column 59.
    Load(TSignal(2000, -1));
    Sample.Regions = {{.Start = 200, .End = 599}, {.Start = 800}};
    Sample.SetLoop(1200, 1599);
    const TSnapshot picture = Draw();
    const auto inkedColumns = [&](int y) {
        std::vector<int> columns;
        for (int x = 0; x < 120; ++x) {
            if (picture.At(x, y) != 0) columns.push_back(x);
        }
        return columns;
    };
    EXPECT_EQ(inkedColumns(50), (std::vector{20, 59, 80}));
    // On the top row a flag adds one pixel, to the right of a start and to the left of an end. The
    // region without an End gets no second line.
    EXPECT_EQ(inkedColumns(0), (std::vector{20, 21, 58, 59, 80, 81}));
    // Frames 1200 to 1599 tint columns 120 to 159, and 255 * 20 / 256 is 19 in integers.
    EXPECT_EQ(picture.At(120, 50), picture.At(159, 50));
    EXPECT_EQ(picture.At(140, 50) & 0xFF, 255u * 20 / 256);
    EXPECT_EQ(picture.At(160, 50), 0u);
}

TEST_F(ScopeDrawing, MarkerFlagsGrowWithTheScreen) {
    Load(TSignal(2000, -1));
    Sample.Regions = {{.Start = 200, .End = 599}, {.Start = 800}};
    Sample.SetLoop(1200, 1599);
    for (const auto& [ppi, flagSize] : {std::pair{96, 5}, {192, 10}}) {
        TTestWindow window(kWidth + 20, kHeight + 20);
        THQWAVScope* scope = window.Add<THQWAVScope>({10, 10, 10 + kWidth, 10 + kHeight});
        scope->SetSample(&Sample);
        window.ScaleTo(ppi);
        scope->Refresh(true);
        const TSnapshot picture = TSnapshot::Of(*scope);
        picture.Save(L"scope_markers_" + std::to_wstring(ppi));

        // A flag is widest on its middle row, just right of its line.
        const int line = 20 * ppi / kDesignPPI;
        int width = 0;
        while (picture.At(line + 1 + width, flagSize - 1) != 0) ++width;
        EXPECT_EQ(width, flagSize) << ppi;
    }
}

TEST_F(ScopeDrawing, ASweepRisesThroughTheImageWhicheverThreadsDrawIt) {
    Load(Sweep(60000));
    // Only one channel varies, so pixel values sort like levels and the largest marks the peak.
    for (int level = 0; level < 256; ++level) Scope->Palette.push_back(MakePixel(level, 0, 0));
    for (const bool dual : {false, true}) {
        Scope->DualOutput = dual;
        ShowSpectrum();
        Scope->SetFFTSize(Scope->FFTSize(), 0);
        // Clears the threaded option that the previous pass left on.
        Scope->SetOptions({});
        const TSnapshot alone = Draw();
        for (const int x : {20, 100, 180}) {
            const TSignal column = SignalOf(kHeight, [&](int y) { return alone.At(x, y); });
            // Column x sounds at x / 200 of half the sample rate, so column 100 peaks halfway up,
            // on row 50.
            EXPECT_NEAR(std::ranges::max_element(column) - column.begin(), 100 - x / 2, 1.5) << "dual " << dual;
        }
        Scope->SetOptions(scopeThreaded);
        // With a single thread the comparison below would say nothing.
        ASSERT_GT(Scope->ThreadCount(), 1);
        EXPECT_TRUE(Draw().Difference(alone).IsEmpty());
    }
}

TEST_F(ScopeDrawing, PaintsTheSameWithAndWithoutAnImage) {
    Load(SineWave(3000, 100, kRate));
    TTestWindow window(120, 100);
    THQWAVScope* scopes[] = {window.Add<THQWAVScope>({10, 5, 110, 45}), window.Add<TImagelessScope>({10, 55, 110, 95})};
    for (THQWAVScope* scope : scopes) {
        scope->SetSample(&Sample);
        scope->Refresh(true);
    }
    const TSnapshot picture = TSnapshot::Of(*scopes[0], 3);
    // Otherwise two blank pictures would pass as equal.
    EXPECT_GT(picture.Count(0xFFFFFF), 50);
    EXPECT_TRUE(picture.Difference(TSnapshot::Of(*scopes[1], 3)).IsEmpty());
}

TEST_F(ScopeDrawing, EveryModeShowsSomething) {
    TContactSheet sheet(4, {kWidth, kHeight});
    // Settings carry over from one picture to the next, so the order of the steps below matters.
    const auto add = [&](const std::string& label) {
        const TSnapshot picture = Draw();
        EXPECT_EQ(picture.InkBounds(0).Width(), kWidth) << label;
        sheet.Add(label, picture.DIB());
    };
    const TSignal burst =
        SignalOf(40000, [](double i) { return std::sin(i / 300) * std::sin(i / 7) * std::exp(-i / 2e4); });
    Load(Interleaved(burst, SineWave(40000, 6, kRate, 0.8)), 2);
    add("peaks, half resolution");
    Scope->HalfResolution = false;
    Scope->SplitChannels = true;
    add("split, soft");
    Sample.Regions = {{.Start = 3000, .End = 12000}, {.Start = 16000, .Kind = TRegionKind::Track}};
    Sample.SetLoop(24000, 34000);
    add("regions and selection");
    Sample.Regions.clear();
    Sample.Loop = {};
    Load(SineWave(40, 4000, kRate, 0.9));
    // 40 frames on 200 columns make 0.2 per column, well under this threshold.
    Scope->ResampleThreshold = 1;
    add("interpolated");

    Load(Sweep(60000));
    ShowSpectrum();
    add("spectrum");
    for (int level = 0; level < 256; ++level) Scope->Palette.push_back(MakePixel(level, level * level / 256, 60));
    add("palette");
    TAxisScale axis;
    SetupAxisScale(axis, 200, kRate / 2, 1);
    Scope->SetWeightingCurve(kHeight, &axis);
    add("warped axis");
    Scope->DualOutput = true;
    Scope->SetFFTSize(Scope->FFTSize(), 0);
    add("true frequencies");
    sheet.Save("scope");
}
