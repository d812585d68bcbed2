/*
 * Answers the engine's questions about time from the host's song position and the stored sample
 * rate, tempo and time signature. GetTimeInfo always hands back the stored SongPosition, and works
 * out the rest only when the request asks for it.
 */
#include "velvet_swirl/engine_host.h"

#include "numeric/rounding.h"

namespace {

constexpr double kSecondsPerMinute = 60;
// Both narrowed as the workstation narrows them, so that a position or a clock agrees with its own to the sample.
constexpr float kSecondsPerMillisecond = 0.001f;
constexpr double kQuartersPerWholeNote = 4;

}  // namespace

TEngineHost::TEngineHost(THostLink link, const TAudioPluginSettings& settings)
    : SampleRate(settings.SampleRate),
      Tempo(settings.Tempo),
      TimeSigDenominator(settings.TimeSigDenominator),
      FLink(link) {}

int TEngineHost::GetSongPosition() const {
    return Round(FLink.SongPosition(spMilliseconds) * SampleRate * kSecondsPerMillisecond);
}

void TEngineHost::GetTimeInfo(TTimeRequest request, THostTimeInfo& info) {
    info.SongPosition = SongPosition;
    if (request.HasAny(trPosition | trClock)) info.PpqPosition = GetHostPpqPos();
    if (request.Has(trClock)) info.SamplesPerClock = SamplesPerBeat();
}

double TEngineHost::GetHostPpqPos() const {
    // Moves the host's position on to the current slice: 12000 samples at 120 and 48000 Hz add 0.5
    // quarter notes.
    return FLink.SongPosition(spQuarterNotes) + SliceStart * Tempo / (kSecondsPerMinute * SampleRate);
}

int TEngineHost::SamplesPerBeat() const {
    const float samplesPerMinute = float(SampleRate * kSecondsPerMinute);
    // With a denominator of 8, a tempo of 120 gives 240 beats a minute, so 12000 samples each at
    // 48000 Hz.
    const float beatsPerMinute = float(Tempo * TimeSigDenominator / kQuartersPerWholeNote);
    return Round(samplesPerMinute / beatsPerMinute);
}
