/*
 * Computes real Fourier transforms of 1 << order values in single and double precision, multiplies
 * packed spectra and takes power spectra. A caller first asks for the sizes, then initialises a
 * spec in memory of its own, and hands that spec with a work area to the transforms. The exported
 * functions pick the number type and pass on to templates that do the work. Specs of the same
 * order and type share one set of tables, and each spec adds its own scale factor for either
 * direction.
 */
#include <array>
#include <cmath>
#include <memory>
#include <mutex>

#include "numeric/fft.h"
#include "runtime/vecprims/arguments.h"
#include "runtime/vecprims/entries.h"

namespace {

/// The work area of the longest transform still has a size that an int can tell.
constexpr int kHighestOrder = 26;

/// Nobody destroys a spec, so it owns nothing: it points to tables that last as long as the library.
template <class T>
const TRealFFT<T>& SharedTransform(int order) {
    // Each T has its own lock and its own array. The lock covers both the test and the building,
    // so two threads that ask for the same order get the same tables. The returned reference needs
    // no lock, since a filled slot is not replaced.
    static std::mutex lock;
    // One slot for each order from 0 to kHighestOrder, hence the + 1. The index is not checked
    // here, so callers must have passed IsSupported first.
    static std::array<std::unique_ptr<TRealFFT<T>>, kHighestOrder + 1> transforms;
    const std::scoped_lock guard(lock);
    // If the building throws, the slot stays empty and the next call tries again.
    if (!transforms[order]) transforms[order] = std::make_unique<TRealFFT<T>>(order);
    return *transforms[order];
}

// Lives in the caller's memory. The factors are worked out once in Init, so a transform has no
// scaling mode to look at.
template <class T>
struct TSpec {
    using TValue = T;

    const TRealFFT<T>* Transform;
    T ForwardFactor;
    T InverseFactor;
};

/// The first place for a T in the caller's bytes, which SizeWithSlack has made long enough for that.
template <class T>
T* Aligned(uint8_t* bytes) {
    // Negating the unsigned address gives the distance up to the next multiple. With an alignment
    // of 16, an address that ends in 8 moves on by 8, and one that ends in 0 stays where it is.
    return reinterpret_cast<T*>(bytes + -reinterpret_cast<uintptr_t>(bytes) % alignof(std::max_align_t));
}

// Aligned skips at most one byte less than the alignment, so adding all of it is enough. It also
// makes the size for zero bytes positive.
constexpr int SizeWithSlack(size_t bytes) { return int(bytes + alignof(std::max_align_t)); }

// GetSizes and Init both ask this before anything else, because the order becomes an array index
// and a shift count.
bool IsSupported(int order, TFFTScaling scaling) {
    using enum TFFTScaling;
    return order >= 0 && order <= kHighestOrder &&
           (scaling == ForwardByN || scaling == InverseByN || scaling == BothBySqrtN || scaling == None);
}

// The sizes are in bytes. The work size comes from the transform itself, so asking for it already
// builds the shared tables.
template <class T>
TVecStatus GetSizes(int order, TFFTScaling scaling, int* specSize, int* initSize, int* workSize) {
    if (!IsSupported(order, scaling)) return TVecStatus::BadArgument;
    return Checked(1, {specSize, initSize, workSize}, [&] {
        *specSize = SizeWithSlack(sizeof(TSpec<T>));
        *initSize = SizeWithSlack(0);
        *workSize = SizeWithSlack(SharedTransform<T>(order).WorkSize() * sizeof(T));
    });
}

// T follows from the public spec type. The spec may start a few bytes into the memory, so the
// transforms must be given the pointer stored in *spec, not the start of the memory.
template <class TOpaqueSpec, class T = typename TOpaqueSpec::TValue>
TVecStatus Init(TOpaqueSpec** spec, int order, TFFTScaling scaling, uint8_t* memory) {
    if (!IsSupported(order, scaling)) return TVecStatus::BadArgument;
    return Checked(1, {spec, memory}, [&] {
        // For order 10 the size is 1024: ForwardByN gives 1/1024 forward and 1 inverse,
        // BothBySqrtN gives 1/32 both ways, and None gives 1 both ways. The division is done in
        // double and narrowed to T at the end.
        const auto factor = [&](TFFTScaling direction) {
            const double size = 1 << order;
            return T(scaling == direction ? 1 / size : scaling == TFFTScaling::BothBySqrtN ? 1 / std::sqrt(size) : 1);
        };
        *spec = new (Aligned<TOpaqueSpec>(memory))
            TOpaqueSpec{{&SharedTransform<T>(order), factor(TFFTScaling::ForwardByN), factor(TFFTScaling::InverseByN)}};
    });
}

template <class T>
void Scale(T* data, size_t count, T factor) {
    // An exact comparison will do, because a direction without scaling got a literal 1 from Init.
    if (factor == 1) return;
    for (size_t i = 0; i < count; ++i) data[i] *= factor;
}

// The in-place entry points pass the same pointer as src and dst, so scaling comes last and
// touches dst alone. The work area is aligned anew at each call and may therefore start at any
// address.
template <class T>
TVecStatus Forward(const T* src, T* dst, const TSpec<T>* spec, uint8_t* work) {
    return Checked(1, {src, dst, spec, work}, [&] {
        spec->Transform->Forward(src, dst, Aligned<T>(work));
        Scale(dst, spec->Transform->Size(), spec->ForwardFactor);
    });
}

template <class T>
TVecStatus Inverse(const T* src, T* dst, const TSpec<T>* spec, uint8_t* work) {
    return Checked(1, {src, dst, spec, work}, [&] {
        spec->Transform->Inverse(src, dst, Aligned<T>(work));
        Scale(dst, spec->Transform->Size(), spec->InverseFactor);
    });
}

}  // namespace

