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
      FVoicedRing(kLongestLatency),
      FUnvoicedRing(kLongestLatency),
      FDryRing(kLongestLatency),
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
    for (TLatencyRing* ring : {&FVoicedRing, &FUnvoicedRing, &FDryRing}) ring->SetLength(LatencyOf(window));
}

void TPSOLAShifter::Shift(TRun frames, bool mono) {
    if (FRequestedWindow != 0) TakeUpWindow();
    std::array<TStereo, kLongestRun> unvoicedFrames;
    std::array<float, kLongestRun> analysedSamples;
    const TRun unvoiced(unvoicedFrames.data(), frames.size());
    const std::span analysed(analysedSamples.data(), frames.size());

    SplitVoicing(frames, unvoiced, analysed, mono);
    FVoicedRing.Process(frames);
    FUnvoicedRing.Process(unvoiced);
    Resynthesise(frames, analysed);
    for (size_t i = 0; i < frames.size(); ++i) frames[i] += unvoiced[i];
}

/// `voiced` arrives holding the whole signal. `analysed` receives the voiced part of the channel that is followed.
void TPSOLAShifter::SplitVoicing(TRun voiced, TRun unvoiced, std::span<float> analysed, bool mono) {
    const TStereo weights = WeightsOf(mono ? AnalyseLeft : FChannel.load());
    TVoicingDetector detector = FVoicing;  // A local copy can stay in registers.
    for (size_t i = 0; i < voiced.size(); ++i) {
        const TStereo frame = voiced[i], weighted = frame * weights;
        const float sample = weighted[kLeft] + weighted[kRight], share = detector.Process(sample);
        voiced[i] = share * frame;
        unvoiced[i] = (1 - share) * frame;
        analysed[i] = share * sample;
    }
    FVoicing = detector;
}

/// Goes from one mark or grain to the next. A mark takes the pitch as of its own frame, so the tracker hears the
/// first frame of each stretch ahead of the rest.
void TPSOLAShifter::Resynthesise(TRun voiced, std::span<const float> analysed) {
    while (!voiced.empty()) {
        FTracker.Process(analysed.first(1));
        if (FNextMark.IsDue()) PlaceMark();
        if (FNextGrain.IsDue()) StartGrain();

        const size_t count = FNextMark.Limit(FNextGrain.Limit(voiced.size()));
        FTracker.Process(analysed.subspan(1, count - 1));
        FGrains.Process(voiced.first(count));
        FNextMark.Pass(count);
        FNextGrain.Pass(count);
        voiced = voiced.subspan(count);
        analysed = analysed.subspan(count);
    }
}

void TPSOLAShifter::PlaceMark() {
    FMark = FGrains.PlaceBehind(FPeriod);
    FPeriod = int(FRate / FTracker.Frequency());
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
    for (TLatencyRing* ring : {&FVoicedRing, &FUnvoicedRing, &FDryRing}) ring->Reset();
    FGrains.Reset();
}
