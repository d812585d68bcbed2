// Stockham's self-sorting radix-4 transform: every pass streams from one buffer to the other, so there is no
// bit reversal and all but the first pass work on whole vectors as they lie.
#include "numeric/fft.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "numeric/simd.h"

namespace {

/// How many values of `T` a `V` holds: 1 for a plain value, more for a vector.
template <class V, class T>
constexpr size_t kLanes = sizeof(V) / sizeof(T);  // NOLINT(bugprone-sizeof-expression): V may be T itself.

template <class V>
struct TComplex {
    V Re, Im;

    TComplex operator+(TComplex b) const { return {Re + b.Re, Im + b.Im}; }
    TComplex operator-(TComplex b) const { return {Re - b.Re, Im - b.Im}; }
    TComplex operator*(TComplex b) const { return {Re * b.Re - Im * b.Im, Re * b.Im + Im * b.Re}; }
    TComplex PlusITimes(TComplex b) const { return {Re - b.Im, Im + b.Re}; }
    TComplex MinusITimes(TComplex b) const { return {Re + b.Im, Im - b.Re}; }
    TComplex Conjugate() const { return {Re, -Im}; }
};

/// Complex values in two arrays.
template <class T>
struct TSplit {
    T* Re;
    T* Im;

    template <class V>
    TComplex<V> Get(size_t i) const {
        return {Load<V>(Re + i), Load<V>(Im + i)};
    }
    template <class V>
    void Put(size_t i, TComplex<V> value) const {
        Store(Re + i, value.Re);
        Store(Im + i, value.Im);
    }
};

template <class T>
using TTwiddles = std::array<TSplit<const T>, 3>;

/// exp(-2 pi i k step / size) for k < count.
template <class T>
void FillRoots(std::vector<T>& re, std::vector<T>& im, size_t count, size_t step, size_t size) {
    re.resize(count);
    im.resize(count);
    for (size_t k = 0; k < count; ++k) {
        const double angle = -2 * std::numbers::pi * double(k * step) / double(size);
        re[k] = T(std::cos(angle));
        im[k] = T(std::sin(angle));
    }
}

template <class V, class T>
[[gnu::always_inline]] inline std::array<TComplex<V>, 4> Butterfly(TSplit<T> x, size_t i, size_t quarter,
                                                                   const std::array<TComplex<V>, 3>& w) {
    const auto a = x.template Get<V>(i), b = x.template Get<V>(i + quarter);
    const auto c = x.template Get<V>(i + 2 * quarter), d = x.template Get<V>(i + 3 * quarter);
    const auto evenSum = a + c, evenDifference = a - c, oddSum = b + d, oddDifference = b - d;
    return {evenSum + oddSum, w[0] * evenDifference.MinusITimes(oddDifference), w[1] * (evenSum - oddSum),
            w[2] * evenDifference.PlusITimes(oddDifference)};
}

/// Writes a[0], b[0], c[0], d[0], a[1] and so on.
template <class V, class T>
void StoreTransposed(T* target, V a, V b, V c, V d) {
    StoreAlternating(target, xsimd::zip_lo(a, c), xsimd::zip_lo(b, d));
    StoreAlternating(target + 2 * V::size, xsimd::zip_hi(a, c), xsimd::zip_hi(b, d));
}

/// The pass of stride 1, where neighbouring lanes belong to different butterflies.
template <class T>
void FirstPass(TSplit<T> x, TSplit<T> y, size_t size, TTwiddles<T> w) {
    using V = TBatch<T>;
    for (size_t p = 0; p < size / 4; p += V::size) {
        const auto out =
            Butterfly<V>(x, p, size / 4, {w[0].template Get<V>(p), w[1].template Get<V>(p), w[2].template Get<V>(p)});
        StoreTransposed(y.Re + 4 * p, out[0].Re, out[1].Re, out[2].Re, out[3].Re);
        StoreTransposed(y.Im + 4 * p, out[0].Im, out[1].Im, out[2].Im, out[3].Im);
    }
}

template <class V, class T>
void Radix4Pass(TSplit<T> x, TSplit<T> y, size_t size, size_t stride, TTwiddles<T> w) {
    for (size_t p = 0; p < size / 4; p += stride) {
        const auto spread = [&](size_t j) { return TComplex<V>{V(w[j].Re[p]), V(w[j].Im[p])}; };
        const std::array twiddles{spread(0), spread(1), spread(2)};
        for (size_t q = 0; q < stride; q += kLanes<V, T>) {
            const auto out = Butterfly<V>(x, p + q, size / 4, twiddles);
            y.Put(4 * p + q, out[0]);
            y.Put(4 * p + q + stride, out[1]);
            y.Put(4 * p + q + 2 * stride, out[2]);
            y.Put(4 * p + q + 3 * stride, out[3]);
        }
    }
}

/// Runs the passes from `stride` on. The last one writes where it reads, so it can always end in `result`.
template <class V, class T>
void RemainingPasses(TSplit<T> x, TSplit<T> y, TSplit<T> result, size_t size, size_t stride, TTwiddles<T> w) {
    for (; 4 * stride < size; stride *= 4) {
        Radix4Pass<V>(x, y, size, stride, w);
        std::swap(x, y);
    }
    if (4 * stride == size) return Radix4Pass<V>(x, result, size, stride, w);
    for (size_t q = 0; q < size / 2; q += kLanes<V, T>) {
        const auto a = x.template Get<V>(q), b = x.template Get<V>(q + stride);
        result.Put(q, a + b);
        result.Put(q + stride, a - b);
    }
}

/// Calls body(V(), i) for begin <= i < end, with vectors as far as they fit and then with single values.
template <class T, class TBody>
void ForEachLane(size_t begin, size_t end, TBody body) {
    size_t i = begin;
    for (; i + TBatch<T>::size <= end; i += TBatch<T>::size) body(TBatch<T>(T(0)), i);
    for (; i < end; ++i) body(T(0), i);
}

/// Where a vector starts whose lanes, reversed, are the bins half - k, half - k - 1 and so on.
template <class V, class T>
size_t MirrorStart(size_t half, size_t k) {
    return half - k + 1 - kLanes<V, T>;
}

template <class V>
TComplex<V> Mirrored(TComplex<V> value) {
    return {Reversed(value.Re), -Reversed(value.Im)};
}

template <class V, class T>
TComplex<V> PackedBin(const T* packed, size_t k) {
    const auto [re, im] = LoadAlternating<V>(packed + 2 * k - 1);
    return {re, im};
}

}  // namespace

