/*
 * Element-by-element arithmetic on arrays, plus ramps, limits, extremes and totals. Most entries
 * give Lanewise an operation on whole batches; the others run a plain loop. Both ways pass the
 * length and the pointers through Checked, whose status the entry returns. Entries ending in _I
 * work in place by naming the data as source and destination, which holds because each batch is
 * loaded before it is stored at the same position.
 */
#include <functional>

#include "runtime/vecprims/entries.h"
#include "runtime/vecprims/signal/lanewise.h"

namespace {

template <class T>
TVecStatus Slope(T* dst, int len, double offset, double slope) {
    // Each value is worked out from its index in double precision, not by adding the slope
    // repeatedly, so rounding errors do not pile up along the array. Offset 1 and slope 0.5 give
    // 1, 1.5, 2.
    return Checked(len, {dst}, [=] {
        for (int i = 0; i < len; ++i) dst[i] = T(offset + slope * i);
    });
}

// Both thresholds turn not-a-number into the level, which makes them safe ahead of a table look-up.

template <class T>
TVecStatus RaiseTo(const T* src, T* dst, int len, T level) {
    // The level is a lower bound: with level 0, -3 becomes 0 and 2 stays. Select takes the level
    // whenever the comparison fails, as it does for not-a-number.
    const TBatch<T> floor(level);
    return Lanewise(
        dst, len, [=](TBatch<T> x) { return xsimd::select(x > floor, x, floor); }, src);
}

template <class T>
TVecStatus LowerTo(const T* src, T* dst, int len, T level) {
    // The mirror image of RaiseTo, with the level as an upper bound: with level 1, 3 becomes 1 and
    // -2 stays.
    const TBatch<T> ceiling(level);
    return Lanewise(
        dst, len, [=](TBatch<T> x) { return xsimd::select(x < ceiling, x, ceiling); }, src);
}

template <class T>
TVecStatus MinMax(const T* src, int len, T* min, T* max) {
    return Checked(len, {src, min, max}, [=] {
        // Reading the first element before the loop needs a length of at least 1. The extremes
        // live in locals, so the loop does not write through the pointers at each step.
        T lowest = src[0], highest = src[0];
        for (int i = 1; i < len; ++i) {
            lowest = src[i] < lowest ? src[i] : lowest;
            highest = src[i] > highest ? src[i] : highest;
        }
        *min = lowest;
        *max = highest;
    });
}

/// Keeps several partial sums, so that the additions need not wait for each other.
template <class TSum>
float Sum(const float* src, int len) {
    constexpr int kWays = 8;
    std::array<TSum, kWays> parts{};
    int i = 0;
    // Takes whole groups of eight and leaves the rest to the last loop. With 19 values, groups
    // start at 0 and 8, and the values from 16 to 18 are added singly.
    for (; i <= len - kWays; i += kWays)
        for (int way = 0; way < kWays; ++way) parts[way] += src[i + way];
    TSum sum = 0;
    for (const TSum part : parts) sum += part;
    for (; i < len; ++i) sum += src[i];
    // With TSum as double, rounding to float happens once, here, and not at each addition.
    return float(sum);
}

}  // namespace

TVecStatus ippsAdd_32f_I(const float* src, float* data, int len) noexcept {
    return Lanewise(data, len, std::plus(), data, src);
}

TVecStatus ippsAddC_32f(const float* src, float value, float* dst, int len) noexcept {
    return Lanewise(
        dst, len, [=](TFloat4 x) { return x + value; }, src);
}

TVecStatus ippsAddC_32f_I(float value, float* data, int len) noexcept { return ippsAddC_32f(data, value, data, len); }

// Subtracts src from data, so the order of the sources matters: data 5 and src 3 leave 2.
TVecStatus ippsSub_32f_I(const float* src, float* data, int len) noexcept {
    return Lanewise(data, len, std::minus(), data, src);
}

// The reversed difference, the value minus the element: value 1 and element 0.25 give 0.75.
TVecStatus ippsSubCRev_32f(const float* src, float value, float* dst, int len) noexcept {
    return Lanewise(
        dst, len, [=](TFloat4 x) { return value - x; }, src);
}

