#include <algorithm>

#include "dsp/samples.h"
#include "dsp/spectrum/axis_scale.h"
#include "dsp/spectrum/fft_bank.h"

namespace {

using enum TWindowType;

TEST(WindowFunction, EveryTypeHasItsShapeAndAnswersItsSum) {
    const struct {
        TWindowType Type;
        double Parameter;
        float End, Quarter;
    } cases[] = {
        {BlackmanHarris, 0, 0.00006f, 0.21747f},
        {BlackmanNuttall, 0, 0.0003628f, 0.2269824f},
        {Hann, 0, 0, 0.5f},
        {Hamming, 0, 0.07672f, 0.53836f},
        {Triangular, 0, 0, 0.5f},
        {Gaussian, 0.5, 0.1353353f, 0.6065307f},
        {Kaiser, 2.5, 0.4386763f, 0.8347614f},  // beta 2, as five points span four steps
        {Tukey, 0.2, 0, 0.5f},
        {Tukey, 1, 1, 1},
        {FlatTop, 0, -0.000421f, -0.0547368f},
        {Blackman, 0.16, 0, 0.34f},
        {static_cast<TWindowType>(12), 0, 1, 1},
    };
    for (const auto& [type, parameter, end, quarter] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        TSignal window(5, 1);
        EXPECT_NEAR(FillWindowFunction(window.data(), 5, type, parameter), 1 + 2 * (end + quarter), 1e-5);
        EXPECT_LT(Deviation(window, {end, quarter, 1, quarter, end}), 1e-5);
    }
}

TEST(AxisScale, EveryFormPassesThroughItsLandmarksAndInverts) {
    const struct {
        double Curve;
        TAxisFlags Flags;
        double Position, Value, AtZero;
    } cases[] = {
        {0, {}, 0.25, 5000, 0},
        {0, afStartsAtLow, 0.25, 5015, 20},
        {1, {}, std::log(2) / std::log(2000), 20, 0},
        {0.5, {}, 0.125 * std::log(2) / std::log(2000) + 0.875 * 0.001, 20, 0},
        {1, afStartsAtLow, 0.5, 20 + (std::sqrt(1001) - 1) * 19.98, 20},
    };
    for (const auto& [curve, flags, position, value, atZero] : cases) {
        SCOPED_TRACE(testing::Message() << curve << ", " << flags.Bits());
        TAxisScale scale;
        SetupAxisScale(scale, 20, 20000, curve, flags);
        EXPECT_NEAR(AxisPositionToValue(scale, 0), atZero, 1e-9);
        EXPECT_NEAR(AxisPositionToValue(scale, position), value, 1e-6);
        EXPECT_NEAR(AxisPositionToValue(scale, 1), 20000, 1e-6);

        TSignal values = SignalOf(101, [&](int i) { return AxisPositionToValue(scale, i / 100.0) / 4; }), work(202);
        AxisValuesToPositions(scale, values.data(), &work[0], &work[101], 101, 4, 100);
        EXPECT_LT(Deviation(values, SignalOf(101, std::identity())), 0.05);
    }
}

static_assert(CeilLog2(1) == 1 && CeilLog2(2) == 1 && CeilLog2(3) == 2 && CeilLog2(1024) == 10 && CeilLog2(1025) == 11);

template <class T>
void ExpectPackedRoundTrip(TFFTPrecision precision) {
    TFFT fft;
    ASSERT_TRUE(fft.Setup(2, precision, TVecHint::Accurate, TFFTScaling::InverseByN));
    const std::vector<T> signal{1, 2, 3, 5};
    fft.Forward(signal.data(), nullptr);
    const auto* data = static_cast<const T*>(fft.DataBuffer());
    EXPECT_EQ(std::vector(data, data + 4), (std::vector<T>{11, -2, 3, -3}));
    fft.Inverse(nullptr, nullptr);
    EXPECT_EQ(std::vector(data, data + 4), signal);
}

TEST(FFT, PacksItsSpectrumAndComesBackInBothPrecisions) {
    ExpectPackedRoundTrip<float>(TFFTPrecision::Single);
    ExpectPackedRoundTrip<double>(TFFTPrecision::Double);
    EXPECT_FALSE(TFFT().Setup(4, static_cast<TFFTPrecision>(3), TVecHint::Fast, TFFTScaling::None));
}

struct FFTBank : testing::Test {
    void Prepare(int minOrder, TFFTPrecision precision = TFFTPrecision::Single) {
        ASSERT_TRUE(Bank.Setup(12, minOrder, precision, TVecHint::Fast, TFFTScaling::None));
        Bank.SetWindow(4096, BlackmanHarris, 0);
    }

