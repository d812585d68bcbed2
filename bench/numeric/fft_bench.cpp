// Our real FFT against the packaged kissfft, at the sizes that the pitch engine and the scope use. The packaged one
// would serve unless ours is clearly faster.
#include <kissfft/kissfft.hh>

#include <complex>
#include <vector>

#include "numeric/fft.h"
#include "numeric/random.h"
#include "support/timing.h"

namespace {

/// Evenly spread over -1..1.
template <class T>
std::vector<T> Noise(size_t size) {
    constexpr uint32_t kSeed = 12345;
    TRandom random(kSeed);
    std::vector<T> samples(size);
    for (T& sample : samples) sample = T(int32_t(random.Next())) / T(0x1p31);
    return samples;
}

template <class T>
void Compare(const char* type, int order) {
    const size_t size = size_t(1) << order;
    const std::vector<T> samples = Noise<T>(size);

    const TRealFFT<T> ours(order);
    std::vector<T> packed(size), work(ours.WorkSize());
    const double oursSeconds = BestSeconds([&] { ours.Forward(samples.data(), packed.data(), work.data()); });

    // kissfft transforms 2N real values with a complex transform of N.
    const kissfft<T> theirs(size / 2, false);
    std::vector<std::complex<T>> spectrum(size / 2);
    const double theirsSeconds = BestSeconds([&] { theirs.transform_real(samples.data(), spectrum.data()); });

    ReportRatio(fmt::format("real forward transform of {} {}", size, type), oursSeconds / theirsSeconds, "kissfft", 1);
}

}  // namespace

int main() {
    ReportHeading("The FFT");
    for (const int order : {10, 12, 13}) {
        Compare<float>("floats", order);
        Compare<double>("doubles", order);
    }
}
