#include "engines/pitch/soft_clipper.h"

#include "numeric/simd.h"

namespace {

/// The table covers tanh from -kReach to kReach.
constexpr float kReach = 5;
/// One more than half the table, which makes quiet signals 0.2 % louder. It is part of the sound.
constexpr float kStepsPerReach = 501;

}  // namespace

TSoftClipper::TSoftClipper() {
    for (int i = 0; i <= kSteps; ++i) FCurve[i] = std::tanh(float(i) * (2 * kReach / kSteps) - kReach);
}

void TSoftClipper::Process(TRun frames) const {
    const float ceiling = FCeiling, scale = kStepsPerReach / (ceiling * kReach);
    const float* curve = FCurve.data();
    const auto clip = [=](TFloat4 x) {
        const TFloat4 place = Clamped(x * scale + kSteps / 2.0f, 0, kSteps - 1);
        const TInt4 step = xsimd::to_int(place);
        const TFloat4 first = LoadPairs(curve + Lane<0>(step), curve + Lane<1>(step));
        const TFloat4 second = LoadPairs(curve + Lane<2>(step), curve + Lane<3>(step));
        const auto [below, above] = Unzipped(first, second);
        return (below + (place - xsimd::to_float(step)) * (above - below)) * ceiling;
    };

    float* samples = reinterpret_cast<float*>(frames.data());
    float* const end = samples + 2 * frames.size();
    for (; end - samples >= 4; samples += 4) Store(samples, clip(Load<TFloat4>(samples)));
    if (samples != end) StorePair(samples, clip(LoadPair(samples)));
}
