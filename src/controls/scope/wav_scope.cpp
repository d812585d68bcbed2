// Setting the scope up: its transforms, and the map from their bins to points.
#include "controls/scope/wav_scope.h"

#include "base/vector_primitives.h"
#include "dsp/interpolation_quality.h"

namespace {

constexpr int kSmallestFFTSize = 8, kLargestFFTSize = 65536;
constexpr int kLargestImageFFTSize = 2048;
/// The tilt leaves this frequency, in hertz, as it is.
constexpr double kTiltPivot = kDefaultSampleRate / 32.0;

double EvenPosition(int index, int count) { return count > 1 ? double(index) / (count - 1) : 0; }

/// Bin k reaches from k to k + 1.
ScopeBinSpan SpanBetween(double lowerEdge, double upperEdge) {
    // The edges must lie at least one bin apart, as BuildBinMap ensures, so that the last bin
    // comes after the first. From 2.25 to 4.5, bin 2 has a share of 0.75, bin 3 its whole width
    // and bin 4 a share of 0.5. Divided by the 2.25 bins in all, the weights are 0.333, 0.444 and
    // 0.222.
    const int first = Trunc(lowerEdge), last = Trunc(upperEdge), middleCount = std::max(last - first - 1, 0);
    const double firstShare = 1 - (lowerEdge - first), lastShare = upperEdge - last;
    const double weight = 1 / (firstShare + lastShare + middleCount);
    return {.FirstBin = first,
            .LastBin = last,
            .MiddleCount = middleCount,
            .FirstWeight = float(firstShare * weight),
            .LastWeight = float(lastShare * weight),
            .MiddleWeight = float(weight),
            .UpperEdge = float(upperEdge)};
}

}  // namespace

THQWAVScope::THQWAVScope(TComponent* owner) : TCustomWAVScope(owner) {
    FResampler.SetQuality(InterpolationPoints());
    FResampler.RunPastEnd = true;
}

void THQWAVScope::SetOptions(TScopeOptions options) {
    FOptions = options;
    if (!options.Has(scopeThreaded)) {
        FWorkers.ReleaseThreadBank();
    } else if (FWorkers.SlotCount() == 0) {
        // Reached only while no slots are held, so setting the options again does not acquire the
        // bank twice.
        FWorkers.AcquireThreadBank(0, 0, Bind<&THQWAVScope::RunColumnWorker>(this));
    }
}

void THQWAVScope::Resize() {
    TCustomWAVScope::Resize();
    const bool showsSpectrum = DisplayMode == TScopeDisplayMode::Spectrum;
    SetFFTSize(showsSpectrum ? std::min(kLargestImageFFTSize, (Height() + 1) * 3 / 2) : 0, 0);
}

void THQWAVScope::SetFFTSize(int size, int hop) {
    if (hop == 0) hop = size;
    if (size != FFFTSize || hop != FHop) {
        FFFTSize = size == 0 ? 0 : std::clamp(size, kSmallestFFTSize, kLargestFFTSize);
        FHop = hop;
        // The spans count in bins of the old transforms. With the map empty, the next analysis or
        // image builds an evenly spread one, so a caller with an axis has to set its curve again
        // first.
        FBinMap.clear();
        ReleaseBuffers(FBuffers);
        FBank = size == 0 ? nullptr : std::make_unique<TFFTBank>();
        // A size of 300 asks for 600 points, which rounds up to order 10, or 1024 points.
        const int order = CeilLog2(2 * FFFTSize), shortestOrder = CeilLog2(2 * std::clamp(hop, 0, kLargestFFTSize));
        if (FBank && !FBank->Setup(order, shortestOrder, TFFTPrecision::Single, TVecHint::Fast, TFFTScaling::None))
            FBank.reset();
    }
    if (!FBank) return;
    // Done even when the sizes stay the same, so that a change of DualOutput gets through. The
    // windows go because EnsureWindow picks their type by that mode.
    FBank->FreeWindows();
    FBank->SetDualOutput(DualOutput);
}

void THQWAVScope::SetWeightingCurve(int count, const TAxisScale* axis) {
    FAxis = axis;
    if (!axis) return BuildBinMap(count, nullptr);
    std::vector<double> positions;
    positions.reserve(count);
    for (int i = 0; i < count; ++i)
        positions.push_back(AxisPositionToValue(*axis, EvenPosition(i, count)) / axis->High);
    BuildBinMap(count, positions.data());
}

void THQWAVScope::BuildBinMap(int count, const double* positions) {
    FTiltTable.clear();
    FBinMap.assign(FBank ? std::max(count, 0) : 0, {});
    if (!FBank) return;

    FBank->ResetBinCounts();
    const int topBin = BinCount() - 1;
    double lowerEdge = 0;
    for (int i = 0; i < count; ++i) {
        const double bin = (positions ? positions[i] : EvenPosition(i, count)) * topBin;
        // A negative or NaN position counts as bin 0. The upper limit lets a span end no further
        // than BinCount() + 1, within the spare bins that AverageBins clears. With a top bin of 4
        // and positions 0, 0.5 and 1, the edges are 0, 1, 3 and 5, so the spans adjoin.
        const double upperEdge = (bin > 0 ? std::min(bin, topBin + 1.0) : 0) + 1;
        // Where points lie closer than bins, each still takes one bin's width.
        lowerEdge = std::min(lowerEdge, upperEdge - 1);
        const ScopeBinSpan& span = FBinMap[count - 1 - i] = SpanBetween(lowerEdge, upperEdge);
        FBank->LimitBins(span.FirstBin, float(upperEdge - lowerEdge));
        lowerEdge = upperEdge;
    }
    if (TiltEnabled && Sample()) BuildTiltTable();
}

void THQWAVScope::BuildTiltTable() {
    const auto step = float(Sample()->SampleRate() / GetFFTLength() / kTiltPivot);
    FTiltTable.resize(BinCount());
    // Bin k gets (k + 1) * step, about its frequency divided by the pivot. Power therefore doubles
    // with each octave, which is 3 dB, and bin 0 keeps a weight above 0.
    ippsVectorSlope_32f(FTiltTable.data(), BinCount(), step, step);
}
