/*
 * Builds small samples from literal values, runs one operation on them and compares the values,
 * regions or peaks that result. Values are listed frame by frame with the channels interleaved,
 * and region ends are inclusive. Several tests repeat their calls on a mapped copy of the sample,
 * which has to give the same results. A mapped copy made with extra frames claims more than its
 * file holds, which makes reads fail on purpose. Later tests cover peaks and their block maps,
 * fades and rate conversion.
 */
#include <array>
#include <bit>
#include <limits>
#include <tuple>

#include "dsp/samples.h"

namespace {

using TSpans = std::vector<std::pair<int64_t, int64_t>>;
constexpr int64_t kOpen = kOpenRegionEnd;

// Reduces regions to their bounds in stored order, so one comparison checks order, bounds and
// number; names and tags are left out.
TSpans SpansOf(const TWAVSample& sample) {
    TSpans spans;
    for (const TWAVRegion& region : sample.Regions) spans.emplace_back(region.Start, region.End);
    return spans;
}

TEST(WAVSample, ConvertsBetweenLayouts) {
    // One step of a 16-bit value. A block conversion clamps to the range from -1 to 1 and
    // multiplies by 32767, so 1 reads back as 1 - kStep and -2 as kStep - 1, while 0.5 gives
    // 16383.5, rounds to 16384 and reads back exactly.
    constexpr float kStep = 1.0f / 32768;
    const struct {
        TFrameLayout From, To;
        bool Normalise;
        TSignal Before, After;
    } cases[] = {
        {kStereoFloat, kMonoFloat, false, {0.75, 0.25}, {0.5}},
        {kMono16, kStereoFloat, false, {-1, 0.25}, {-1, -1, 0.25, 0.25}},
        {kMono16, kMonoFloat, false, {1, -2}, {1 - kStep, -1}},
        {kMonoFloat, kMono16, false, {1, -2, 0.5}, {1 - kStep, kStep - 1, 0.5}},
        {kMonoFloat, kMono16, true, {1, -2}, {0.5, kStep - 1}},
        {kMonoFloat, kMono16, true, {0.25}, {0.25}},
        {{2, TSampleFormat::Float64}, {1, TSampleFormat::Float64}, false, {3, 1}, {2}},
    };
    // Normalising turns down what is too loud but does not turn up what is quiet: {1, -2} is
    // divided by its peak of 2, {0.25} stays. Mixing to mono takes the mean, so {3, 1} gives 2.
    for (const auto& [from, to, normalise, before, after] : cases) {
        const auto sample = MakeSample(from, before);
        sample->ChangeFormat(to.Channels, to.Format, false, normalise);
        EXPECT_EQ(sample->Layout(), to);
        EXPECT_EQ(ValuesOf(*sample), after);
    }

    TWAVSample large(2, TSampleFormat::Int16, 1 << 20);
    const TProgressLog progress;
    // With the third argument true, the two channels are kept although one is asked for, and just
    // the value format changes.
    large.ChangeFormat(1, TSampleFormat::Float32, true);
    EXPECT_EQ(large.Layout(), kStereoFloat);
    EXPECT_EQ(progress.Captions, std::vector<std::wstring>{L"Converting sample format"});
    EXPECT_EQ(progress.Last, std::pair(32768, 32768));
}

// A single value is scaled by 32768, where a block conversion scales by 32767, and saturates.
TEST(WAVSample, SingleValuesAreWrittenAtFullScaleAndSaturate) {
    constexpr float kLargest = 32767.0f / 32768;
    const auto words = MakeSample(kStereo16, {0, 0, 0, 0});
    TMappedCopy mapped(*words);
    for (TWAVSample* sample : {words.get(), static_cast<TWAVSample*>(&mapped)}) {
        sample->SetValue(0, 0, 0.75f);
        sample->SetValue(0, 1, 1);
        sample->SetValue(1, 0, -1.5f);
        sample->SetValue(1, 1, -kLargest);
        // Frame 2 and channel 2 do not exist, so both writes must be dropped. In interleaved data,
        // channel 2 of frame 0 is the place of frame 1's left value, which would then read 0.5
        // instead of -1.
        sample->SetValue(2, 0, 0.5f);
        sample->SetValue(0, 2, 0.5f);
        EXPECT_EQ(*sample->FramePtr<int16_t>(0), 24576);
        EXPECT_EQ(ValuesOf(*sample), (TSignal{0.75, kLargest, -1, -kLargest}));
        EXPECT_EQ(sample->GetValue(-1, 0), 0);
        EXPECT_EQ(sample->GetValue(0, 2), 0);
    }

    const auto floats = MakeSample(kMonoFloat, {0});
    floats->SetValue(0, 0, -1.5f);
    EXPECT_EQ(ValuesOf(*floats), TSignal{-1.5});
}

TEST(WAVSample, ReadsSilenceOutsideItself) {
    const auto sample = MakeSample(kStereoFloat, {1, 2, 3, 4});
    // The buffers start out as 9, so the expected zeros show that silence is written for frames -1
    // and 2 and that they are not just skipped.
    TSignal left(4, 9), right(4, 9);
    sample->ReadChannels(std::array<void*, 2>{left.data(), right.data()}.data(), -1, 2);
    EXPECT_EQ(left, (TSignal{0, 1, 3, 0}));
    EXPECT_EQ(right, (TSignal{0, 2, 4, 0}));

    TSampleBlock copy;
    const auto* padded = reinterpret_cast<const float*>(sample->GetFramesCopy(-1, 0, copy));
    EXPECT_EQ(TSignal(padded, padded + 4), (TSignal{0, 0, 1, 2}));
    // A range inside the sample needs no padding: the result points into the sample's own frames,
    // and the block filled by the call before is emptied.
    EXPECT_EQ(sample->GetFramesCopy(1, 1, copy), sample->FramePtr(1));
    EXPECT_TRUE(copy.empty());

    int64_t first = 20, last = 3;
    sample->ClampRange(first, last);
    EXPECT_EQ(std::pair(first, last), TSpans::value_type(1, 1));
}

// Writes 7, 8, 9 and 10 into a mono float sample from `first` on.
void WriteOne(TWAVSample& sample, int64_t first) {
    const TSignal values{7, 8, 9, 10};
    const std::array<const void*, 1> channels{values.data()};
    sample.WriteChannels(channels.data(), first, first + 3);
}

TEST(WAVSample, EditsStayInsideTheSample) {
    // Each edit starts from {1, 2, 3}. Positions are clamped, so inserting at 7 appends, and a
    // negative count removes frames, here the two that remain from frame 1 on. A range that begins
    // past the end does nothing. SetFormat regroups the values without converting them: as stereo,
    // three values make one whole frame and the 3 is dropped.
    const std::pair<void (*)(TWAVSample&), TSignal> cases[] = {
        {[](TWAVSample& s) { s.InsertFrames(1, 2, true); }, {1, 0, 0, 2, 3}},
        // Without a zero fill the new frames hold what the move left behind.
        {[](TWAVSample& s) { s.InsertFrames(1, 2, false); }, {1, 2, 3, 2, 3}},
        {[](TWAVSample& s) { s.InsertFrames(7, 1, true); }, {1, 2, 3, 0}},
        {[](TWAVSample& s) { s.InsertFrames(1, -9, true); }, {1}},
        {[](TWAVSample& s) { EXPECT_TRUE(s.InsertFrames(0, INT64_MAX, true)); }, {1, 2, 3}},
        {[](TWAVSample& s) { s.DeleteRange(-4, 0); }, {2, 3}},
        {[](TWAVSample& s) { s.DeleteRange(3, 9); }, {1, 2, 3}},
        {[](TWAVSample& s) { s.ZeroRange(2, 9); }, {1, 2, 0}},
        {[](TWAVSample& s) { s.ScaleRange(-1, 1, 4); }, {4, 8, 3}},
        {[](TWAVSample& s) { s.SetFormat(2, TSampleFormat::Float32); }, {1, 2}},
        {[](TWAVSample& s) { WriteOne(s, -1); }, {8, 9, 10}},
        {[](TWAVSample& s) { WriteOne(s, 2); }, {1, 2, 7}},
        {[](TWAVSample& s) { WriteOne(s, 5); }, {1, 2, 3}},
    };
    for (const auto& [edit, expected] : cases) {
        const auto sample = MakeSample(kMonoFloat, {1, 2, 3});
        TMappedCopy mapped(*sample);
        edit(*sample);
        edit(mapped);
        EXPECT_EQ(ValuesOf(*sample), expected);
        EXPECT_EQ(ValuesOf(mapped), expected);
    }
}

TEST(WAVSample, BorrowedFramesStayTheirOwners) {
    TSignal frames{1, 2, 3};
    TWAVSample sample(1, TSampleFormat::Float32, 0);
    sample.BorrowData(frames.data(), 3);
    // The edit must not reach the borrowed array: the sample shows two frames afterwards, while
    // the array still has all three at the end.
    sample.DeleteRange(0, 0);
    EXPECT_EQ(ValuesOf(sample), (TSignal{2, 3}));
    sample.BorrowData(frames.data(), 3);
    EXPECT_TRUE(sample.Detach().empty());
    EXPECT_TRUE(sample.IsEmpty());
    EXPECT_EQ(frames, (TSignal{1, 2, 3}));
}

TEST(WAVSample, AMappedSampleReadsLikeOneInMemory) {
    const TSignal input = Noise(2 * 150000);
    const auto inMemory = MakeSample(kStereo16, input);
    TMappedCopy mapped(*inMemory);
    EXPECT_FALSE(mapped.AttachMappedFile(L"no such file", 0, 1));
    EXPECT_EQ(ValuesOf(mapped), input);
    EXPECT_EQ(mapped.RmsLevel(0, 149999), inMemory->RmsLevel(0, 149999));
    EXPECT_EQ(mapped.GetMipMap(999, TPeakChannel::Right).Blocks, inMemory->GetMipMap(999, TPeakChannel::Right).Blocks);

    TWAVDataView view;
    float mixed = 0;
    // The range is cut at the last frame, 149999, so one averaged float is written; `mixed` has no
    // room for more.
    EXPECT_TRUE(mapped.ReadFrames(view, &mixed, 149999, 200000, 1, TSampleFormat::Float32));
    EXPECT_EQ(mixed, (input[299998] + input[299999]) / 2);
    const TSampleBlock mono = mapped.ReadFrames(view, 149999, 200000, 1, TSampleFormat::Float32);
    ASSERT_EQ(mono.size(), sizeof mixed);
    EXPECT_EQ(std::bit_cast<float>(std::array{mono[0], mono[1], mono[2], mono[3]}), mixed);

    EXPECT_FALSE(mapped.IsMemoryResident());
    EXPECT_TRUE(mapped.LoadIntoMemory());
    EXPECT_TRUE(mapped.IsMemoryResident());
    EXPECT_EQ(ValuesOf(mapped), input);

    // Claims 250000 frames while the file has 150000, so frame 240000 is within the stated length
    // but cannot be mapped. A failed load leaves the sample empty, not half filled.
    TMappedCopy truncated(*inMemory, 100000);
    EXPECT_EQ(truncated.MapFrames(view, 240000, 240000), nullptr);
    EXPECT_TRUE(truncated.ReadFrames(view, 240000, 240000, 1, TSampleFormat::Int16).empty());
    EXPECT_FALSE(truncated.LoadIntoMemory());
    EXPECT_TRUE(truncated.IsEmpty());

    // A length that no memory could hold is refused before any is asked for.
    TMappedCopy absurd(*inMemory, int64_t{1} << 58);
    EXPECT_FALSE(absurd.LoadIntoMemory());
    EXPECT_TRUE(absurd.IsEmpty());
}

TEST(WAVSample, ValidationDropsSortsAndResolvesRegions) {
    TWAVSample sample(1, TSampleFormat::Int16, 20);
    // The valid frames are 0 to 19. {20, 25} and {-1, 3} start outside them and the end of {7, 7}
    // is not after its start, so validation drops all three; {12, 30} just has its end cut to 19.
    sample.Regions = {{9, kOpen}, {5, kOpen}, {7, 7}, {20, 25}, {12, 30}, {-1, 3}, {5, kOpen}, {15, kOpen}};
    sample.SetLoop(25, 30);
    sample.ValidateRegions(false, false, vmLoop);
    EXPECT_EQ(sample.GetRegion(-1)->Start, 19);
    EXPECT_EQ(sample.Regions.size(), 8u);

    int selected = 6;
    sample.Regions[6].UserTag = 1;
    // The index has to follow its region through the sort. Another region has the same bounds, so
    // only the tag tells them apart.
    sample.SortRegions(selected);
    EXPECT_EQ(sample.GetRegion(selected)->UserTag, 1);

    sample.ValidateMarkers();
    EXPECT_EQ(SpansOf(sample), (TSpans{{5, kOpen}, {5, kOpen}, {9, kOpen}, {12, 19}, {15, kOpen}}));
    // An open region ends just before the next later start. The second marker at 5 is passed over,
    // which gives 9 - 1 = 8.
    EXPECT_EQ(sample.RegionEnd(0), 8);
    sample.ValidateRegions(true, true);
    EXPECT_EQ(SpansOf(sample), (TSpans{{5, 8}, {9, 11}, {12, 19}, {15, 19}}));
}

TEST(WAVSample, RegionsMoveWithTheFramesUnlessFixed) {
    TWAVSample sample(1, TSampleFormat::Int16, 50);
    sample.Regions = {{2, 15}, {12, 30}, {25, kOpen}};
    sample.SetLoop(20, 29);
    sample.InsertFrames(0, 1, true);
    EXPECT_EQ(sample.Regions[0].Start, 2);

    sample.FixedRegions = false;
    // The loop moves from 20..29 to 10..19 and the marker from 25 to 15. The region that starts
    // inside the cut is dropped, and the one that ends inside it now ends at the cut. The
    // insertion below then moves just the loop's end, to 22.
    sample.DeleteRange(10, 19);
    EXPECT_EQ(SpansOf(sample), (TSpans{{2, 10}, {15, kOpen}}));
    sample.InsertFrames(12, 3, true);
    EXPECT_EQ(std::pair(sample.Loop.Start, sample.Loop.End), TSpans::value_type(10, 22));
}

TEST(WAVSample, PeaksAreAtHalfScaleForEachChannel) {
    // Peaks are kept at half scale, which leaves room for floats up to twice full scale: -1 gives
    // -32768 / 2 = -16384, and 1, stored as 32767, gives 16383.
    const auto words = MakeSample(kStereo16, {-1, 0.25, 1, 0.5});
    EXPECT_EQ(words->BlockMinMax(0, 2, TPeakChannel::Left), (TMinMax{-16384, 16383}));
    EXPECT_EQ(words->BlockMinMax(0, 2, TPeakChannel::Right), (TMinMax{4096, 8192}));
    EXPECT_EQ(words->BlockMinMax(1, 1, TPeakChannel::Both), (TMinMax{8192, 16383}));
    EXPECT_EQ(words->PeakLevel(0, 1), 1);

    // -7 would give -114688 and is held at -32768. The level covers the two frames that exist, not
    // the ten asked for: sqrt((1 + 49) / 2) = 5.
    const auto floats = MakeSample(kMonoFloat, {1, -7});
    EXPECT_EQ(floats->BlockMinMax(0, 2, TPeakChannel::Left), (TMinMax{-32768, 16384}));
    EXPECT_EQ(floats->RmsLevel(0, 9), 5);
}

TEST(WAVSample, PeaksAgreeWithAndWithoutAMipMap) {
    for (const TFrameLayout layout : kEveryLayout) {
        const auto sample = MakeSample(layout, Noise(100 * layout.Channels));
        for (const auto kind : {TPeakChannel::Both, TPeakChannel::Left, TPeakChannel::Right}) {
            const auto peaks = [&](int first, int count, const TWAVMipMap* map = nullptr, bool roundOut = false) {
                TMinMax found;
                sample->GetPeaks(first, count, kind, found, map, roundOut);
                return found;
            };
            const TWAVMipMap& map = sample->GetMipMap(8, kind);
            for (int first = -3; first < 104; ++first) {
                for (const int count : {1, 5, 8, 20, 200}) ASSERT_EQ(peaks(first, count, &map), peaks(first, count));
            }
            // Rounding out widens the range to whole blocks: frames 10 and 11 lie in block 8..15,
            // and frames 90 to 96 in the blocks from 88 on, the last of which stops at frame 99
            // with the sample.
            EXPECT_EQ(peaks(10, 2, &map, true), peaks(8, 8));
            EXPECT_EQ(peaks(90, 7, &map, true), peaks(88, 12));
        }
    }
}

TEST(WAVSample, AMipMapIsExtendedAfterAnAppendAndRebuiltAfterAnEdit) {
    TWAVSample sample(1, TSampleFormat::Float32, 100);
    sample.GetMipMap(64, TPeakChannel::Both);
    sample.InsertFrames(100, 50, true);
    // Writing through the pointer does not tell the sample of a change. The 1 at frame 0 stays out
    // of the map, which proves that the first block was kept, while the block from 64 on, formerly
    // ending at 99, is computed again and finds frame 120. ZeroRange does discard the map, so
    // frame 0 shows up then.
    for (const int frame : {0, 120, 149}) *sample.FramePtr<float>(frame) = 1;
    EXPECT_EQ(sample.GetMipMap(64, TPeakChannel::Both).Blocks, (std::vector<TMinMax>{{0, 0}, {0, 16384}, {0, 16384}}));
    sample.ZeroRange(149, 149);
    EXPECT_EQ(sample.GetMipMap(64, TPeakChannel::Both).Blocks, (std::vector<TMinMax>{{0, 16384}, {0, 16384}, {0, 0}}));
}

TEST(WAVSample, PeaksThroughAMapBuiltBeforeAnAppendStillSeeTheNewFrames) {
    TWAVSample sample(1, TSampleFormat::Float32, 100);
    const TWAVMipMap& map = sample.GetMipMap(64, TPeakChannel::Both);
    sample.InsertFrames(100, 50, true);
    *sample.FramePtr<float>(110) = 1;
    TMinMax peaks;
    // Frame 110 belongs to the block 64..127, which the map knows only in part, so the rest has to
    // be read from the sample itself.
    sample.GetPeaks(0, 150, TPeakChannel::Both, peaks, &map, false);
    EXPECT_EQ(peaks, (TMinMax{0, 16384})) << "the map's last block ends at frame 99";
}

TEST(WAVSample, FadesFollowTheirCurves) {
    // Frame k has its gain at x = (k + 1) / 4, so neither end of the curve falls on a frame. An
    // exponential tension t above 0 gives ((1 + t)^x - 1) / t: for 15, (2 - 1) / 15 at the first
    // frame. A tension of -4 gives log(1 + 4x) / log 5, and 0 gives the same gains as 10.
    const struct {
        int Curve;
        double Tension, Rate;
        bool Rising;
        TSignal Gains;
    } cases[] = {
        {fcLinear, 0, 100, true, {0.25, 0.5, 0.75}},
        {fcCosine, 0, 100, false, {0.85355f, 0.5, 0.14645f}},
        {fcExponential, 15, 100, true, {1 / 15.f, 3 / 15.f, 7 / 15.f}},
        {fcExponential, 15, 100, false, {7 / 15.f, 3 / 15.f, 1 / 15.f}},
        {fcExponential, -4, 100, true, {0.43068f, 0.68261f, 0.86135f}},
        {fcExponential, 0, 100, true, {0.08212f, 0.23166f, 0.50401f}},
        {fcOnePole, 0, 100, true, {0.925f, 0.995f, 0.99975f}},
        {fcThreeBranch, 0.5, 100, true, {0.25f, 0.62157f, 0.88190f}},
        {fcLinear | fcCosineWhenShort, 0, 75, true, {0.14645f, 0.5, 0.85355f}},
        {fcLinear | fcCosineWhenShort, 0, 50, true, {0.25, 0.5, 0.75}},
    };
    for (const auto& [curve, tension, rate, rising, gains] : cases) {
        const auto sample = MakeSample(kMonoFloat, {1, 1, 1});
        // The rate decides whether a fade is short: three frames last 40 ms at 75 Hz and get the
        // cosine, but 60 ms at 50 Hz and stay linear.
        sample->SetSampleRate(rate);
        sample->Fade(nullptr, 0, 0, 2, !rising, rising, curve, tension);
        EXPECT_LT(Deviation(ValuesOf(*sample), gains), 1e-4)
            << curve << ": " << testing::PrintToString(ValuesOf(*sample));
    }
}

TEST(WAVSample, ACrossfadeTakesTheOthersChannelsAndSilencePastItsEnd) {
    const auto sample = MakeSample(kMono16, {0.5, 0.5, 0.5, 0.5});
    // Reads the other sample from its frame 1 on, and turns the mono words into stereo floats to
    // hold the sum. Frame 1 gets 0.5 * 0.75 + 4 * 0.25 = 1.375 on the left; after that the other
    // sample has ended and just the fading 0.5 remains.
    sample->Fade(MakeSample(kStereoFloat, {9, 9, 4, 8}).get(), 1, 1, 3, 1, 0, fcLinear, 0);
    EXPECT_EQ(ValuesOf(*sample), (TSignal{0.5, 0.5, 1.375, 2.375, 0.25, 0.25, 0.125, 0.125}));
}

TEST(WAVSample, SincConversionRemovesWhatLiesAboveTheNewHalfRate) {
    const TSignal kept = SignalOf(8000, [](int i) { return 0.4 * Sine(1000.0 * i / 4000); });
    // A rate of 4000 Hz holds nothing above 2000 Hz: a tone of 3000 Hz folds down to 1000 Hz,
    // right onto the kept one. Quality 1 lets it through, hence its least error; the others must
    // remove it. Tones at 2100 and 2010 Hz need a steeper filter.
    const struct {
        int Quality;
        double Intruder, LeastError, MostError;
    } cases[] = {
        {1, 3000, 0.3, 1}, {6, 3000, 0, 1e-4}, {kSincConversion, 2100, 0, 1e-4}, {kFilteredConversion, 2010, 0, 1e-4}};
    for (const auto& [quality, intruder, leastError, mostError] : cases) {
        const auto sample = MakeSample(kMonoFloat, SignalOf(16000, [&](int i) {
                                           return 0.4 * (Sine(1000.0 * i / 8000) + Sine(intruder * i / 8000));
                                       }));
        sample->SetSampleRate(8000);
        ASSERT_TRUE(sample->SetSampleRate(4000, quality));
        const double error = Deviation(ValuesOf(*sample), kept, 2000);
        EXPECT_GE(error, leastError) << quality;
        EXPECT_LE(error, mostError) << quality;
    }
}

TEST(WAVSample, ConversionMovesTheMarkersAndReadsOnIntoAFinalLoop) {
    const auto sample = MakeSample(kMono16, {0, 0.25, 0.5, 0.75});
    sample->SetLoop(1, 3);
    sample->Regions = {{1, 2}, {3, kOpen}};
    const TProgressLog progress;
    // The eighth frame lies half a frame past the last input. Because the loop ends there, reading
    // goes on at the loop's start: (0.75 + 0.25) / 2 = 0.5.
    ASSERT_TRUE(sample->ConvertRate(2, 1));
    EXPECT_EQ(ValuesOf(*sample), (TSignal{0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.5}));
    // An inclusive end scales through the frame after it: 2 becomes (2 + 1) * 2 - 1 = 5, and the
    // loop's 3 becomes 7.
    EXPECT_EQ(SpansOf(*sample), (TSpans{{2, 5}, {6, kOpen}}));
    EXPECT_EQ(std::pair(sample->Loop.Start, sample->Loop.End), TSpans::value_type(2, 7));
    EXPECT_EQ(sample->LengthScale, 2);
    EXPECT_EQ(progress.Last, std::pair(8, 8));
}

TEST(WAVSample, AFailedConversionKeepsDataAndRate) {
    const TSignal input = Noise(100000);
    TMappedCopy truncated(*MakeSample(kMono16, input), 100000);
    // Both conversions use the same sample, so the second also relies on the first having changed
    // nothing when it failed.
    for (const int quality : {1, kFilteredConversion}) {
        EXPECT_FALSE(truncated.SetSampleRate(22050, quality));
        EXPECT_EQ(truncated.SampleRate(), 44100);
        EXPECT_EQ(truncated.Length(), 200000);
        EXPECT_EQ(truncated.GetValue(7, 0), input[7]);
    }
}

TEST(WAVSample, ARateOfZeroCannotBeConvertedFromOrTo) {
    const TSignal input = Noise(1000);
    const auto sample = MakeSample(kMono16, input);
    EXPECT_FALSE(sample->ConvertRate(std::numeric_limits<double>::infinity(), 1));
    EXPECT_FALSE(sample->SetSampleRate(0, 1));
    // Setting the rate without converting needs no ratio, so 0 is accepted here.
    ASSERT_TRUE(sample->SetSampleRate(0, kNoConversion));
    EXPECT_FALSE(sample->SetSampleRate(44100, 1));
    EXPECT_EQ(std::tuple(sample->SampleRate(), sample->Length(), sample->GetValue(7, 0)),
              std::tuple(0.0, 1000, input[7]));
}

}  // namespace
