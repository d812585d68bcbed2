/*
 * Checks the ipps signal primitives against values computed with the standard library or written
 * out by hand. Entries that work element by element share one table, and a single test runs its
 * rows over many lengths and offsets, comparing the written range with a reference in double and
 * the rest with its former contents. The other tests cover special inputs, conversions, channel
 * layouts, overlapping moves, reductions and the Kaiser window. They keep no state between them,
 * so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "runtime/vecprims/entries.h"

namespace {

using TFloats = std::vector<float>;

// The seed fixes the sequence, so a failing case fails again with the same numbers on the next
// run.
TFloats Noise(size_t count, float low, float high, unsigned seed) {
    std::mt19937 random(seed);
    TFloats values(count);
    for (float& value : values) value = std::uniform_real_distribution(low, high)(random);
    return values;
}

/// The call gets a and b to read, and d, which holds a copy of b, to write.
struct TElementwise {
    const char* Name;
    // A plain function pointer is enough, since the lambdas that the macro makes capture nothing.
    TVecStatus (*Call)(const float* a, const float* b, float* d, int n);
    // Works in double, so its own rounding stays far below the float tolerance of the comparison.
    double (*Reference)(double a, double b);
};

// Pastes the same letters into two lambdas: in `call`, a, b and d are float arrays, while in
// `reference` a and b are single doubles. The text of the call becomes the name that a failure
// prints. Commas inside the call do no harm because its parentheses protect them.
#define ELEMENTWISE(call, reference)                                                                     \
    {                                                                                                    \
#call, []([[maybe_unused]] const float* a, [[maybe_unused]] const float* b, float* d,            \
                  int n) { return call; }, []([[maybe_unused]] double a,                                 \
                                              [[maybe_unused]] double b) -> double { return reference; } \
    }

// In-place entries find their input in d, which starts as a copy of b, so their references are
// written with b. Roots and logarithms take a, whose noise starts at 0.01, because b goes down to
// -9.
const TElementwise kElementwise[] = {
    ELEMENTWISE(ippsCopy_32f(a, d, n), a),
    ELEMENTWISE(ippsMove_32f(a, d, n), a),
    ELEMENTWISE(ippsZero_32f(d, n), 0),
    ELEMENTWISE(ippsSet_32f(2.5f, d, n), 2.5),
    ELEMENTWISE(ippsAdd_32f_I(a, d, n), b + a),
    ELEMENTWISE(ippsAddC_32f(a, 3, d, n), a + 3),
    ELEMENTWISE(ippsAddC_32f_I(3, d, n), b + 3),
    ELEMENTWISE(ippsSub_32f_I(a, d, n), b - a),
    ELEMENTWISE(ippsSubCRev_32f(a, 3, d, n), 3 - a),
    ELEMENTWISE(ippsSubCRev_32f_I(3, d, n), 3 - b),
    ELEMENTWISE(ippsMul_32f(a, b, d, n), b* a),
    ELEMENTWISE(ippsMul_32f_I(a, d, n), b* a),
    ELEMENTWISE(ippsMulC_32f(a, 3, d, n), 3 * a),
    ELEMENTWISE(ippsMulC_32f_I(3, d, n), 3 * b),
    ELEMENTWISE(ippsAddProductC_32f(a, 4, d, n), b + 4 * a),
    ELEMENTWISE(ippsSqr_32f(a, d, n), std::pow(a, 2)),
    ELEMENTWISE(ippsSqr_32f_I(d, n), std::pow(b, 2)),
    ELEMENTWISE(ippsThreshold_LT_32f_I(d, n, 1), std::max(b, 1.0)),
    ELEMENTWISE(ippsThreshold_GT_32f(a, d, n, 4), std::min(a, 4.0)),
    ELEMENTWISE(ippsThreshold_GT_32f_I(d, n, 1), std::min(b, 1.0)),
    ELEMENTWISE(ippsSqrt_32f_A11(a, d, n), std::sqrt(a)),
    ELEMENTWISE(ippsSqrt_32f_A21(a, d, n), std::sqrt(a)),
    ELEMENTWISE(ippsExp_32f_I(d, n), std::exp(b)),
    ELEMENTWISE(ippsExp_32f_A11(a, d, n), std::exp(a)),
    ELEMENTWISE(ippsLn_32f_A11(a, d, n), std::log(a)),
    ELEMENTWISE(ippsLog10_32f_A11(a, d, n), std::log10(a)),
    ELEMENTWISE(ippsAtan_32f_A11(b, d, n), std::atan(b)),
    ELEMENTWISE(ippsAtan2_32f_A21(a, b, d, n), std::atan2(a, b)),
    ELEMENTWISE(ippsAtan2_32f_A21(b, a, d, n), std::atan2(b, a)),
    ELEMENTWISE(ippsRound_32f(b, d, n), std::round(b)),
};

TEST(SignalPrimitives, ElementwiseEntriesMatchPlainLoopsAtEveryLengthAndAlignment) {
    for (const TElementwise& entry : kElementwise) {
        SCOPED_TRACE(entry.Name);
        for (const int length : {1, 2, 3, 4, 5, 7, 8, 20, 33, 47, 259}) {
            // Shifts the arrays by 0, 4, 8 and 12 bytes, so that entries also meet addresses off a
            // 16-byte boundary.
            for (int skip = 0; skip < 4; ++skip) {
                // b has one element more than the entry may touch, which leaves a guard behind the
                // range, and `skip` elements stand guard before it.
                const TFloats a = Noise(skip + length, 0.01f, 9, length), b = Noise(skip + length + 1, -9, 9, skip);
                TFloats result = b;
                ASSERT_EQ(entry.Call(&a[skip], &b[skip], &result[skip], length), TVecStatus::Ok);
                for (int i = 0; i < int(b.size()); ++i) {
                    // With length 5 and skip 2, elements 2 to 6 take the reference while 0, 1 and
                    // 7 must keep b. The range test also keeps a[7], which does not exist, from
                    // being read.
                    const double expected = i >= skip && i < skip + length ? entry.Reference(a[i], b[i]) : b[i];
                    // The tolerance is relative, so an expected 0 must be met exactly.
                    ASSERT_NEAR(result[i], expected, std::abs(expected) * 0x1p-21) << length << ' ' << skip << ' ' << i;
                }
            }
        }
        float value = 7;
        // An empty length is an error here, not a successful call that does nothing, and a refused
        // call must leave the 7 alone.
        EXPECT_EQ(entry.Call(&value, &value, &value, 0), TVecStatus::BadSize);
        EXPECT_EQ(entry.Call(&value, &value, nullptr, 1), TVecStatus::NullPointer);
        EXPECT_EQ(value, 7);
    }
}

TEST(SignalPrimitives, FunctionsHoldAtTheirAwkwardPoints) {
    // The pairs give 0, pi, pi/2, -pi/2 and -3pi/4: both arguments zero, the negative x axis, both
    // halves of the y axis and the third quadrant.
    const float y[] = {0, 0, 2, -2, -1}, x[] = {0, -1, 0, 0, -1};
    float phases[5];
    ippsAtan2_32f_A21(y, x, phases, 5);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(phases[i], std::atan2(y[i], x[i])) << i;

    // Halves go away from zero. 0.49999997f is the float just below 0.5, and adding 0.5 to it in
    // float would give 1, so rounding by add and truncate fails here. 3e9f does not fit an
    // int32_t, so a detour through that type fails too.
    TFloats values = {0.5f, -2.5f, 0.49999997f, 3e9f};
    ippsRound_32f(values.data(), values.data(), 4);
    EXPECT_EQ(values, (TFloats{1, -3, 0, 3e9f}));
    // exp(-200) is too small for a float and must come out as 0. The threshold then has to turn
    // NAN into its limit, since a NAN left in place would compare unequal.
    values = {-200, 0, NAN};
    ippsExp_32f_I(values.data(), 3);
    ippsThreshold_LT_32f_I(values.data(), 3, 0);
    EXPECT_EQ(values, (TFloats{0, 1, 0}));

    std::vector<double> angles(1001), sines(1001);
    ippsVectorSlope_64f(angles.data(), 1001, -5, 0.01);
    // Elements 0 to 499 run from -5 to -0.01 and are all raised to 1e-25. The relative tolerance
    // below then rejects a sine that returns 0 for such a tiny angle.
    ippsThreshold_LT_64f_I(angles.data(), 500, 1e-25);
    ippsSin_64f_A50(angles.data(), sines.data(), 1001);
    for (int i = 0; i < 1001; ++i) {
        const double expected = std::sin(i < 500 ? 1e-25 : -5 + 0.01 * i);
        ASSERT_NEAR(sines[i], expected, std::abs(expected) * 0x1p-50) << i;
    }
}

TEST(SignalPrimitives, ConversionsScaleRoundAndSaturate) {
    const TFloats values = {1, 3, -5, 5.5f, 1e20f, -1e20f, NAN};
    // Scale factor 1 divides by 2, so the first four values become 0.5, 1.5, -2.5 and 2.75, where
    // the three roundings part ways. Values out of range stop at the int32_t limits and NAN
    // becomes 0.
    const std::pair<TVecRounding, std::vector<int32_t>> halved[] = {
        {TVecRounding::TowardZero, {0, 1, -2, 2, INT32_MAX, INT32_MIN, 0}},
        {TVecRounding::NearestEven, {0, 2, -2, 3, INT32_MAX, INT32_MIN, 0}},
        {TVecRounding::NearestAway, {1, 2, -3, 3, INT32_MAX, INT32_MIN, 0}}};
    for (const auto& [rounding, expected] : halved) {
        std::vector<int32_t> integers(7);
        ippsConvert_32f32s_Sfs(values.data(), integers.data(), 7, rounding, 1);
        EXPECT_EQ(integers, expected);
    }

    // Scale factor -23 multiplies by 2^23, and each result takes three bytes, lowest first. 1
    // would be 0x800000 and stops at 0x7FFFFF, -1.5 stops at -0x800000, and the last sample
    // becomes -1.5, which rounds to -2, or FE FF FF.
    const float samples[] = {1, -1.5f, 0x123456p-23f, -0x1.8p-23f};
    std::vector<uint8_t> bytes(12);
    ippsConvert_32f24s_Sfs(samples, bytes.data(), 4, -23);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0xFF, 0xFF, 0x7F, 0, 0, 0x80, 0x56, 0x34, 0x12, 0xFE, 0xFF, 0xFF}));

    const int16_t words[] = {-32768, 16384, 1};
    TFloats floats(3);
    // Scale factor 15 divides by 32768, so 16384 becomes 0.5.
    ippsConvert_16s32f_Sfs(words, floats.data(), 3, 15);
    EXPECT_EQ(floats, (TFloats{-1, 0.5f, 0x1p-15f}));
    ippsConvert_16s32f(words, floats.data(), 3);
    EXPECT_EQ(floats, (TFloats{-32768, 16384, 1}));
}

// Two frames of three channels: 1, 2, 3 and 4, 5, 6, so the second channel must be 2, 5. Joining
// the channels again has to restore the frames.
template <class T>
void ExpectInterleaving(auto interleave, auto deinterleave) {
    const std::vector<T> frames = {1, 2, 3, 4, 5, 6};
    std::vector<T> first(2), second(2), third(2), again(6);
    T* channels[] = {first.data(), second.data(), third.data()};
    deinterleave(frames.data(), 3, 2, channels);
    EXPECT_EQ(second, (std::vector<T>{2, 5}));
    interleave(channels, 3, 2, again.data());
    EXPECT_EQ(again, frames);
    // The array of channels is still valid here; a null among its elements has to be noticed as
    // well.
    channels[2] = nullptr;
    EXPECT_EQ(interleave(channels, 3, 2, again.data()), TVecStatus::NullPointer);
}

TEST(SignalPrimitives, ChannelsAreSplitAndJoined) {
    ExpectInterleaving<int16_t>(ippsInterleave_16s, ippsDeinterleave_16s);
    ExpectInterleaving<float>(ippsInterleave_32f, ippsDeinterleave_32f);

    // An odd count leaves a remainder for loops that take several frames at a time.
    constexpr int kFrames = 19;
    const TFloats left = Noise(kFrames, -1, 1, 1), right = Noise(kFrames, -1, 1, 2);
    std::vector<TComplex32> stereo(kFrames);
    TFloats re(kFrames), im(kFrames), power(kFrames);
    ippsRealToCplx_32f(left.data(), right.data(), stereo.data(), kFrames);
    ippsCplxToReal_32fc(stereo.data(), re.data(), im.data(), kFrames);
    ippsPowerSpectr_32fc(stereo.data(), power.data(), kFrames);
    EXPECT_EQ(stereo.back().Im, right.back());
    EXPECT_EQ(re, left);
    EXPECT_EQ(im, right);
    for (int i = 0; i < kFrames; ++i) EXPECT_FLOAT_EQ(power[i], left[i] * left[i] + right[i] * right[i]);
}

TEST(SignalPrimitives, IntegerEntriesAndOverlappingMoves) {
    std::vector<int32_t> values = {-9, 3, INT32_MAX, 5, INT32_MIN, 7, 1};
    ippsThreshold_LT_32s_I(values.data(), 7, -2);
    ippsThreshold_GT_32s_I(values.data(), 7, 6);
    EXPECT_EQ(values, (std::vector{-2, 3, 6, 5, -2, 6, 1}));
    // The bit turns 3, 6, 5 and 6 into 19, 22, 21 and 22, while -2 has it set already.
    ippsOrC_32u_I(0x10, reinterpret_cast<uint32_t*>(&values[1]), 5);
    // Source and target overlap by two elements. A plain forward loop would spread the -2 over all
    // three targets instead of moving 19 and 22 up.
    ippsCopy_32s(&values[0], &values[1], 3);
    ippsZero_32s(&values[0], 1);
    ippsSet_32s(8, &values[4], 1);
    EXPECT_EQ(values, (std::vector{0, -2, 19, 22, 8, 22, 1}));
    // The low half comes first in memory, so one 64-bit value fills two elements with 1 and 2.
    ippsSet_64s(0x200000001, reinterpret_cast<int64_t*>(&values[1]), 2);
    EXPECT_EQ(values, (std::vector{0, 1, 2, 1, 2, 22, 1}));

    auto* block = static_cast<uint8_t*>(ippMalloc(7));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 64, 0u);
    ippsCopy_8u(reinterpret_cast<const uint8_t*>("abcdefg"), block, 7);
    // Overlaps by two bytes: "abcdefg" becomes "ababcdg", and the zero written next replaces the g
    // and ends the string.
    ippsMove_8u(block, block + 2, 4);
    ippsZero_8u(block + 6, 1);
    EXPECT_STREQ(reinterpret_cast<char*>(block), "ababcd");
    ippFree(block);
    EXPECT_EQ(ippMalloc(-1), nullptr);
}

TEST(SignalPrimitives, ReductionsSeeEveryPosition) {
    constexpr int kCount = 21;
    for (int at = 0; at < kCount; ++at) {
        std::vector<int16_t> words(kCount, 5);
        words[at] = -300;
        // The high value follows the low one and wraps to the front at the last position. The sum
        // stays 19 * 5 - 300 + 700 = 495 wherever the two stand.
        words[(at + 1) % kCount] = 700;
        const TFloats floats(words.begin(), words.end());
        int16_t low, high, lowAlone, highAlone;
        float min, max, fastSum, sum;
        ippsMinMax_16s(words.data(), kCount, &low, &high);
        ippsMin_16s(words.data(), kCount, &lowAlone);
        ippsMax_16s(words.data(), kCount, &highAlone);
        ippsMinMax_32f(floats.data(), kCount, &min, &max);
        ippsSum_32f(floats.data(), kCount, &fastSum, TVecHint::Fast);
        ippsSum_32f(floats.data(), kCount, &sum, TVecHint::Accurate);
        EXPECT_EQ(std::tuple(low, lowAlone, min, high, highAlone, max, fastSum, sum),
                  std::tuple(-300, -300, -300, 700, 700, 700, 495, 495));
    }
}

TEST(SignalPrimitives, KaiserWindowMultipliesWithBetaFromHalfTheLength) {
    constexpr double kBeta = 8;
    for (const int length : {2, 9, 64}) {
        TFloats data(length);
        ippsVectorSlope_32f(data.data(), length, 1, 0.5f);
        // The argument is beta divided by half of length - 1: for length 9 it is 16 / 8 = 2, and
        // the entry has to find its way back to 8.
        ippsWinKaiser_32f_I(data.data(), length, float(2 * kBeta / (length - 1)));
        for (int i = 0; i < length; ++i) {
            const double x = 2.0 * i / (length - 1) - 1;
            const double window = std::cyl_bessel_i(0, kBeta * std::sqrt(1 - x * x)) / std::cyl_bessel_i(0, kBeta);
            // The data was a ramp, not ones, so dividing by it shows that the window was
            // multiplied in and did not replace the samples.
            EXPECT_NEAR(data[i] / (1 + 0.5 * i), window, 1e-6);
        }
    }
}

}  // namespace
