/*
 * Checks the complex and the real transform, in float and in double, against a plain sum over the
 * samples that is slow but easy to trust. Seeded noise goes through Forward, the bins are compared
 * with that sum, and Inverse must then bring the noise back once it is divided by the size. The
 * real transform is also run with separate source and target, where the results must equal the
 * in-place ones bit for bit.
 */
#include "numeric/fft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <random>

namespace {

constexpr int kLargestOrder = 9;

template <class T>
std::vector<T> Noise(size_t count, unsigned seed) {
    // The seed alone decides the values, so a failure repeats on the next run, and different seeds
    // give unrelated real and imaginary parts.
    std::mt19937 generator(seed);
    std::vector<T> values(count);
    for (T& value : values) value = std::uniform_real_distribution<T>(-1, 1)(generator);
    return values;
}

template <class T>
std::complex<double> DirectBin(const std::vector<T>& re, const std::vector<T>& im, size_t k) {
    const size_t size = re.size();
    std::complex<double> sum;
    // The sum runs in double even for float input. Taking k * n modulo the size keeps the angle
    // within one turn and so loses no precision: for size 8, k = 3 and n = 5, 15 becomes 7.
    for (size_t n = 0; n < size; ++n)
        sum += std::complex<double>(re[n], im[n]) *
               std::polar(1.0, -2 * std::numbers::pi * double(k * n % size) / double(size));
    return sum;
}

template <class T>
double Tolerance(size_t size) {
    // The allowance grows with the root of the size. For float and 512 values it is about 1.3e-4,
    // for size 1 about 6e-6.
    return 50 * std::numeric_limits<T>::epsilon() * std::sqrt(double(size));
}

template <class T>
class FFT : public testing::Test {};
using TPrecisions = testing::Types<float, double>;
TYPED_TEST_SUITE(FFT, TPrecisions, );

TYPED_TEST(FFT, ComplexAgreesWithTheDirectSumAndInverts) {
    for (int order = 0; order <= kLargestOrder; ++order) {
        const TComplexFFT<TypeParam> fft(order);
        const size_t size = fft.Size();
        const auto re = Noise<TypeParam>(size, 1), im = Noise<TypeParam>(size, 2);
        auto outRe = re, outIm = im;
        std::vector<TypeParam> work(fft.WorkSize());

        fft.Forward(outRe.data(), outIm.data(), work.data());
        for (size_t k = 0; k < size; ++k)
            ASSERT_LT(std::abs(std::complex<double>(outRe[k], outIm[k]) - DirectBin(re, im, k)),
                      Tolerance<TypeParam>(size))
                << "bin " << k << " of " << size;

        fft.Inverse(outRe.data(), outIm.data(), work.data());
        for (size_t n = 0; n < size; ++n) {
            // Inverse does not scale, so what comes back is size times the input.
            ASSERT_NEAR(outRe[n] / double(size), re[n], Tolerance<TypeParam>(1)) << size;
            ASSERT_NEAR(outIm[n] / double(size), im[n], Tolerance<TypeParam>(1)) << size;
        }
    }
}

TYPED_TEST(FFT, RealPacksTheDirectSumAndInvertsInPlace) {
    for (int order = 0; order <= kLargestOrder; ++order) {
        const TRealFFT<TypeParam> fft(order);
        const size_t size = fft.Size();
        const auto samples = Noise<TypeParam>(size, 3);
        auto data = samples;
        std::vector<TypeParam> work(fft.WorkSize()), zeros(size);

        fft.Forward(data.data(), data.data(), work.data());
        for (size_t i = 0; i < size; ++i) {
            // The packed order is the real part of bin 0, then real and imaginary parts in turn.
            // Values 1 and 2 belong to bin 1, 3 and 4 to bin 2; with 8 values the last one, 7, is
            // the real part of bin 4.
            const auto bin = DirectBin(samples, zeros, (i + 1) / 2);
            ASSERT_NEAR(data[i], i == 0 || i % 2 ? bin.real() : bin.imag(), Tolerance<TypeParam>(size))
                << "value " << i << " of " << size;
        }

        fft.Inverse(data.data(), data.data(), work.data());
        for (size_t n = 0; n < size; ++n)
            ASSERT_NEAR(data[n] / double(size), samples[n], Tolerance<TypeParam>(1)) << size;
    }
}

// The target serves as work area on the way, which must not reach the source.
TYPED_TEST(FFT, RealOutOfPlaceLeavesItsSourceAndMatchesInPlace) {
    for (int order = 0; order <= kLargestOrder; ++order) {
        const TRealFFT<TypeParam> fft(order);
        const auto samples = Noise<TypeParam>(fft.Size(), 4);
        auto inPlace = samples, source = samples;
        std::vector<TypeParam> packed(fft.Size()), restored(fft.Size()), work(fft.WorkSize());

        fft.Forward(inPlace.data(), inPlace.data(), work.data());
        fft.Forward(source.data(), packed.data(), work.data());
        ASSERT_EQ(source, samples) << fft.Size();
        ASSERT_EQ(packed, inPlace) << fft.Size();

        const auto spectrum = packed;
        fft.Inverse(packed.data(), restored.data(), work.data());
        ASSERT_EQ(packed, spectrum) << fft.Size();
        // Both inverses start from identical spectra, so exact equality can be asked for here as
        // well.
        fft.Inverse(inPlace.data(), inPlace.data(), work.data());
        ASSERT_EQ(restored, inPlace) << fft.Size();
    }
}

}  // namespace
