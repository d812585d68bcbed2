#include "engines/pitch/psola_shifter.h"

namespace {

// In samples at the reference rate.
constexpr float kInitialWindow = 2048, kSourceLength = 4000;

/// The audio waits a little longer than a window, so that its pitch is known when it arrives.
constexpr int LatencyOf(int window) { return int(float(window) * 1.2f); }
constexpr int kLongestLatency = LatencyOf(TPitchTracker::kWindowCapacity);

/// How much each side counts in the analysis.
TStereo WeightsOf(PSOLAAnalysisChannel channel) {
    switch (channel) {
        case AnalyseLeft: return TStereo{1, 0};
        case AnalyseRight: return TStereo{0, 1};
        default: return BothSides(0.5f);
    }
}

}  // namespace

TPSOLAShifter::TPSOLAShifter(float rate)
    : FRate(rate),
      FVoicing(rate),
      FTracker(rate),
      FHeard(kLongestLatency),
      FGrains(int(rate * kSourceLength / kReferenceRate)) {
    RequestWindow(kInitialWindow, TPitchTracker::kWindowCapacity);
}

void TPSOLAShifter::SetAnalysisWindow(float samples) { RequestWindow(samples, TPitchTracker::kWindowCapacity - 1); }

void TPSOLAShifter::RequestWindow(float referenceSamples, int longest) {
    const int window =
        std::clamp(Trunc(referenceSamples * FRate / kReferenceRate), TPitchTracker::kShortestWindow, longest);
    FLatency = LatencyOf(window);
    FRequestedWindow = window;
}

void TPSOLAShifter::TakeUpWindow() {
    const int window = FRequestedWindow.exchange(0);
    FTracker.SetWindow(window);
    FHeard.SetLength(LatencyOf(window));
}

size_t TPSOLAShifter::BeginRun(size_t frames) {
    if (FRequestedWindow != 0) TakeUpWindow();
    return FTracker.Limit(FHeard.Limit(frames));
}

/// Rebuilds the voiced part of what was heard a latency ago, and adds the unvoiced part as it was.
void TPSOLAShifter::Play(TRun shifted) {
    std::array<TStereo, kLongestRun> room;
    const TConstRun heard = FHeard.Input({room.data(), shifted.size()});
    const std::span<const float> shares = FHeard.Shares(shifted.size());
    for (size_t i = 0; i < shifted.size(); ++i) shifted[i] = shares[i] * heard[i];
    Resynthesise(shifted);
    for (size_t i = 0; i < shifted.size(); ++i) shifted[i] += (1 - shares[i]) * heard[i];
}

/// Finds the voiced share of each frame, and tracks the voiced part of the channel that is followed.
void TPSOLAShifter::Hear(TConstRun input, bool isDry, bool mono) {
    const TStereo weights = WeightsOf(mono ? AnalyseLeft : FChannel.load());
    const std::span<float> shares = FHeard.Shares(input.size());
    std::array<float, kLongestRun> analysed;
    TVoicingDetector detector = FVoicing;  // A local copy can stay in registers.
    for (size_t i = 0; i < input.size(); ++i) {
        const TStereo weighted = input[i] * weights;
        const float sample = weighted[kLeft] + weighted[kRight], share = detector.Process(sample);
        shares[i] = share;
        analysed[i] = share * sample;
    }
    FVoicing = detector;
    FHeard.Record(input, isDry);
    FTracker.Hear({analysed.data(), input.size()});
}

void TPSOLAShifter::AlignDry(TRun frames) { FHeard.AlignDry(frames); }

/// Goes from one mark or grain to the next.
void TPSOLAShifter::Resynthesise(TRun voiced) {
    for (size_t done = 0, count; done < voiced.size(); done += count) {
        if (FNextMark.IsDue()) PlaceMark(FTracker.Frequency(done + 1));
        if (FNextGrain.IsDue()) StartGrain();

        count = FNextMark.Limit(FNextGrain.Limit(voiced.size() - done));
        FGrains.Process(voiced.subspan(done, count));
        FNextMark.Pass(count);
        FNextGrain.Pass(count);
    }
}

void TPSOLAShifter::PlaceMark(float frequency) {
    FMark = FGrains.PlaceBehind(FPeriod);
    FPeriod = int(FRate / frequency);
    FNextMark.Restart(FPeriod);
}

void TPSOLAShifter::StartGrain() {
    FNextGrain.Restart(int(GrainInterval()));
    const float step = FFormantRatio;
    FGrains.Start(FMark, step, int(float(2 * FPeriod) / step));
}

float TPSOLAShifter::GrainInterval() const {
    switch (FGrainMode) {
        case GrainAbsoluteC4: return FRate / (FPitchRatio * 130.813f);
        case GrainAbsoluteC5: return FRate / (FPitchRatio * 261.626f);
        case GrainAbsoluteC6: return FRate / (FPitchRatio * 523.252f);
        default: return float(FPeriod) / FPitchRatio;
    }
}

void TPSOLAShifter::Reset() {
    FHeard.Reset();
    FGrains.Reset();
}
