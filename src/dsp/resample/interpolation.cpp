/*
 * Computes output samples at fractional positions between stored frames, by nearest, linear,
 * six-point or windowed-sinc interpolation. ChooseKernel picks an instance by sample type, channel
 * count and kind. The first three kinds supply a formula to Interpolate and ignore the sinc table;
 * SincKernel has its own loop, and TSincTable::Setup must have filled the table before it runs.
 * Kernels read frames on both sides of the one they are given, so that memory has to be readable.
 */
#include "dsp/resample/interpolation.h"

#include <cmath>
#include <complex>
#include <numbers>

#include "base/vector_primitives.h"
#include "numeric/simd.h"

namespace {

using std::numbers::pi;

// One channel around a stored frame: x[0] is that frame's value, x[-1] the one before.
template <class T, int kChannels>
struct TNeighbours {
    // Points at this channel's value in an interleaved frame, which is why offsets are multiplied
    // by kChannels.
    const T* Centre;

    float operator[](int offset) const { return static_cast<float>(Centre[offset * kChannels]); }
    TFloat4 FourFrom(int offset) const {
        return {(*this)[offset], (*this)[offset + 1], (*this)[offset + 2], (*this)[offset + 3]};
    }
};

template <class T, int kChannels>
TNeighbours<T, kChannels> NeighboursOf(const std::byte* frame, int channel) {
    return {reinterpret_cast<const T*>(frame) + channel};
}

template <class T, int kChannels, class TFormula>
void Interpolate(const TInterpolationBlock& block, float* destination, TFormula formula) {
    for (int i = 0; i < block.Count; ++i) {
        const auto fraction = static_cast<float>(block.Fractions[i]);
        for (int channel = 0; channel < kChannels; ++channel) {
            *destination++ = formula(NeighboursOf<T, kChannels>(block.Frames[i], channel), fraction) * kSampleScale<T>;
        }
    }
}

template <class T, int kChannels>
void NearestKernel(const TInterpolationBlock& block, const TSincTable&, float* destination) {
    // The comparison serves as the index 0 or 1; a fraction of exactly 0.5 takes the earlier
    // frame.
    Interpolate<T, kChannels>(block, destination, [](auto x, float f) { return x[f > 0.5f]; });
}

template <class T, int kChannels>
void LinearKernel(const TInterpolationBlock& block, const TSincTable&, float* destination) {
    Interpolate<T, kChannels>(block, destination, [](auto x, float f) { return x[0] + (x[1] - x[0]) * f; });
}

// Six points, fifth order, split into the even and the odd part around the middle of the interval.
template <class T, int kChannels>
void HermiteKernel(const TInterpolationBlock& block, const TSincTable&, float* destination) {
    Interpolate<T, kChannels>(block, destination, [](auto x, float f) {
        // Sums feed the even powers of z and differences the odd ones. For a constant input of 1
        // each sum is 2 and each difference 0, so c0 is 1 and the other coefficients vanish.
        const float e1 = x[0] + x[1], e2 = x[-1] + x[2], e3 = x[-2] + x[3];
        const float o1 = x[0] - x[1], o2 = x[-1] - x[2], o3 = x[-2] - x[3];
        const float c0 = 3.f / 256 * e3 - 25.f / 256 * e2 + 75.f / 128 * e1;
        const float c1 = -3.f / 128 * o3 + 61.f / 384 * o2 - 87.f / 64 * o1;
        const float c2 = -5.f / 96 * e3 + 13.f / 32 * e2 - 17.f / 48 * e1;
        const float c3 = 5.f / 48 * o3 - 11.f / 16 * o2 + 37.f / 24 * o1;
        const float c4 = 1.f / 48 * e3 - 1.f / 16 * e2 + 1.f / 24 * e1;
        const float c5 = -1.f / 24 * o3 + 5.f / 24 * o2 - 5.f / 12 * o1;
        // At f = 0 and f = 1 the weights reduce to x[0] and x[1] alone, so the curve passes
        // through the stored frames.
        const float z = f - 0.5f;
        return ((((c5 * z + c4) * z + c3) * z + c2) * z + c1) * z + c0;
    });
}

// The signed distance to the nearest stored frame, and never 0. Measured from there, the one tap that divides by a
// small number needs no subtraction of sines, which would cancel.
double DistanceToNearestFrame(double fraction) {
    constexpr double kSmallest = 1e-25;
    // A fraction of 0.75 lies -0.25 from the next frame.
    const double distance = fraction > 0.5 ? fraction - 1 : fraction;
    return std::abs(distance) < kSmallest ? kSmallest : distance;
}

// Where a frame's distance puts the sinc and the window.
struct TSincPhase {
    double SincSin, SincCos, WindowSin, WindowCos;
};

void ComputePhases(const TInterpolationBlock& block, const TSincTable& sinc, TSincPhase* phases) {
    for (int i = 0; i < block.Count; ++i) {
        const double distance = DistanceToNearestFrame(block.Fractions[i]);
        const double sincAngle = distance * sinc.Cutoff, windowAngle = distance * pi / sinc.Points;
        // The second and fourth angles are complements, as sin(pi/2 - a) = cos(a). One sine call
        // over the whole array, in place, thus yields both functions; TSincPhase must hold nothing
        // but doubles for that.
        phases[i] = {sincAngle, pi / 2 - sincAngle, windowAngle, pi / 2 - windowAngle};
    }
    auto* const angles = reinterpret_cast<double*>(phases);
    constexpr int kAnglesPerPhase = sizeof(TSincPhase) / sizeof(double);
    ippsSin_64f_A50(angles, angles, kAnglesPerPhase * block.Count);
}

template <class T, int kChannels>
void SincKernel(const TInterpolationBlock& block, const TSincTable& sinc, float* destination) {
    // The window peaks at 2, and the sinc's pi is left out of the taps.
    constexpr float kGain = static_cast<float>(kSampleScale<T> / (2 * pi));
    std::array<TSincPhase, TInterpolationBlock::kCapacity> phases;
    ComputePhases(block, sinc, phases.data());

    for (int i = 0; i < block.Count; ++i) {
        const auto broadcast = [](double value) { return TFloat4(static_cast<float>(value)); };
        const TFloat4 sincSin = broadcast(phases[i].SincSin), sincCos = broadcast(phases[i].SincCos);
        const TFloat4 windowSin = broadcast(phases[i].WindowSin), windowCos = broadcast(phases[i].WindowCos);
        const TFloat4 distance = broadcast(DistanceToNearestFrame(block.Fractions[i]));
        // Shifts the table by one entry when the next frame is the nearest, so it must use the
        // same test as DistanceToNearestFrame. With 8 taps per side and a fraction of 0.75, tap 1
        // reads entry 8, whose offset is 0, and tap 0 reads entry 7, offset -1, at distance -0.25
        // + 1 = 0.75.
        const int entryOfCentre = sinc.TapsPerSide - (block.Fractions[i] > 0.5);

        TFloat4 sums[kChannels];
        for (TFloat4& sum : sums) sum = 0.0f;
        // Covers 2 * TapsPerSide taps. TapsPerSide is even, so the count is a multiple of four and
        // no rest remains.
        for (int tap = 1 - sinc.TapsPerSide; tap <= sinc.TapsPerSide; tap += TFloat4::size) {
            const auto entries = [&](const std::vector<float>& table) {
                return Load<TFloat4>(&table[entryOfCentre + tap]);
            };
            // sin(a - b) = sin a cos b - cos a sin b, with a from the fraction and b from the
            // table, so no sine is computed per tap. The cosine below is built the same way.
            const TFloat4 sine = sincSin * entries(sinc.SincCos) - sincCos * entries(sinc.SincSin);
            const TFloat4 cosine = windowCos * entries(sinc.WindowCos) + windowSin * entries(sinc.WindowSin);
            // A cosine of 1 gives 0.36 + 1.64 = 2, a cosine of 0 gives 0.36, and -1, at the
            // window's edge, gives 0.
            const TFloat4 window = 0.36f + cosine * (1.0f + 0.64f * cosine);
            // The divisor is not 0 even on a stored frame, thanks to the smallest distance. There,
            // with a cutoff of pi, the nearest tap weighs pi * 2, which kGain cancels down to the
            // sample scale.
            const TFloat4 weights = sine / (distance - entries(sinc.Offsets)) * window;
            for (int channel = 0; channel < kChannels; ++channel) {
                sums[channel] += weights * NeighboursOf<T, kChannels>(block.Frames[i], channel).FourFrom(tap);
            }
        }
        for (const TFloat4& sum : sums)
            *destination++ = (Lane<0>(sum) + Lane<1>(sum) + Lane<2>(sum) + Lane<3>(sum)) * kGain;
    }
}

// Indexed by the numeric value of TInterpolationKind, so the order here has to follow that enum.
template <class T, int kChannels>
constexpr std::array<TInterpolationKernel, 4> kKernels{NearestKernel<T, kChannels>, LinearKernel<T, kChannels>,
                                                       HermiteKernel<T, kChannels>, SincKernel<T, kChannels>};

// The cosines and sines of step * offset, for the offsets -reach..reach.
void FillRotation(double step, int reach, std::vector<float>& cosines, std::vector<float>& sines) {
    cosines.resize(2 * reach + 1);
    sines.resize(2 * reach + 1);
    // Each offset turns the phase by one more step, in double, and only the stored values are
    // rounded to float. Cosine is even and sine odd, so one pass fills both halves.
    const std::complex<double> turn = std::polar(1.0, step);
    std::complex<double> phase = 1;
    for (int offset = 0; offset <= reach; ++offset, phase *= turn) {
        cosines[reach - offset] = cosines[reach + offset] = static_cast<float>(phase.real());
        sines[reach + offset] = static_cast<float>(phase.imag());
        sines[reach - offset] = -sines[reach + offset];
    }
}

}  // namespace