// Distinct types keep a float spec out of the double functions. The base class still lets the
// templates deduce T from a pointer to either.
struct TFFTSpec32 : TSpec<float> {};
struct TFFTSpec64 : TSpec<double> {};

TVecStatus ippsFFTGetSize_R_32f(int order, TFFTScaling scaling, TVecHint, int* specSize, int* initSize,
                                int* workSize) noexcept {
    return GetSizes<float>(order, scaling, specSize, initSize, workSize);
}

TVecStatus ippsFFTGetSize_R_64f(int order, TFFTScaling scaling, TVecHint, int* specSize, int* initSize,
                                int* workSize) noexcept {
    return GetSizes<double>(order, scaling, specSize, initSize, workSize);
}

// The hint and the last buffer have no effect: the tables are built in memory of the library's
// own.
TVecStatus ippsFFTInit_R_32f(TFFTSpec32** spec, int order, TFFTScaling scaling, TVecHint, uint8_t* specMemory,
                             uint8_t*) noexcept {
    return Init(spec, order, scaling, specMemory);
}

TVecStatus ippsFFTInit_R_64f(TFFTSpec64** spec, int order, TFFTScaling scaling, TVecHint, uint8_t* specMemory,
                             uint8_t*) noexcept {
    return Init(spec, order, scaling, specMemory);
}

TVecStatus ippsFFTFwd_RToPack_32f(const float* src, float* dst, const TFFTSpec32* spec, uint8_t* work) noexcept {
    return Forward(src, dst, spec, work);
}

TVecStatus ippsFFTInv_PackToR_32f(const float* src, float* dst, const TFFTSpec32* spec, uint8_t* work) noexcept {
    return Inverse(src, dst, spec, work);
}

TVecStatus ippsFFTFwd_RToPack_32f_I(float* data, const TFFTSpec32* spec, uint8_t* work) noexcept {
    return Forward(data, data, spec, work);
}

TVecStatus ippsFFTInv_PackToR_32f_I(float* data, const TFFTSpec32* spec, uint8_t* work) noexcept {
    return Inverse(data, data, spec, work);
}

TVecStatus ippsFFTFwd_RToPack_64f(const double* src, double* dst, const TFFTSpec64* spec, uint8_t* work) noexcept {
    return Forward(src, dst, spec, work);
}

TVecStatus ippsFFTInv_PackToR_64f(const double* src, double* dst, const TFFTSpec64* spec, uint8_t* work) noexcept {
    return Inverse(src, dst, spec, work);
}

TVecStatus ippsFFTFwd_RToPack_64f_I(double* data, const TFFTSpec64* spec, uint8_t* work) noexcept {
    return Forward(data, data, spec, work);
}

TVecStatus ippsFFTInv_PackToR_64f_I(double* data, const TFFTSpec64* spec, uint8_t* work) noexcept {
    return Inverse(data, data, spec, work);
}

// A packed spectrum starts with one real value, goes on with pairs of real and imaginary parts,
// and for an even length ends with another real value. With len 8 the pairs start at 1, 3 and 5,
// and index 7 stands alone; with len 5 they start at 1 and 3, and nothing is left over.
TVecStatus ippsMulPack_32f(const float* src1, const float* src2, float* dst, int len) noexcept {
    return Checked(len, {src1, src2, dst}, [=] {
        dst[0] = src1[0] * src2[0];
        for (int i = 1; i < len - 1; i += 2) {
            // Both parts are worked out before either is stored, so dst may be one of the sources.
            const float re = src1[i] * src2[i] - src1[i + 1] * src2[i + 1];
            const float im = src1[i] * src2[i + 1] + src1[i + 1] * src2[i];
            dst[i] = re;
            dst[i + 1] = im;
        }
        if (len % 2 == 0) dst[len - 1] = src1[len - 1] * src2[len - 1];
    });
}

// Squared magnitudes, with no root taken: 3 + 4i gives 25. The length counts complex values.
TVecStatus ippsPowerSpectr_32fc(const TComplex32* src, float* dst, int len) noexcept {
    return Checked(len, {src, dst}, [=] {
        for (int i = 0; i < len; ++i) dst[i] = src[i].Re * src[i].Re + src[i].Im * src[i].Im;
    });
}
