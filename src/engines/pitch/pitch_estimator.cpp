#include "engines/pitch/pitch_estimator.h"

#include <algorithm>
#include <numbers>

#include "numeric/simd.h"
#include "numeric/squared_sine.h"

namespace {

constexpr int kLanes = TFloat4::size;
constexpr float kLongTransformRate = 90000;
constexpr int kShortOrder = 12, kLongOrder = 13;
/// Compresses the spectrum, so that weak harmonics count too.
constexpr float kMagnitudeExponent = 0.2f;
/// The width of the bell that weights a candidate's neighbourhood, as a multiple of its position.
constexpr float kWidthFactor = 2;
/// This many widths away the bell has fallen to a millionth.
constexpr float kWidthsThatMatter = 3.72f;
constexpr float kLeastScore = -9e-10f;

TFloat4 CountingFrom(int first) { return float(first) + TFloat4{0, 1, 2, 3}; }

}  // namespace

TPitchEstimator::TScratch::TScratch(const TRealFFT<float>& transform)
    : Work(transform.WorkSize()), Magnitudes(transform.Size() / 2) {}

TPitchEstimator::TShared& TPitchEstimator::SharedFor(float rate) {
    if (rate < kLongTransformRate) {
        static TShared shortOnes(kShortOrder);
        return shortOnes;
    }
    static TShared longOnes(kLongOrder);
    return longOnes;
}

TPitchEstimator::TPitchEstimator(float rate)
    : FRate(rate),
      FShared(SharedFor(rate)),
      FTransform(FShared.Transform),
      FSize(int(FTransform.Size())),
      FLowestBin(std::max(int(float(FSize) * kLowestFundamental / rate), 1)),
      FHighestBin(int(float(FSize) * kHighestFundamental / rate)),
      FSpectrum(FSize + kLanes),
      FOwnRoom(FTransform) {}

float TPitchEstimator::Estimate(size_t length) {
    // An audio thread cannot wait for another to finish with the shared room.
    const bool shared = !FShared.InUse.test_and_set(std::memory_order_acquire);
    FRoom = shared ? &FShared.Room : &FOwnRoom;
    const float frequency = EstimateInRoom(length);
    if (shared) FShared.InUse.clear(std::memory_order_release);
    return frequency;
}

float TPitchEstimator::EstimateInRoom(size_t length) {
    Transform(length);
    const auto peaks = FindPeaks();
    size_t highest = 0;
    for (size_t i = 1; i < peaks.size(); ++i)
        if (peaks[i].Height >= peaks[highest].Height) highest = i;

    float position = FPeaks[0].Position, bestScore = kLeastScore;
    for (const TPeak& candidate : peaks.first(std::min(2 * highest, peaks.size()))) {
        const float score = HarmonicScore(candidate.Position);
        if (score >= bestScore) {
            bestScore = score;
            position = candidate.Position;
        }
    }
    return position * FRate / float(FSize);
}

void TPitchEstimator::Transform(size_t length) {
    // One float in, the packed spectrum puts the two parts of bin k at 2k and 2k + 1.
    float* data = Samples().data();
    const int count = std::min(int(length), FSize);
    const float perSample = 1 / float(length - 1), scale = 1 / float(FSize);
    std::fill(data + count, data + FSize, 0.0f);
    for (int i = 0; i < count; i += kLanes)
        Store(data + i, Load<TFloat4>(data + i) * SquaredSine(CountingFrom(i) * perSample) * scale);
    FTransform.Forward(data, data, FRoom->Work.data());
    FKnownMagnitudes = 0;
}

void TPitchEstimator::ComputeMagnitudes(int endBin) {
    for (; FKnownMagnitudes < endBin; FKnownMagnitudes += kLanes) {
        const auto [re, im] = LoadAlternating<TFloat4>(&FSpectrum[2 * FKnownMagnitudes]);
        Store(&FRoom->Magnitudes[FKnownMagnitudes],
              xsimd::exp(xsimd::log(re * re + im * im) * (kMagnitudeExponent / 2)));
    }
}

/// Local maxima, each refined by the parabola through it and its neighbours.
std::span<const TPitchEstimator::TPeak> TPitchEstimator::FindPeaks() {
    ComputeMagnitudes(FHighestBin + 1);
    const std::span<const float> magnitudes = FRoom->Magnitudes;
    size_t count = 0;
    for (int bin = FLowestBin; bin < FHighestBin && count < kMostPeaks; ++bin) {
        const float height = magnitudes[bin];
        const float before = magnitudes[bin - 1] - height, after = magnitudes[bin + 1] - height;
        if (before >= 0 || after >= 0) continue;
        const float slope = (after - before) / 2, bend = (after + before) / 2;
        FPeaks[count++] = {float(bin) - slope / (2 * bend), height - slope * slope / (4 * bend)};
    }
    return {FPeaks.data(), count};
}

/// The magnitudes, summed under a comb with teeth at the multiples of `position` and under a bell around it.
float TPitchEstimator::HarmonicScore(float position) {
    const float width = position * kWidthFactor, sharpness = 1 / (width * width);
    const int first = int(position / 4), end = std::min(int(position + width * kWidthsThatMatter) + 1, FSize / 4);
    ComputeMagnitudes(end + kLanes);
    const float* magnitudes = FRoom->Magnitudes.data();

    // Both curves move from one vector of bins to the next by multiplication alone: the comb is a rotating
    // phasor, and the factor between neighbouring values of a bell itself shrinks by a fixed share.
    constexpr float kStride = kLanes;
    const float radiansPerBin = 2 * std::numbers::pi_v<float> / position;
    const auto [turnSine, turnCosine] = xsimd::sincos(TFloat4(kStride * radiansPerBin));
    auto [sine, cosine] = xsimd::sincos(CountingFrom(first) * radiansPerBin);
    const TFloat4 distance = CountingFrom(first) - position;
    const TFloat4 shrink = xsimd::expm1(TFloat4(-2 * kStride * kStride * sharpness));
    TFloat4 bell = xsimd::exp(-distance * distance * sharpness);
    TFloat4 factor = xsimd::exp(-(2 * kStride * distance + kStride * kStride) * sharpness);

    TFloat4 sum(0);
    for (int bin = first; bin < end; bin += kLanes) {
        const TFloat4 term = cosine * bell * Load<TFloat4>(magnitudes + bin);
        sum += bin + kLanes <= end ? term : xsimd::select(CountingFrom(bin) < TFloat4(float(end)), term, TFloat4(0));
        const TFloat4 turned = cosine * turnCosine - sine * turnSine;
        sine = sine * turnCosine + cosine * turnSine;
        cosine = turned;
        bell *= factor;
        factor += factor * shrink;
    }
    return xsimd::hadd(sum);
}
