/*
 * Checks the real FFT entries in float and double against a directly computed Fourier sum. TSingle
 * and TDouble give the two precisions the same member names, so one template tests both. TPrepared
 * asks for the buffer sizes, allocates them and initialises the spec, which must happen before any
 * transform. The spectra are in the packed order that DirectPackedValue computes one element at a
 * time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "runtime/vecprims/entries.h"

namespace {

struct TSingle {
    using TValue = float;
    using TSpec = TFFTSpec32;
    // The bound on the error of a round trip; for the forward result it is multiplied by the
    // transform's size, as sums grow with it.
    static constexpr double kError = 1e-6;
    static constexpr auto GetSize = ippsFFTGetSize_R_32f;
    static constexpr auto Init = ippsFFTInit_R_32f;
    static constexpr auto Forward = ippsFFTFwd_RToPack_32f, Inverse = ippsFFTInv_PackToR_32f;
    static constexpr auto ForwardInPlace = ippsFFTFwd_RToPack_32f_I, InverseInPlace = ippsFFTInv_PackToR_32f_I;
};

struct TDouble {
    using TValue = double;
    using TSpec = TFFTSpec64;
    static constexpr double kError = 1e-14;
    static constexpr auto GetSize = ippsFFTGetSize_R_64f;
    static constexpr auto Init = ippsFFTInit_R_64f;
    static constexpr auto Forward = ippsFFTFwd_RToPack_64f, Inverse = ippsFFTInv_PackToR_64f;
    static constexpr auto ForwardInPlace = ippsFFTFwd_RToPack_64f_I, InverseInPlace = ippsFFTInv_PackToR_64f_I;
};

/// A spec and a work area of exactly the sizes asked for, both at odd addresses.
template <class TPrecision>
struct TPrepared {
    TPrepared(int order, TFFTScaling scaling) {
        int specSize = 0, initSize = 0, workSize = 0;
        EXPECT_EQ(TPrecision::GetSize(order, scaling, TVecHint::None, &specSize, &initSize, &workSize), TVecStatus::Ok);
        SpecMemory.resize(1 + specSize);
        WorkMemory.resize(1 + workSize);
        Work = &WorkMemory[1];
        // This buffer is gone when the constructor returns, so transforms that still needed it
        // would fail.
        std::vector<uint8_t> initMemory(initSize);
        EXPECT_EQ(TPrecision::Init(&Spec, order, scaling, TVecHint::None, &SpecMemory[1], initMemory.data()),
                  TVecStatus::Ok);
    }

    std::vector<uint8_t> SpecMemory, WorkMemory;
    typename TPrecision::TSpec* Spec = nullptr;
    // Points into WorkMemory, so a copy of this object would still work in the memory of the
    // original.
    uint8_t* Work;
};

// Packed order is Re0, Re1, Im1, Re2, Im2 and so on, with the real middle bin last. For 8 samples,
// index 3 gives bin 2, real; index 4 gives bin 2, imaginary; index 7 gives bin 4, real. Taking bin
// * n modulo the size keeps the angle within one turn, which preserves its precision.
template <class T>
double DirectPackedValue(const std::vector<T>& samples, size_t index) {
    const size_t size = samples.size(), bin = (index + 1) / 2;
    std::complex<double> sum;
    for (size_t n = 0; n < size; ++n)
        sum += double(samples[n]) * std::polar(1.0, -2 * std::numbers::pi * (bin * n % size) / size);
    return index > 0 && index % 2 == 0 ? sum.imag() : sum.real();
}

// The factors say how much the scaling multiplies the plain sum and the samples after a round
// trip; results are divided by them before comparison.
template <class TPrecision>
void ExpectDirectTransform(int order, TFFTScaling scaling, double forwardFactor, double roundTripFactor) {
    SCOPED_TRACE(testing::Message() << "order " << order << ", scaling " << int(scaling));
    const size_t size = size_t(1) << order;
    std::vector<typename TPrecision::TValue> samples(size), packed(size), back(size);
    for (size_t i = 0; i < size; ++i) samples[i] = std::sin(1.0 + i * i);
    const TPrepared<TPrecision> fft(order, scaling);
    auto inPlace = samples;

    TPrecision::Forward(samples.data(), packed.data(), fft.Spec, fft.Work);
    TPrecision::ForwardInPlace(inPlace.data(), fft.Spec, fft.Work);
    // In place and out of place must agree to the last bit, so there is no tolerance.
    EXPECT_EQ(inPlace, packed);
    TPrecision::Inverse(packed.data(), back.data(), fft.Spec, fft.Work);
    // `inPlace` holds the spectrum by now, not the samples.
    TPrecision::InverseInPlace(inPlace.data(), fft.Spec, fft.Work);
    EXPECT_EQ(inPlace, back);
    for (size_t i = 0; i < size; ++i) {
        ASSERT_NEAR(packed[i] / forwardFactor, DirectPackedValue(samples, i), TPrecision::kError * size) << i;
        ASSERT_NEAR(back[i] / roundTripFactor, samples[i], TPrecision::kError) << i;
    }
}

TEST(SpectrumPrimitives, TransformsAgreeWithTheDirectSumUnderEveryScaling) {
    for (const int order : {0, 1, 2, 3, 4, 7}) {
        const double size = 1 << order;
        // For order 3, dividing forward by N gives the factors 1/8 and 1, while no scaling gives 1
        // and 8, because nothing undoes the growth.
        const std::tuple<TFFTScaling, double, double> scalings[] = {{TFFTScaling::ForwardByN, 1 / size, 1},
                                                                    {TFFTScaling::InverseByN, 1, 1},
                                                                    {TFFTScaling::BothBySqrtN, 1 / std::sqrt(size), 1},
                                                                    {TFFTScaling::None, 1, size}};
        for (const auto& [scaling, forwardFactor, roundTripFactor] : scalings) {
            ExpectDirectTransform<TSingle>(order, scaling, forwardFactor, roundTripFactor);
            ExpectDirectTransform<TDouble>(order, scaling, forwardFactor, roundTripFactor);
        }
    }
}

TEST(SpectrumPrimitives, MultiplyingPackedSpectraConvolves) {
    // The convolution is circular: the 2 at the kernel's end acts as position -1. Result 0 is
    // therefore 2 * 2 = 4, and result 7 is 1 * 2 = 2.
    std::vector<float> signal = {1, 2, 3, 0, 0, 0, 0, 0}, kernel = {0, 1, -1, 0, 0, 0, 0, 2};
    const TPrepared<TSingle> fft(3, TFFTScaling::InverseByN);
    ippsFFTFwd_RToPack_32f_I(signal.data(), fft.Spec, fft.Work);
    ippsFFTFwd_RToPack_32f_I(kernel.data(), fft.Spec, fft.Work);
    ippsMulPack_32f(signal.data(), kernel.data(), signal.data(), 8);
    ippsFFTInv_PackToR_32f_I(signal.data(), fft.Spec, fft.Work);
    const float expected[] = {4, 7, 1, 1, -3, 0, 0, 2};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(signal[i], expected[i], 1e-5) << i;
}

TEST(SpectrumPrimitives, ImpossibleTransformsAreRefused) {
    int size = 0;
    // Order 4 passes in the tests above, so the last pair is refused for its scaling.
    for (const auto& [order, scaling] : {std::pair{-1, 2}, {31, 2}, {4, 3}})
        EXPECT_EQ(ippsFFTGetSize_R_32f(order, TFFTScaling(scaling), TVecHint::None, &size, &size, &size),
                  TVecStatus::BadArgument);
}

}  // namespace
