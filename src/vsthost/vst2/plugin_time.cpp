// The answer to a plug-in that asks where the song is. Audio thread.
#include "platform/ui/clock.h"
#include "vsthost/vst_plugin.h"

namespace {

// Requests outside this set are masked off, so that the flags do not promise a field that stays
// unfilled.
constexpr std::int32_t kAnswerableFields = kVstNanosValid | kVstPpqPosValid | kVstTempoValid | kVstBarsValid |
                                           kVstCyclePosValid | kVstTimeSigValid | kVstClockValid;
constexpr double kNanosecondsPerMillisecond = 1e6;
constexpr double kQuartersPerWhole = 4;

TTimeRequest RequestFor(std::int32_t fields) {
    return TTimeRequest()
        .With(trPosition, fields & (kVstPpqPosValid | kVstBarsValid | kVstCyclePosValid))
        .With(trClock, fields & kVstClockValid)
        .With(trCycle, fields & kVstCyclePosValid);
}

// In 7/8 a bar has 3.5 quarters: position 10 lies 2.86 bars in, which is cut to 2 and gives 7. A
// signature without positive parts gives 0.
double BarStart(double ppqPosition, int numerator, int denominator) {
    if (numerator <= 0 || denominator <= 0) return 0;
    const double barLength = kQuartersPerWhole * numerator / denominator;
    // Narrowed, so that a position a hair short of a bar line counts as on it.
    return Trunc(static_cast<float>(ppqPosition / barLength)) * barLength;
}

// With a period of 300, position 1000 is 100 past a clock and gives 200. Position 900 lies on one
// and gives the full 300, but position 0 gives 0.
std::int32_t SamplesToNextClock(std::uint32_t position, std::uint32_t period) {
    return position == 0 || period == 0 ? 0 : static_cast<std::int32_t>(period - position % period);
}

}  // namespace

void TVSTPlugin::UpdateTimeInfo(std::int32_t wanted) {
    const std::int32_t fields = wanted & kAnswerableFields & (GetOption(poCyclePositions) ? ~0 : ~kVstCyclePosValid);
    // Read once, so that the sample position and the clock distance in one answer agree.
    const int position = FSongPosition;
    const int numerator = FTimeSigNumerator;
    const int denominator = FTimeSigDenominator;

    VstTimeInfo time{.samplePos = static_cast<double>(position),
                     .sampleRate = static_cast<double>(FSampleRate),
                     .flags = fields | kVstAutomationWriting | kVstAutomationReading};
    if (FPlaying) time.flags |= kVstTransportPlaying | kVstTransportCycleActive;
    // Taken on its own line, because the short circuit below would otherwise leave the jump
    // standing and report it again next time.
    const bool hasJumped = FSongJumped.exchange(false);
    if (FTransportChanged.exchange(false) || hasJumped) time.flags |= kVstTransportChanged;

    THostTimeInfo song;
    // The host is asked only when a wanted field depends on it.
    if (const TTimeRequest request = RequestFor(fields); !request.IsEmpty()) Host().GetTimeInfo(request, song);

    if (fields & kVstNanosValid) time.nanoSeconds = (MillisecondClock() - FActivationTime) * kNanosecondsPerMillisecond;
    if (fields & kVstPpqPosValid) time.ppqPos = song.PpqPosition;
    if (fields & kVstTempoValid) time.tempo = FTempo;
    if (fields & kVstBarsValid) time.barStartPos = BarStart(song.PpqPosition, numerator, denominator);
    if (fields & kVstCyclePosValid) {
        time.cycleStartPos = song.CycleStart;
        time.cycleEndPos = song.CycleEnd;
    }
    if (fields & kVstTimeSigValid) {
        time.timeSigNumerator = numerator;
        time.timeSigDenominator = denominator;
    }
    if (fields & kVstClockValid) time.samplesToNextClock = SamplesToNextClock(position, song.SamplesPerClock);
    FTimeInfo = time;
}