    TSignal Analyze(const TSignal& signal) {
        TSignal planes(2 * kBins, -1);
        TBytes work(Bank.WorkBufferSize());
        Silent = Bank.Analyze(signal.data(), planes.data(), work.data());
        return planes;
    }

    static TSignal Tone(double bin) {
        return SignalOf(4097, [=](int i) { return Sine(bin * i / 4096); });
    }

    static constexpr int kBins = 2049;
    TFFTBank Bank;
    bool Silent = false;
};

TEST_F(FFTBank, MeasuresThePowerAndFrequencyOfATone) {
    Bank.SetDualOutput(true);
    for (const auto precision : {TFFTPrecision::Single, TFFTPrecision::Double}) {
        Prepare(12, precision);
        const TSignal onBin = Analyze(Tone(100)), between = Analyze(Tone(1900.5));
        EXPECT_FALSE(Silent);
        EXPECT_NEAR(onBin[100], 4096 / 4.0, 0.1);
        EXPECT_LT(onBin[110], 1e-5);
        EXPECT_NEAR(onBin[kBins + 100], 100, 0.01);
        EXPECT_NEAR(between[kBins + 1900], 1900.5, 0.01);
        EXPECT_NEAR(between[kBins + 1901], 1900.5, 0.01);
        EXPECT_EQ(between.back(), kBins - 1);
    }
}

TEST_F(FFTBank, TakesLowBinsFromLongLevelsAndHighBinsFromShortOnes) {
    Prepare(9);
    Bank.LimitBins(100, 8);
    for (const auto& [level, bins] : {std::pair{0, 100}, {1, 50}, {2, 513}, {3, 257}})
        EXPECT_EQ(Bank.Level(level).UsedBins, bins);
    const TSignal low = Analyze(Tone(64)), high = Analyze(Tone(800));
    EXPECT_NEAR(low[64], 1024, 1);
    EXPECT_LT(low[72], 1e-3);
    EXPECT_NEAR(high[800], 256, 1);
    EXPECT_GT(high[804], 50);

    // A click outside the short windows is not smeared over the middle of the long one.
    Bank.ResetBinCounts();
    TSignal click(4096);
    click[1500] = 1;
    EXPECT_EQ(Analyze(click)[500], 0);
    Bank.SelectTopLevel(2048);
    EXPECT_EQ(Bank.TopLevel(), 1);
    EXPECT_GT(Analyze(click)[500], 0);
    Bank.SelectTopLevel(1);
    EXPECT_EQ(Bank.TopLevel(), 3);
}

TEST_F(FFTBank, AnswersSilenceAndRefusesWhatCannotBeBuilt) {
    Prepare(9);
    const TSignal planes = Analyze(TSignal(4096, 1e-6f));
    EXPECT_TRUE(Silent);
    EXPECT_EQ(std::ranges::count(planes, 0), kBins);

    EXPECT_FALSE(Bank.Setup(40, 9, TFFTPrecision::Single, TVecHint::Fast, TFFTScaling::None));
    EXPECT_EQ(Bank.LevelCount(), 0);
}

}  // namespace
