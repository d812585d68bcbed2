/*
 * Converts samples between layouts and number formats: interleaved or separate channels, complex
 * or split parts, integers or floats. Scaled conversions multiply by the power of two from
 * ScaleFactor, so a positive scale makes results smaller. Those towards integers compute the
 * product in double precision before rounding it.
 */
#include <cmath>

#include "numeric/rounding.h"
#include "runtime/vecprims/arguments.h"
#include "runtime/vecprims/entries.h"

namespace {

constexpr int kLargest24Bit = (1 << 23) - 1;

/// What the scale argument of an entry multiplies by. Beyond these bounds every result is 0 or saturated anyway.
double ScaleFactor(int scale) {
    constexpr int kFarthestScale = 500;
    // Scale 15 gives 1/32768 and scale -15 gives 32768. Clamping comes before the negation, which
    // would overflow for the least int. Even 2^500 times the largest float stays finite in a
    // double.
    return std::ldexp(1.0, -std::clamp(scale, -kFarthestScale, kFarthestScale));
}

template <class T>
bool AllChannelsGiven(T* const* channels, int count) {
    return std::find(channels, channels + count, nullptr) == channels + count;
}

template <class T>
TVecStatus Interleave(const T* const* src, int channels, int len, T* dst) {
    // The smaller of the two counts stands for both: if either is zero or negative, so is the
    // minimum.
    return Checked(std::min(len, channels), {src, dst}, [&] {
        // Looks at the whole list before anything is written, so a missing channel leaves dst
        // untouched.
        if (!AllChannelsGiven(src, channels)) return TVecStatus::NullPointer;
        // Sample i of a channel lies at i * channels + channel: with two channels, sample 2 of
        // channel 1 is element 5. The index is a ptrdiff_t because that product can exceed an int.
        for (int channel = 0; channel < channels; ++channel)
            for (ptrdiff_t i = 0; i < len; ++i) dst[i * channels + channel] = src[channel][i];
        return TVecStatus::Ok;
    });
}

template <class T>
TVecStatus Deinterleave(const T* src, int channels, int len, T* const* dst) {
    return Checked(std::min(len, channels), {src, dst}, [&] {
        if (!AllChannelsGiven(dst, channels)) return TVecStatus::NullPointer;
        for (int channel = 0; channel < channels; ++channel)
            for (ptrdiff_t i = 0; i < len; ++i) dst[channel][i] = src[i * channels + channel];
        return TVecStatus::Ok;
    });
}

TVecStatus ToIntegers(const float* src, int32_t* dst, int len, int scale, auto round) {
    return Checked(len, {src, dst}, [&] {
        // A float holds 24 significant bits, too few for a 32-bit result; the double product loses
        // nothing.
        const double factor = ScaleFactor(scale);
        for (int i = 0; i < len; ++i) dst[i] = round(src[i] * factor);
    });
}

}  // namespace

TVecStatus ippsInterleave_16s(const int16_t* const* src, int channels, int len, int16_t* dst) noexcept {
    return Interleave(src, channels, len, dst);
}

TVecStatus ippsInterleave_32f(const float* const* src, int channels, int len, float* dst) noexcept {
    return Interleave(src, channels, len, dst);
}

TVecStatus ippsDeinterleave_16s(const int16_t* src, int channels, int len, int16_t* const* dst) noexcept {
    return Deinterleave(src, channels, len, dst);
}

TVecStatus ippsDeinterleave_32f(const float* src, int channels, int len, float* const* dst) noexcept {
    return Deinterleave(src, channels, len, dst);
}

TVecStatus ippsCplxToReal_32fc(const TComplex32* src, float* re, float* im, int len) noexcept {
    return Checked(len, {src, re, im}, [=] {
        for (int i = 0; i < len; ++i) {
            // Both parts are read before either is written, in case an output overlaps the element
            // at hand.
            const float real = src[i].Re, imaginary = src[i].Im;
            re[i] = real;
            im[i] = imaginary;
        }
    });
}

TVecStatus ippsRealToCplx_32f(const float* re, const float* im, TComplex32* dst, int len) noexcept {
    return Checked(len, {re, im, dst}, [=] {
        for (int i = 0; i < len; ++i) dst[i] = {re[i], im[i]};
    });
}

TVecStatus ippsConvert_16s32f(const int16_t* src, float* dst, int len) noexcept {
    // Scale 0 is a factor of 1, and a float holds every 16-bit integer exactly.
    return ippsConvert_16s32f_Sfs(src, dst, len, 0);
}

TVecStatus ippsConvert_16s32f_Sfs(const int16_t* src, float* dst, int len, int scale) noexcept {
    return Checked(len, {src, dst}, [=] {
        const auto factor = float(ScaleFactor(scale));
        for (int i = 0; i < len; ++i) dst[i] = src[i] * factor;
    });
}

TVecStatus ippsConvert_32f32s_Sfs(const float* src, int32_t* dst, int len, TVecRounding rounding, int scale) noexcept {
    switch (rounding) {
        case TVecRounding::TowardZero: return ToIntegers(src, dst, len, scale, [](double x) { return Trunc(x); });
        case TVecRounding::NearestEven: return ToIntegers(src, dst, len, scale, [](double x) { return Round(x); });
        case TVecRounding::NearestAway:
            // Moves the value half a unit away from zero, then cuts off the fraction: 2.5 becomes
            // 3, -2.5 becomes -3, and 2.4 becomes 2 by way of 2.9.
            return ToIntegers(src, dst, len, scale, [](double x) { return Trunc(x + std::copysign(0.5, x)); });
    }
    // Reached for a rounding value outside the three cases.
    return TVecStatus::BadArgument;
}

TVecStatus ippsConvert_32f24s_Sfs(const float* src, uint8_t* dst, int len, int scale) noexcept {
    // Captures by reference because dst itself moves on, three bytes for each sample, so it needs
    // room for 3 * len bytes.
    return Checked(len, {src, dst}, [&] {
        const double factor = ScaleFactor(scale);
        for (int i = 0; i < len; ++i) {
            // Limits the value to -8388608..8388607, as taking the low three bytes of anything
            // larger would wrap it around.
            const int value = std::clamp(Round(src[i] * factor), -kLargest24Bit - 1, kLargest24Bit);
            // The lowest byte goes first: 0x123456 is stored as 56 34 12.
            for (const int shift : {0, 8, 16}) *dst++ = uint8_t(value >> shift);
        }
    });
}
