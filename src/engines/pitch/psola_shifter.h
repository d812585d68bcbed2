#pragma once

#include <atomic>

#include "engines/pitch/grain_player.h"
#include "engines/pitch/latency_line.h"
#include "engines/pitch/pitch_tracker.h"
#include "engines/pitch/signal_path.h"
#include "engines/pitch/voicing_detector.h"

/// Pitch-synchronous overlap-add. The voiced part of the signal is rebuilt from grains two periods long: how often
/// they start sets the pitch, how fast they play moves the formants. The unvoiced part is only delayed.
/// The setters are for any thread.
class TPSOLAShifter final : public ILaggingShifter {
public:
    explicit TPSOLAShifter(float rate);

    void SetPitch(float semitones) { FPitchRatio = RatioOfSemitones(semitones); }
    void SetFormant(float semitones) { FFormantRatio = RatioOfSemitones(semitones); }
    void SetAnalysisChannel(PSOLAAnalysisChannel channel) { FChannel = channel; }
    void SetGrainMode(PSOLAGrainMode mode) { FGrainMode = mode; }
    /// In samples at 44.1 kHz. The latency changes at once; the next run drops the audio that was waiting.
    void SetAnalysisWindow(float samples);

    int Latency() const override { return FLatency; }
    size_t BeginRun(size_t frames) override;
    void Play(TRun shifted) override;
    void Hear(TConstRun input, bool isDry, bool mono) override;
    void AlignDry(TRun frames) override;
    void Reset();

private:
    static constexpr int kInitialPeriod = 500, kFramesToFirstGrain = 600;

    void RequestWindow(float referenceSamples, int longest);
    void TakeUpWindow();
    void Resynthesise(TRun voiced);
    void PlaceMark(float frequency);
    void StartGrain();
    float GrainInterval() const;

    const float FRate;
    std::atomic<float> FPitchRatio = 1, FFormantRatio = 1;
    std::atomic<PSOLAAnalysisChannel> FChannel = AnalyseLeft;
    std::atomic<PSOLAGrainMode> FGrainMode = GrainRelative;
    std::atomic<int> FLatency = 0;
    std::atomic<int> FRequestedWindow = 0;  ///< 0 once the audio thread has taken it up

    TVoicingDetector FVoicing;
    TPitchTracker FTracker;
    TLatencyLine FHeard;
    TGrainPlayer FGrains;
    int FPeriod = kInitialPeriod;  ///< samples
    float FMark = 0;               ///< where in the player's ring the latest whole period begins
    TCountdown FNextMark{kInitialPeriod}, FNextGrain{kFramesToFirstGrain};
};
