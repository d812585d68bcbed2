/*
 * Keeps the song's clock and answers the plug-in's requests. These reach Dispatch with two
 * integers, cast back to pointers where a request needs them; hints and exceptions go on to
 * callbacks that may be unset, and an unknown request gets 0.
 */
#include "host/plug_host.h"

#include <algorithm>

namespace {
constexpr double kSecondsPerMinute = 60;
}

void TSongClock::Advance(double seconds) {
    if (!Playing) return;
    // At a tempo of 120, half a second adds one quarter note and 500 milliseconds.
    QuarterNotes += seconds * Tempo / kSecondsPerMinute;
    Milliseconds += seconds * 1000;
}

void TSongClock::Locate(double quarterNotes) {
    QuarterNotes = quarterNotes;
    Milliseconds = quarterNotes / Tempo * kSecondsPerMinute * 1000;
}

std::intptr_t TPlugHost::Dispatch(TPlugTag tag, THostRequest id, std::intptr_t index, std::intptr_t value) noexcept {
    switch (id) {
        case THostRequest::MainWindow: return AsArgument(MainWindow);
        case THostRequest::ShowText: ShowHint(tag, reinterpret_cast<const char*>(value)); break;
        // A negative latency becomes 0, since the offline renderer turns it into an unsigned count
        // of samples.
        case THostRequest::LatencyChanged: FLatency = std::max(0, int(value)); break;
        case THostRequest::SongPosition:
            *reinterpret_cast<double*>(value) = index == spMilliseconds ? Song.Milliseconds : Song.QuarterNotes;
            break;
        case THostRequest::ReportException:
            if (OnException) OnException(reinterpret_cast<wchar_t*>(index), reinterpret_cast<wchar_t*>(value));
            break;
        default: break;
    }
    return 0;
}

void TPlugHost::ShowHint(TPlugTag, const char* text) noexcept {
    if (OnHint && text) OnHint(text);
}
