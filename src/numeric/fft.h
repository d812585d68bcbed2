// Fast Fourier transforms of power-of-two sizes, for float and double.
//
// A transform allocates only when it is constructed and never changes afterwards, so threads may share one; each
// call brings its own work area. No pointer needs alignment. Nothing is scaled: Inverse(Forward(x)) is Size() * x.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

/// Transforms complex values that are held as one array of real parts and one of imaginary parts.
template <class T>
class TComplexFFT {
public:
    /// A transform of 2^order values, order >= 0.
    explicit TComplexFFT(int order);

    size_t Size() const { return FSize; }
    /// How many T the work area holds.
    size_t WorkSize() const { return 2 * FSize; }

    /// In place: X[k] = sum of x[n] * exp(-2 pi i k n / Size()).
    void Forward(T* re, T* im, T* work) const;
    void Inverse(T* re, T* im, T* work) const { Forward(im, re, work); }

private:
    size_t FSize;
    std::array<std::vector<T>, 3> FTwiddleRe, FTwiddleIm;  ///< [j][p] is the root of unity to the power (j + 1) p
};

/// Transforms N real values to and from the N values of their packed spectrum:
/// Re 0, Re 1, Im 1, ... Re N/2-1, Im N/2-1, Re N/2.
template <class T>
class TRealFFT {
public:
    /// A transform of 2^order values, order >= 0.
    explicit TRealFFT(int order);

    size_t Size() const { return FSize; }
    /// How many T the work area holds. The target also serves as work area while the transform runs.
    size_t WorkSize() const { return FSize; }

    /// Source and target may be the same array; neither may overlap the work area.
    void Forward(const T* samples, T* packed, T* work) const;
    void Inverse(const T* packed, T* samples, T* work) const;

private:
    size_t FSize;
    TComplexFFT<T> FHalf;
    std::vector<T> FTwiddleRe, FTwiddleIm;
};

extern template class TComplexFFT<float>;
extern template class TComplexFFT<double>;
extern template class TRealFFT<float>;
extern template class TRealFFT<double>;