void TSincTable::Setup(int points, double cutoff) {
    // Repeated calls with the same settings cost nothing. Otherwise the vectors are rewritten, so
    // no kernel may be reading this table meanwhile.
    if (points == Points && cutoff == Cutoff) return;
    Points = points;
    Cutoff = cutoff;
    // Rounds down to an even number: 7 points give 6 taps per side, while the window's width still
    // follows the 7.
    TapsPerSide = points / 2 * 2;
    // The extra entry leaves room for the shift by one in SincKernel, whose reads span entries 0
    // to 2 * TapsPerSide.
    Offsets.resize(2 * TapsPerSide + 1);
    for (int i = 0; i < std::ssize(Offsets); ++i) Offsets[i] = static_cast<float>(i - TapsPerSide);
    FillRotation(cutoff, TapsPerSide, SincCos, SincSin);
    FillRotation(pi / points, TapsPerSide, WindowCos, WindowSin);
}

TInterpolationKernel ChooseKernel(TInterpolationKind interpolation, TFrameLayout layout) {
    // Only the type of the null pointer matters; it selects T.
    return VisitSamples(layout.Format, nullptr, [&]<class T>(const T*) {
        // Every channel count other than 1 gets the stereo kernel.
        return (layout.Channels == 1 ? kKernels<T, 1> : kKernels<T, 2>)[static_cast<size_t>(interpolation)];
    });
}
