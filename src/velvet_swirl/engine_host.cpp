#include "velvet_swirl/engine_host.h"

#include "numeric/rounding.h"

namespace {

constexpr double kSecondsPerMinute = 60;
constexpr double kSecondsPerMillisecond = 0.001;
constexpr double kQuartersPerWholeNote = 4;

}  // namespace

TEngineHost::TEngineHost(THostLink link, const TAudioPluginSettings& settings)
    : SampleRate(settings.SampleRate),
      Tempo(settings.Tempo),
      TimeSigDenominator(settings.TimeSigDenominator),
      FLink(link) {}

int TEngineHost::UpdateSongPosition() {
    return FSongPosition = Round(FLink.SongPosition(spMilliseconds) * SampleRate * kSecondsPerMillisecond);
}

void TEngineHost::GetTimeInfo(TTimeRequest request, THostTimeInfo& info) {
    info.SongPosition = FSongPosition;
    if (request.HasAny(trPosition | trClock)) info.PpqPosition = GetHostPpqPos();
    if (request.Has(trClock)) info.SamplesPerClock = SamplesPerBeat();
}

double TEngineHost::GetHostPpqPos() const {
    return FLink.SongPosition(spQuarterNotes) + SliceStart * Tempo / (kSecondsPerMinute * SampleRate);
}

int TEngineHost::SamplesPerBeat() const {
    return Round(SampleRate * kSecondsPerMinute / (Tempo * TimeSigDenominator / kQuartersPerWholeNote));
}
