// Short vectors for the baseline instruction set (SSE2), and the few lane moves that xsimd does not offer.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <type_traits>
#include <utility>
#include <xsimd/xsimd.hpp>

template <class T>
using TBatch = xsimd::batch<T, xsimd::sse2>;
using TFloat4 = TBatch<float>;
using TDouble2 = TBatch<double>;
using TInt4 = TBatch<int32_t>;

// Load and Store take any alignment. They also take plain numbers, so that one template serves both the
// vector body of a loop and its remainder.

template <class V, class T>
V Load(const T* source) {
    if constexpr (std::is_arithmetic_v<V>)
        return *source;
    else
        return V::load_unaligned(source);
}

template <class V, class T>
void Store(T* target, V value) {
    if constexpr (std::is_arithmetic_v<V>)
        *target = value;
    else
        value.store_unaligned(target);
}

/// The lanes in the opposite order.
inline TFloat4 Reversed(TFloat4 v) { return _mm_shuffle_ps(v, v, _MM_SHUFFLE(0, 1, 2, 3)); }
inline TDouble2 Reversed(TDouble2 v) { return _mm_shuffle_pd(v, v, 1); }
template <class T>
requires std::is_arithmetic_v<T> T Reversed(T value) { return value; }

/// Of the values in `a` followed by those in `b`: the ones at even places, then the ones at odd places.
inline std::pair<TFloat4, TFloat4> Unzipped(TFloat4 a, TFloat4 b) {
    return {_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)), _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1))};
}
inline std::pair<TDouble2, TDouble2> Unzipped(TDouble2 a, TDouble2 b) {
    return {xsimd::zip_lo(a, b), xsimd::zip_hi(a, b)};
}

/// Reads alternating values: those at even places, then those at odd places.
template <class V, class T>
std::pair<V, V> LoadAlternating(const T* source) {
    if constexpr (std::is_arithmetic_v<V>)
        return {source[0], source[1]};
    else
        return Unzipped(Load<V>(source), Load<V>(source + V::size));
}

/// Writes even[0], odd[0], even[1], odd[1] and so on.
template <class V, class T>
void StoreAlternating(T* target, V even, V odd) {
    if constexpr (std::is_arithmetic_v<V>) {
        target[0] = even;
        target[1] = odd;
    } else {
        Store(target, xsimd::zip_lo(even, odd));
        Store(target + V::size, xsimd::zip_hi(even, odd));
    }
}

/// Two neighbouring floats in the low lanes, zero in the high ones.
inline TFloat4 LoadPair(const float* pair) {
    return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pair)));
}

/// One pair in the low lanes, another in the high ones.
inline TFloat4 LoadPairs(const float* low, const float* high) {
    return _mm_loadh_pi(LoadPair(low), reinterpret_cast<const __m64*>(high));
}

/// Writes the two low lanes.
inline void StorePair(float* pair, TFloat4 v) { _mm_storel_pi(reinterpret_cast<__m64*>(pair), v); }

template <int kLane>
float Lane(TFloat4 v) {
    return _mm_cvtss_f32(_mm_shuffle_ps(v, v, kLane));
}

template <int kLane>
int32_t Lane(TInt4 v) {
    return _mm_cvtsi128_si32(kLane == 0 ? __m128i(v) : _mm_shuffle_epi32(v, kLane));
}

/// Limits every lane to low..high; NaN gives `low`.
inline TFloat4 Clamped(TFloat4 v, float low, float high) {
    return _mm_min_ps(_mm_max_ps(v, _mm_set1_ps(low)), _mm_set1_ps(high));
}
