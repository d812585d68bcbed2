#pragma once

#include <atomic>

#include "plugin/host_link.h"
#include "vsthost/audio_plugin_host.h"
#include "vsthost/audio_plugin_info.h"

/// Tells the engine where the song is. It shows nothing of the engine's log and messages.
///
/// The UI thread sets the fields; `GetTimeInfo` reads them on the audio thread.
class TEngineHost final : public TAudioPluginHostIf {
public:
    TEngineHost(THostLink link, const TAudioPluginSettings& settings);

    std::atomic<int> SampleRate;  ///< Hz
    std::atomic<double> Tempo;    ///< quarter notes a minute
    std::atomic<int> TimeSigDenominator;
    /// How far into the host's block the engine's next one starts. Audio thread only.
    int SliceStart = 0;

    /// Asks the host where the song is, in samples.
    int GetSongPosition() const;
    /// Where the song was when the host last said it had jumped, in samples.
    std::atomic<int> SongPosition = 0;

    void GetTimeInfo(TTimeRequest request, THostTimeInfo& info) override;

private:
    double GetHostPpqPos() const;
    /// The beat is the note value of the time signature's denominator.
    int SamplesPerBeat() const;

    THostLink FLink;
};