template <class T>
TComplexFFT<T>::TComplexFFT(int order) : FSize(size_t(1) << order) {
    for (size_t j = 0; j < 3; ++j) FillRoots(FTwiddleRe[j], FTwiddleIm[j], FSize / 4, j + 1, FSize);
}

template <class T>
void TComplexFFT<T>::Forward(T* re, T* im, T* work) const {
    const TSplit<T> data{re, im}, spare{work, work + FSize};
    TTwiddles<T> twiddles;
    for (size_t j = 0; j < 3; ++j) twiddles[j] = {FTwiddleRe[j].data(), FTwiddleIm[j].data()};

    if (FSize < 4 * TBatch<T>::size) return RemainingPasses<T>(data, spare, data, FSize, 1, twiddles);
    FirstPass(data, spare, FSize, twiddles);
    RemainingPasses<TBatch<T>>(spare, data, data, FSize, 4, twiddles);
}

// Even and odd samples travel as the real and imaginary parts of a transform of half the size; the symmetry of
// real spectra tells the two apart again. The half transform needs as much room again, which the target has to
// spare until the last step: that keeps the memory that one transform touches small.

template <class T>
TRealFFT<T>::TRealFFT(int order) : FSize(size_t(1) << order), FHalf(std::max(order - 1, 0)) {
    FillRoots(FTwiddleRe, FTwiddleIm, FSize / 2, 1, FSize);
}

template <class T>
void TRealFFT<T>::Forward(const T* samples, T* packed, T* work) const {
    if (FSize == 1) return Store(packed, *samples);
    const size_t half = FSize / 2;
    const TSplit<T> z{work, work + half};
    const TSplit<const T> twiddles{FTwiddleRe.data(), FTwiddleIm.data()};

    ForEachLane<T>(0, half, [=]<class V>(V, size_t i) {
        const auto [even, odd] = LoadAlternating<V>(samples + 2 * i);
        z.Put(i, TComplex<V>{even, odd});
    });
    FHalf.Forward(z.Re, z.Im, packed);
    packed[0] = z.Re[0] + z.Im[0];
    packed[FSize - 1] = z.Re[0] - z.Im[0];
    ForEachLane<T>(1, half, [=]<class V>(V, size_t k) {
        const auto a = z.template Get<V>(k), b = Mirrored(z.template Get<V>(MirrorStart<V, T>(half, k)));
        const auto twice = (a + b).MinusITimes(twiddles.template Get<V>(k) * (a - b));
        StoreAlternating<V>(packed + 2 * k - 1, twice.Re * T(0.5), twice.Im * T(0.5));
    });
}

template <class T>
void TRealFFT<T>::Inverse(const T* packed, T* samples, T* work) const {
    if (FSize == 1) return Store(samples, *packed);
    const size_t half = FSize / 2;
    const TSplit<T> z{work, work + half};
    const TSplit<const T> twiddles{FTwiddleRe.data(), FTwiddleIm.data()};

    z.Put(0, TComplex<T>{packed[0] + packed[FSize - 1], packed[0] - packed[FSize - 1]});
    ForEachLane<T>(1, half, [=]<class V>(V, size_t k) {
        const auto a = PackedBin<V>(packed, k), b = Mirrored(PackedBin<V>(packed, MirrorStart<V, T>(half, k)));
        z.Put(k, (a + b).PlusITimes(twiddles.template Get<V>(k).Conjugate() * (a - b)));
    });
    FHalf.Inverse(z.Re, z.Im, samples);
    ForEachLane<T>(0, half, [=]<class V>(V, size_t i) {
        StoreAlternating(samples + 2 * i, Load<V>(z.Re + i), Load<V>(z.Im + i));
    });
}

template class TComplexFFT<float>;
template class TComplexFFT<double>;
template class TRealFFT<float>;
template class TRealFFT<double>;
