/*
 * Mathematical functions over arrays, and a Kaiser window. Apart from the window, the entries hand
 * an xsimd function or Phase to Lanewise, directly or through a sibling entry. The window instead
 * sums a Bessel series in double precision for each pair of mirrored samples.
 */
#include <cmath>

#include "runtime/vecprims/entries.h"
#include "runtime/vecprims/signal/lanewise.h"

namespace {

/// Beyond this the Bessel function leaves the range of a double.
constexpr double kLargestKaiserBeta = 700;
/// The series stops at the first term that no longer moves the sum by this share.
constexpr double kSeriesPrecision = 1e-12;

/// The modified Bessel function of the first kind and order 0.
double BesselI0(double x) {
    double sum = 1, term = 1;
    for (double k = 1; term > sum * kSeriesPrecision; ++k) {
        // Each term follows from the one before, so no factorials or powers can overflow. For x =
        // 2 the terms are 1, 1, 0.25, 0.028, and the sum nears 2.28. For x = 0 the loop ends after
        // one turn with 1.
        term *= x * x / (4 * k * k);
        sum += term;
    }
    return sum;
}

/// The phase of an empty bin is 0.
TFloat4 Phase(TFloat4 y, TFloat4 x) {
    const TFloat4 zero(0.0f);
    // Without the selection, atan2 would answer by the signs of the zeros, giving pi for (0, -0).
    return xsimd::select((y == zero) & (x == zero), zero, xsimd::atan2(y, x));
}

}  // namespace

TVecStatus ippsSqrt_32f_A21(const float* src, float* dst, int len) noexcept {
    return Lanewise(
        dst, len, [](TFloat4 x) { return xsimd::sqrt(x); }, src);
}

TVecStatus ippsSqrt_32f_A11(const float* src, float* dst, int len) noexcept { return ippsSqrt_32f_A21(src, dst, len); }

TVecStatus ippsExp_32f_A11(const float* src, float* dst, int len) noexcept {
    return Lanewise(
        dst, len, [](TFloat4 x) { return xsimd::exp(x); }, src);
}

TVecStatus ippsExp_32f_I(float* data, int len) noexcept { return ippsExp_32f_A11(data, data, len); }

TVecStatus ippsLn_32f_A11(const float* src, float* dst, int len) noexcept {
    return Lanewise(
        dst, len, [](TFloat4 x) { return xsimd::log(x); }, src);
}

TVecStatus ippsLog10_32f_A11(const float* src, float* dst, int len) noexcept {
    return Lanewise(
        dst, len, [](TFloat4 x) { return xsimd::log10(x); }, src);
}

TVecStatus ippsSin_64f_A50(const double* src, double* dst, int len) noexcept {
    return Lanewise(
        dst, len, [](TDouble2 x) { return xsimd::sin(x); }, src);
}

TVecStatus ippsAtan_32f_A11(const float* src, float* dst, int len) noexcept {
    return Lanewise(
        dst, len, [](TFloat4 x) { return xsimd::atan(x); }, src);
}

TVecStatus ippsAtan2_32f_A21(const float* y, const float* x, float* dst, int len) noexcept {
    return Lanewise(dst, len, Phase, y, x);
}

// Halves go away from zero: 2.5 becomes 3.
TVecStatus ippsRound_32f(const float* src, float* dst, int len) noexcept {
    return Lanewise(
        dst, len, [](TFloat4 x) { return xsimd::round(x); }, src);
}

TVecStatus ippsWinKaiser_32f_I(float* data, int len, float alpha) noexcept {
    return Checked(len, {data}, [=] {
        const double middle = (len - 1) / 2.0;
        // No weight needs a larger argument than the middle's, so this one test covers them all.
        // The negated form also refuses not-a-number.
        if (!(std::abs(alpha) * middle <= kLargestKaiserBeta)) return TVecStatus::BadArgument;
        const double peak = BesselI0(alpha * middle);
        for (int first = 0, last = len - 1; first < last; ++first, --last) {
            // The root equals the middle index at the centre and 0 at the ends. With five samples,
            // the outer pair gets 1 / peak and the next pair uses alpha * sqrt(1 * 3). The centre
            // sample's weight is 1, so the loop leaves it alone. The product is taken in double,
            // as an int could overflow.
            const auto weight = float(BesselI0(alpha * std::sqrt(double(first) * last)) / peak);
            data[first] *= weight;
            data[last] *= weight;
        }
        return TVecStatus::Ok;
    });
}
