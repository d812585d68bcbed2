/*
 * Writes a window of the chosen shape and sums it. FillWindowFunction turns away a count below 1,
 * which the fillers rely on, then hands the values to one of them. The cosine, triangular and
 * Gaussian shapes give a value for a distance from the centre and share FillSymmetric, while
 * Kaiser and Tukey start from ones and lower them.
 */
#include "dsp/spectrum/window_function.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <span>
#include <utility>

#include "base/vector_primitives.h"
#include "numeric/rounding.h"

namespace {

using std::numbers::pi;

// `valueAt` is given the distance from the centre: 0 there, 1 at both ends.
template <class TShape>
void FillSymmetric(std::span<float> window, TShape valueAt) {
    const size_t last = window.size() - 1;
    // Each value goes to both halves, so the window is exactly symmetric. Five values get the
    // distances 1, 0.5, 0, 0.5, 1; a single one counts as the centre.
    for (size_t i = 0; 2 * i <= last; ++i) {
        const double distance = last == 0 ? 0 : static_cast<double>(last - 2 * i) / static_cast<double>(last);
        window[i] = window[last - i] = static_cast<float>(valueAt(distance));
    }
}

// Measured from the centre, every harmonic is added.
void FillCosineSum(std::span<float> window, std::initializer_list<double> harmonics) {
    FillSymmetric(window, [=](double distance) {
        const double fundamental = std::cos(pi * distance);
        double sum = 0, cosine = 1, previous = fundamental;
        for (const double amplitude : harmonics) {
            sum += amplitude * cosine;
            // Steps to the next multiple by cos((k+1)x) = 2 cos(x) cos(kx) - cos((k-1)x);
            // `previous` starts as cos(-x), which equals cos(x).
            previous = std::exchange(cosine, 2 * fundamental * cosine - previous);
        }
        return sum;
    });
}

void FillGaussian(std::span<float> window, double width) {
    FillSymmetric(window, [=](double distance) { return std::exp(-distance * distance / (2 * width * width)); });
}

void FillKaiser(std::span<float> window, double beta) {
    const int count = static_cast<int>(window.size());
    std::ranges::fill(window, 1.0f);
    ippsWinKaiser_32f_I(window.data(), count, static_cast<float>(2 * beta / count));
}

void FillTukey(std::span<float> window, double flatShare) {
    const int count = static_cast<int>(window.size());
    // 100 values with a flat share of 0.6 get a taper of 20 at each end. A share of 1 gives 0, and
    // the loop then never divides by it.
    const int taper = Round(count * 0.5 * (1 - flatShare));
    std::ranges::fill(window, 1.0f);
    for (int i = 0; i < std::min(taper, count); ++i) {
        window[i] = window[count - 1 - i] = static_cast<float>(0.5 - 0.5 * std::cos(pi * i / taper));
    }
}

}  // namespace

float FillWindowFunction(float* window, int count, TWindowType type, double parameter) {
    if (count < 1) return 0;
    const std::span values(window, count);
    switch (type) {
        using enum TWindowType;
        case BlackmanHarris: FillCosineSum(values, {0.35875, 0.48829, 0.14128, 0.01168}); break;
        case BlackmanNuttall: FillCosineSum(values, {0.3635819, 0.4891775, 0.1365995, 0.0106411}); break;
        case Hann: FillCosineSum(values, {0.5, 0.5}); break;
        case Hamming: FillCosineSum(values, {0.53836, 0.46164}); break;
        case Triangular: FillSymmetric(values, [](double distance) { return 1 - distance; }); break;
        case Gaussian: FillGaussian(values, parameter); break;
        case Kaiser: FillKaiser(values, parameter); break;
        case Tukey: FillTukey(values, parameter); break;
        case FlatTop: FillCosineSum(values, {0.21557895, 0.41663158, 0.277263158, 0.083578947, 0.006947368}); break;
        // Any alpha gives 1 at the centre and 0 at the ends; 0.16 makes the terms 0.42, 0.5 and
        // 0.08.
        case Blackman: FillCosineSum(values, {(1 - parameter) / 2, 0.5, parameter / 2}); break;
    }
    float sum = 0;
    ippsSum_32f(window, count, &sum, TVecHint::Accurate);
    return sum;
}
