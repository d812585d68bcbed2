// From frames of the sample to the levels of a spectrum's points.
#include "base/fpu.h"
#include "base/vector_primitives.h"
#include "controls/scope/wav_scope.h"

namespace {

constexpr int kSmallestWindow = 16;
constexpr double kKaiserShape = 16;
/// The gain of a spectrum's power is this over the sample rate.
constexpr double kPowerReference = kDefaultSampleRate / 256.0;
// Stands for -140 dB and keeps the logarithm finite where a point has no power.
constexpr float kPowerFloor = 1e-14f;

/// Peaks may spill up to this many points below the first and twice as many above the last.
constexpr int kSpillRoom = 4;
/// A bin span may end this many bins above the highest.
constexpr int kSpareBins = 2;

/// From 0 to half the sample rate.
constexpr TAxisScale kLinearAxis;

// Makes a peak fall off steeply beside its point: a distance of 0.5 leaves 1/256 of the power,
// about 24 dB less.
float EighthPower(float value) {
    const float square = value * value, fourth = square * square;
    return fourth * fourth;
}

void Hold(float& peak, float power) { peak = std::max(peak, power); }

}  // namespace

void THQWAVScope::AnalyzeSamples(int first, int last, int step, float* out, int count) {
    if (!FBank || count < 1) return;
    ResetFpu();
    ApplyMxcsr();
    // This replaces a map of another size with an evenly spread one, even if the old map followed
    // an axis.
    if (PointCount() != count) BuildBinMap(count, nullptr);
    GetBuffers(FBuffers);

    const int64_t frames = int64_t{last} - first + 1, length = GetFFTLength();
    // With 4096 frames, a length of 1024 and an AnalysisSpan of 8192, the formula gives 10 windows
    // and the limit makes it 8. They are spaced 438.9 frames apart, from -1536 to 1536 around the
    // centre, so the outer transforms end where the range does. A range no longer than the
    // transform gets one window at its centre.
    const int windows = std::clamp(Round(3.0 * frames / length - 2), 1, MostWindows());
    const double spacing =
        windows > 1 ? std::min(double(frames - length) / (windows - 1), double(frames) / windows) : 0;
    FOffsets.resize(windows);
    for (int k = 0; k < windows; ++k) FOffsets[k] = Round64(spacing * k - spacing * (windows - 1) / 2);
    EnsureWindow(std::max<int64_t>(2 * FFFTSize, 2 * frames), std::max(length, step >= 1 ? step : frames));

    TWAVDataView view;
    // The order of the tests matters: measuring needs a sample. When either test holds, the points
    // mean nothing and must not reach PowerToLevels.
    if (!Sample() || MeasurePoints(first + Round64(frames / 2.0), FOffsets, TPointOrder::LowestFirst, FBuffers, view)) {
        ippsZero_32f(out, count);
        return;
    }
    PowerToLevels(FBuffers.Points, windows, 1);
    ippsCopy_32f(FBuffers.Points, out, count);
}

// Changes the bank that all analyses share, so it has to run before the first AnalyzeFrame, which
// takes the window's size from there, and before any worker starts.
void THQWAVScope::EnsureWindow(int64_t windowSize, int64_t topSize) {
    const int size = int(std::clamp<int64_t>(windowSize, kSmallestWindow, GetFFTLength()));
    if (FBank->DualOutput()) {
        FBank->SetWindow(size, TWindowType::BlackmanHarris, 0);
    } else {
        FBank->SetWindow(size, TWindowType::Kaiser, kKaiserShape);
    }
    FBank->SelectTopLevel(int(std::min<int64_t>(topSize, GetFFTLength())));
}

void THQWAVScope::GetBuffers(TBuffers& buffers) const {
    // A spectrum with its frequencies, or two blocks of bins, fit where the frames of a transform do.
    const int needed = std::max(PointCount() + 3 * kSpillRoom, GetFFTLength() + FBank->Level(0).Hop + 2 * kSpillRoom);
    // A multiple of four floats puts each part at a multiple of 16 bytes from the start of the
    // block; 1035 becomes 1036.
    const int size = (needed + 3) / 4 * 4;
    // The extra float makes up for the division rounding down. The pointers below are taken only
    // after this, since resizing may move the block.
    buffers.Block.resize(3 * size + FBank->WorkBufferSize() / sizeof(float) + 1);
    float* const block = buffers.Block.data();
    buffers.Points = block + kSpillRoom;
    buffers.Spectrum = block + size;
    buffers.Scratch = block + 2 * size;
    buffers.BankWork = block + 3 * size;
}

bool THQWAVScope::AnalyzeFrame(int64_t centre, float* spectrum, TBuffers& buffers, TWAVDataView& view) const {
    const TFFTBankFFT& longest = FBank->Level(0);
    const int64_t start = centre - longest.WindowSize() / 2;
    const int64_t first = std::max<int64_t>(start, 0);
    const int64_t last = std::min(start + longest.WindowSize() + longest.Hop, Sample()->Length()) - 1;
    if (first > last) return true;

    float* const input = buffers.Scratch;
    // Frames outside the sample become zeros, which keeps the window centred. With a window of
    // 1024 around frame 100 the start is -412, so 412 zeros come first and frame 0 lands at
    // input[412].
    const int before = int(first - start), filled = int(last + 1 - start);
    if (!Sample()->ReadFrames(view, input + before, first, last, 1, TSampleFormat::Float32)) return true;
    std::fill_n(input, before, 0.0f);
    // Clears what lies past the sample's end and also the rest of the transform when the window is
    // shorter than it.
    std::fill(input + filled, input + longest.Length() + longest.Hop, 0.0f);
    return FBank->Analyze(input, spectrum, buffers.BankWork);
}