TVecStatus ippsSubCRev_32f_I(float value, float* data, int len) noexcept {
    return ippsSubCRev_32f(data, value, data, len);
}

TVecStatus ippsMul_32f(const float* src1, const float* src2, float* dst, int len) noexcept {
    return Lanewise(dst, len, std::multiplies(), src1, src2);
}

TVecStatus ippsMul_32f_I(const float* src, float* data, int len) noexcept { return ippsMul_32f(data, src, data, len); }

TVecStatus ippsMulC_32f(const float* src, float value, float* dst, int len) noexcept {
    return Lanewise(
        dst, len, [=](TFloat4 x) { return x * value; }, src);
}

TVecStatus ippsMulC_32f_I(float value, float* data, int len) noexcept { return ippsMulC_32f(data, value, data, len); }

// The data is the running sum as well as the destination, so what it held before the call counts.
TVecStatus ippsAddProductC_32f(const float* src, float value, float* data, int len) noexcept {
    return Lanewise(
        data, len, [=](TFloat4 sum, TFloat4 x) { return sum + x * value; }, data, src);
}

TVecStatus ippsSqr_32f(const float* src, float* dst, int len) noexcept { return ippsMul_32f(src, src, dst, len); }
TVecStatus ippsSqr_32f_I(float* data, int len) noexcept { return ippsSqr_32f(data, data, len); }

TVecStatus ippsOrC_32u_I(uint32_t value, uint32_t* data, int len) noexcept {
    return Lanewise(
        data, len, [=](TBatch<uint32_t> x) { return x | TBatch<uint32_t>(value); }, data);
}

// The float arguments widen to double on the way into Slope; only the finished values are
// narrowed.
TVecStatus ippsVectorSlope_32f(float* dst, int len, float offset, float slope) noexcept {
    return Slope(dst, len, offset, slope);
}

TVecStatus ippsVectorSlope_64f(double* dst, int len, double offset, double slope) noexcept {
    return Slope(dst, len, offset, slope);
}

// Replaces the elements less than the level, hence RaiseTo; the GT entries replace the greater
// ones through LowerTo.
TVecStatus ippsThreshold_LT_32f_I(float* data, int len, float level) noexcept {
    return RaiseTo(data, data, len, level);
}

TVecStatus ippsThreshold_LT_64f_I(double* data, int len, double level) noexcept {
    return RaiseTo(data, data, len, level);
}

TVecStatus ippsThreshold_LT_32s_I(int32_t* data, int len, int32_t level) noexcept {
    return RaiseTo(data, data, len, level);
}

TVecStatus ippsThreshold_GT_32f(const float* src, float* dst, int len, float level) noexcept {
    return LowerTo(src, dst, len, level);
}

TVecStatus ippsThreshold_GT_32f_I(float* data, int len, float level) noexcept {
    return LowerTo(data, data, len, level);
}

TVecStatus ippsThreshold_GT_32s_I(int32_t* data, int len, int32_t level) noexcept {
    return LowerTo(data, data, len, level);
}

// MinMax writes both results, so the unwanted one goes to a local.
TVecStatus ippsMin_16s(const int16_t* src, int len, int16_t* min) noexcept {
    int16_t max;
    return MinMax(src, len, min, &max);
}

TVecStatus ippsMax_16s(const int16_t* src, int len, int16_t* max) noexcept {
    int16_t min;
    return MinMax(src, len, &min, max);
}

TVecStatus ippsMinMax_16s(const int16_t* src, int len, int16_t* min, int16_t* max) noexcept {
    return MinMax(src, len, min, max);
}

TVecStatus ippsMinMax_32f(const float* src, int len, float* min, float* max) noexcept {
    return MinMax(src, len, min, max);
}

// Fast adds in single precision; any other hint adds in double, which keeps small values from
// being lost beside a large sum.
TVecStatus ippsSum_32f(const float* src, int len, float* sum, TVecHint hint) noexcept {
    return Checked(len, {src, sum},
                   [=] { *sum = hint == TVecHint::Fast ? Sum<float>(src, len) : Sum<double>(src, len); });
}
