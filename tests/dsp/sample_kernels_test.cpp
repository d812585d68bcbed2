#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dsp/kernels/tables.h"

namespace {

using TFloats = std::vector<float>;

TEST(SampleKernels, WriteWhatTheirNamesSay) {
    static constexpr float kOther[] = {2, 3, 4, 5};
    static constexpr TStereoMatrix kCrossed{{1, 2, 3, 4}}, kRamped{{1, 1, 0, 0}, {1, 2, 3, 4}}, kPlain{{2, 3, 0, 0}};
    using S = const float*;
    using D = float*;
    // The source is 1, 2, 3, 4 and the destination starts as all 10.
    const std::pair<void (*)(S, D), TFloats> cases[] = {
        {[](S s, D d) { MixGain(s, d, 3, 2); }, {12, 14, 16, 10}},
        {[](S s, D d) { MixGainRamp(s, d, 3, 1, 1); }, {11, 14, 19, 10}},
        {[](S s, D d) { MixStereoGains(s, d, 2, 2, 3); }, {12, 16, 16, 22}},
        {[](S s, D d) { MixStereoGainRamp(s, d, 2, 1, 1); }, {11, 12, 16, 18}},
        {[](S s, D d) { MixStereoGainRamps(s, d, 2, 1, 2, 1, 3); }, {11, 14, 16, 30}},
        {[](S s, D d) { MixMonoToStereoGains(s, d, 2, 2, 3); }, {12, 13, 14, 16}},
        {[](S s, D d) { MixMonoToStereoGainRamps(s, d, 2, 1, 2, 1, 3); }, {11, 12, 14, 20}},
        {[](S s, D d) { AddMonoToStereo(s, d, 2); }, {11, 11, 12, 12}},
        {[](S s, D d) { AddStereo(s, d, 2); }, {11, 12, 13, 14}},
        {[](S s, D d) { MixTwoStereoGains(s, kOther, d, 2, 2, 3); }, {4, 9, 10, 17}},
        {[](S s, D d) { ScaleBlock(s, d, 3, 2); }, {2, 4, 6, 10}},
        {[](S s, D d) { ScaleBlockRamp(s, d, 3, 1, 1); }, {1, 4, 9, 10}},
        {[](S s, D d) { ScaleStereo(s, d, 1, 3); }, {3, 6, 10, 10}},
        {[](S s, D d) { ScaleStereoRamp(s, d, 2, 1, 1); }, {1, 2, 6, 8}},
        {[](S s, D d) { MultiplyAdd(s, d, 3, kOther); }, {12, 16, 22, 10}},
        {[](S s, D d) { MultiplyBlocks(s, d, kOther, 3); }, {2, 6, 12, 10}},
        {[](S s, D d) { MultiplyStereoByMono(s, d, kOther, 2); }, {2, 4, 9, 12}},
        {[](S s, D d) { EXPECT_FALSE(StereoMatrix(s, d, 2, kCrossed)); }, {7, 8, 15, 20}},
        {[](S s, D d) { EXPECT_TRUE(StereoMatrix(s, d, 2, kRamped)); }, {1, 2, 18, 24}},
        {[](S s, D d) { StereoMatrix(s, d, 2, {}); }, {1, 2, 3, 4}},
        {[](S s, D d) { StereoMatrixAdd(s, d, 2, kPlain); }, {12, 16, 16, 22}},
        {[](S, D d) { StereoMatrixAdd(d, d, 2, {}); }, {20, 20, 20, 20}},
        {[](S s, D d) { StereoToMonoGain(s, d, 2, 0.25f); }, {0.75, 1.75, 10, 10}},
        {[](S s, D d) { StereoToMonoSum(s, d, 2); }, {3, 7, 10, 10}},
        {[](S s, D d) { StereoToMonoAverage(s, d, 2); }, {1.5, 3.5, 10, 10}},
        {[](S s, D d) { DecimateStereo(s, d, 1); }, {2, 3, 10, 10}},
        {[](S s, D d) { MinInPlace(s, d, 2); }, {1, 2, 10, 10}},
        {[](S s, D d) { TriangleWave(s, d, 4, 0.375f, 4); }, {1, 2, 3, 0}},
        {[](S s, D d) { SquaredEaseOut(s, d, 3); }, {1, 0, 9, 10}},
        {[](S, D d) { FillDecayRamp(d, 3, 1, 0.5f); }, {0, 0.5, 0.75, 10}},
        {[](S, D d) { PanLinear(d[0], d[1], -0.5f, 1), PanLinear(d[2], d[3], 0.25f, 2); }, {1, 0.5, 1.5, 2}},
        {[](S, D d) { PanEqualPower(d[0], d[1], -1, 2), PanEqualPower(d[2], d[3], 0, 1); },
         {2, 0, kCentrePanGain, kCentrePanGain}},
    };
    for (const auto& row : cases) {
        TFloats source{1, 2, 3, 4}, destination(4, 10);
        row.first(source.data(), destination.data());
        EXPECT_EQ(destination, row.second) << "row " << &row - cases;
    }
}

TEST(SampleKernels, OneLoudValueAnywhereEndsTheSilence) {
    TFloats block(37, -0.01f);
    EXPECT_TRUE(IsSilent(block.data(), 37, 0.01f));
    EXPECT_TRUE(IsSilent(nullptr, 0, 0));
    for (float& value : block) {
        for (const float loud : {0.0101f, -INFINITY, NAN}) {
            value = loud;
            EXPECT_FALSE(IsSilent(block.data(), 37, 0.01f));
        }
        value = -0.0f;
    }
    EXPECT_TRUE(IsSilent(block.data(), 37, 0));
}

TEST(SampleKernels, LimitersKeepTheSignAndSpareSmallValues) {
    TFloats block{-3.5f, 0.999f, NAN, 1e-8f};
    EXPECT_EQ(PeakAbs(block.data(), 4), 3.5f);
    ClipInPlace(block.data(), 4, 1);
    FlushTinyFloats(block.data(), 4);
    EXPECT_EQ(block, (TFloats{-1, 0.999f, 1, 0}));

    // Flushing zeroes what lies below the threshold, ZeroIfTiny also the threshold itself.
    constexpr double kTiny = 0x1p-24;
    std::vector<double> doubles{kTiny, -kTiny / 2, 1e-300, -2 * kTiny};
    FlushTinyDoubles(doubles.data(), 4);
    EXPECT_EQ(doubles, (std::vector<double>{kTiny, 0, 0, -2 * kTiny}));
    EXPECT_EQ(ZeroIfTiny(kTiny), 0);
    EXPECT_EQ(ZeroIfTiny(-kTiny), 0);
    EXPECT_EQ(ZeroIfTiny(2 * kTiny), 2 * kTiny);

    block = {0.5f, -1, 100};
    EXPECT_EQ(SoftClip(block.data(), 3, {.Threshold = 0.5f, .Range = 0.25f, .Rate = 2}), 2);
    EXPECT_EQ(block[0], 0.5f);
    EXPECT_NEAR(block[1], -0.65803, 1e-5);
    EXPECT_EQ(block[2], 0.75f);
    EXPECT_EQ(MaxOfTwo(0.25f, 3), 3);
}

TEST(SampleKernels, ConversionsRoundToEvenAndWorkInPlace) {
    std::vector<int16_t> words(4);
    FloatToInt16Rounded(TFloats{0.5f, -1, 2, 0}.data(), words.data(), 2, 32767);
    EXPECT_EQ(words, (std::vector<int16_t>{16384, -32767, 32767, 0}));
    std::vector<int16_t> ties(4);
    FloatToInt16(TFloats{2.5f, -3.5f, 0.5f, -1.5f}.data(), ties.data(), 4, 1);
    EXPECT_EQ(ties, (std::vector<int16_t>{2, -4, 0, -2}));

    TFloats floats(2);
    Int16ToFloat(std::vector<int16_t>{-32768, 16384}.data(), floats.data(), 2, 0x1p-15f);
    EXPECT_EQ(floats, (TFloats{-1, 0.5}));

    TFloats left(2), right(2);
    Int16StereoToFloatPair(words.data(), std::array{left.data(), right.data()}.data(), 2, 2);
    EXPECT_EQ(left, (TFloats{32768, 65534}));
    EXPECT_EQ(right, (TFloats{-65534, 0}));

    TFloats block{1, 2, 3, 0, 0, 0};
    MonoToStereoInPlace(block.data(), 3);
    EXPECT_EQ(block, (TFloats{1, 1, 2, 2, 3, 3}));
    DecimateStereo(block.data(), block.data(), 1);
    EXPECT_EQ(block, (TFloats{1.5, 1.5, 2, 2, 3, 3}));

    std::vector<double> wide{1, 2, 3, 0, 0, 0};
    MonoToStereo64(wide.data(), wide.data(), 3);
    EXPECT_EQ(wide, (std::vector<double>{1, 1, 2, 2, 3, 3}));
    DecimateStereoDouble(wide.data(), wide.data(), 1);
    EXPECT_EQ(wide, (std::vector<double>{1.5, 1.5, 2, 2, 3, 3}));

    int32_t whole;
    uint32_t fraction;
    SplitFixed32(-1.25, whole, fraction);
    EXPECT_EQ(whole, -2);
    EXPECT_EQ(fraction, 0xC0000000);
}

TEST(SampleKernels, ShapersReadTheirTablesMirroredOrCentred) {
    const std::vector<int16_t> half{0, 8192, 24576, 24576}, guarded{-16384, -16384, 0, 8192, 8192};
    const TFloats floatHalf{0, 0.25f, 0.75f, 0.75f}, input{0.375f, -0.625f, 9, -9};
    const auto shaped = [&](auto kernel, const auto* table, auto... gains) {
        TFloats output(4);
        kernel(input.data(), output.data(), 4, table, 2, gains...);
        return output;
    };
    EXPECT_EQ(shaped(ShapeTable16, half.data(), 1.f, 2.f, 1.f), (TFloats{0.875, -1.125, 10.5, -10.5}));
    EXPECT_EQ(shaped(ShapeTable16Lerp, half.data(), 0.f, 1.f, 1.f), (TFloats{0.1875, -0.375, 0.75, -0.75}));
    EXPECT_EQ(shaped(ShapeTableFloatLerp, floatHalf.data(), 2.f, 1.f), (TFloats{0.375, -0.75, 1.5, -1.5}));
    EXPECT_EQ(shaped(ShapeTableFloatLerp, floatHalf.data(), 1.f, 1e10f), TFloats(4));
    EXPECT_EQ(shaped(ShapeTable16Offset, &guarded[1], 0.f, 1.f, 1.f), (TFloats{0, -0.5, 0.25, -0.5}));
    EXPECT_EQ(shaped(ShapeTable16OffsetLerp, &guarded[1], 0.f, 1.f, 1.f), (TFloats{0.09375, -0.3125, 0.25, -0.5}));
}

TEST(SampleKernels, EmptySlotsRaise) {
    EXPECT_THROW(kSampleKernels.Reserved15(), Exception);
    EXPECT_THROW(kSampleKernels.Reserved16(), Exception);
}

}  // namespace