// Works in one of two ways. With dual output each window's peaks are held in the points as it
// comes. Otherwise the power of all windows is summed bin by bin, and the bins are averaged into
// points once at the end.
bool THQWAVScope::MeasurePoints(int64_t centre, const TWindowOffsets& offsets, TPointOrder order, TBuffers& buffers,
                                TWAVDataView& view) const {
    const bool holdsPeaks = FBank->DualOutput();
    // Holding keeps the larger value, so old points would show through. The clearing includes the
    // spill room, 4 below and 8 above.
    if (holdsPeaks) ippsZero_32f(buffers.Points - kSpillRoom, PointCount() + 3 * kSpillRoom);

    bool silent = true;
    for (const int64_t offset : offsets) {
        // Until the bins are averaged the points are free to hold a spectrum.
        const bool adds = !holdsPeaks && !silent;
        // The first window that is heard goes straight into the spectrum and later ones into the
        // points, to be added. Silent windows add nothing but still count in the later division,
        // so one silent window of two lowers the summed power by 3 dB.
        if (AnalyzeFrame(centre + offset, adds ? buffers.Points : buffers.Spectrum, buffers, view)) continue;
        if (adds) ippsAdd_32f_I(buffers.Points, buffers.Spectrum, BinCount());
        if (holdsPeaks) HoldPeaks(buffers, order);
        silent = false;
    }
    if (!silent && !holdsPeaks) AverageBins(buffers, order);
    return silent;
}

void THQWAVScope::ApplyTilt(float* spectrum) const {
    if (!FTiltTable.empty()) ippsMul_32f_I(FTiltTable.data(), spectrum, BinCount());
}

void THQWAVScope::AverageBins(TBuffers& buffers, TPointOrder order) const {
    float* const power = buffers.Spectrum;
    ApplyTilt(power);
    // The last span may reach into these bins, and its last bin is read even when the weight is 0.
    std::fill_n(power + BinCount(), kSpareBins, 0.0f);

    for (int point = 0; point < PointCount(); ++point) {
        const ScopeBinSpan& span = FBinMap[order == TPointOrder::HighestFirst ? point : PointCount() - 1 - point];
        float middle = 0;
        // The sum takes no empty range, and neighbouring spans often have no whole bin between
        // them.
        if (span.MiddleCount > 0) ippsSum_32f(power + span.FirstBin + 1, span.MiddleCount, &middle, TVecHint::Fast);
        buffers.Points[point] = power[span.FirstBin] * span.FirstWeight + middle * span.MiddleWeight +
                                power[span.LastBin] * span.LastWeight;
    }
}

void THQWAVScope::HoldPeaks(TBuffers& buffers, TPointOrder order) const {
    const int bins = BinCount(), highest = PointCount() + kSpillRoom;
    float* const power = buffers.Spectrum;
    // With dual output the bank writes the frequencies right after the power, one for each bin.
    // They are turned into positions in place.
    float* const positions = power + bins;
    ApplyTilt(power);

    const TAxisScale& axis = FAxis ? *FAxis : kLinearAxis;
    AxisValuesToPositions(axis, positions, buffers.Scratch, buffers.Scratch + bins, bins, axis.High / (bins - 1),
                          PointCount() - 1);
    if (order == TPointOrder::HighestFirst) ippsSubCRev_32f_I(float(PointCount() - 2), positions, bins);
    ippsAddC_32f_I(kSpillRoom, positions, bins);
    // The limits keep every write inside the points and their spill room. A position below 1
    // touches only peaks[1] to peaks[3], just before the first point, and one at the upper limit
    // starts just after the last, so neither shows.
    ippsThreshold_LT_32f_I(positions, bins, 0);
    ippsThreshold_GT_32f_I(positions, bins, float(highest));

    float* const peaks = buffers.Points - kSpillRoom;
    for (int bin = 1; bin < bins; ++bin) {
        const int below = std::clamp(Trunc(positions[bin]), 1, highest);
        const float fraction = positions[bin] - below;
        // The middle of the three points takes the full power and its neighbours take less by
        // distance. A fraction of 0.25 gives the lower one 0.1 of the power and the upper one
        // almost nothing.
        Hold(peaks[below], power[bin] * EighthPower(1 - fraction));
        Hold(peaks[below + 1], power[bin]);
        Hold(peaks[below + 2], power[bin] * EighthPower(fraction));
    }
}

void THQWAVScope::PowerToLevels(float* points, int windowCount, float topLevel) const {
    const int count = PointCount();
    // Dividing by the number of windows turns their summed power into a mean. A sample is needed
    // here for its rate.
    ippsMulC_32f_I(float(VerticalGain * kPowerReference / (windowCount * Sample()->SampleRate())), points, count);
    ippsThreshold_LT_32f_I(points, count, kPowerFloor);
    ippsLog10_32f_A11(points, points, count);
    // With a range of 96 and a top level of 200, -48 dB becomes -100 and then, with the top level
    // added, 100. The results may lie below 0 or above the top level; limiting them is left to the
    // caller.
    ippsMulC_32f_I(topLevel * 10 / DecibelRange, points, count);
    ippsAddC_32f_I(topLevel, points, count);
}
