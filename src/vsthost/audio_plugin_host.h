// The owner's side of a hosted plug-in, whatever its format.
#pragma once

#include <cstdint>
#include <string>

#include "abi/flags.h"
#include "base/display_metrics.h"
#include "platform/core/stream.h"

enum TTimeRequestFlag : std::uint8_t { trPosition = 1, trClock = 2, trCycle = 8 };
FLAG_SET(TTimeRequest, TTimeRequestFlag);

struct THostTimeInfo {
    double SongPosition = 0;  ///< samples
    double PpqPosition = 0;   ///< quarter notes from the start of the song
    int SamplesPerClock = 0;
    double CycleStart = 0;  ///< quarter notes
    double CycleEnd = 0;
};

/// What the owner should read anew.
enum TPluginChangeFlag : std::uint8_t { pcPrograms = 1, pcParameters = 2, pcDisplay = 4 };
FLAG_SET(TPluginChanges, TPluginChangeFlag);

enum TEditorChange { ecResized = 0, ecRefreshed = 1 };

struct TLogStyle {
    bool Verbose = true;
    int Indent = 0;  ///< +1 opens a section, -1 closes it
    bool Important = false;

    bool operator==(const TLogStyle&) const = default;
};

/// What one of our own plug-ins may hand to its host: this head, followed by its entries.
struct TVendorRecord {
    std::int32_t Values[4];
    std::int32_t Count;
};

struct TVendorEntry {
    std::int32_t First[4];
    std::int16_t Middle[2];
    std::int32_t Last[3];
};
static_assert(sizeof(TVendorRecord) == 20 && sizeof(TVendorEntry) == 32);

/// How a hosted plug-in reaches its owner, who overrides what it cares for. A call comes on the thread that the plug-in
/// made it on: `GetTimeInfo`, `Automate` and the MIDI outputs may come on the audio thread.
class TAudioPluginHostIf : public TObject {
public:
    /// The user changed a parameter in the plug-in.
    virtual void Automate(int /*index*/, float /*value*/) {}
    virtual bool CanAutomate(int /*index*/) { return true; }
    virtual void Changed(TPluginChanges /*kind*/, bool /*isModified*/) {}
    virtual void LatencyChanged() {}
    virtual void IOChanged() {}

    virtual void GetTimeInfo(TTimeRequest /*request*/, THostTimeInfo& info) { info = {}; }
    /// The status is the message's low byte. A port of -1 is the plug-in's own.
    virtual void MidiOut(std::uint32_t /*message*/, bool /*isImmediate*/, int /*port*/) {}
    virtual void SysExOut(int /*index*/, TByteSpan /*data*/) {}
    /// A copy that lasts for the call, with room for one more entry.
    virtual void VendorCommand(TVendorRecord* /*record*/) {}
    /// Brackets deliveries that the owner may want to keep apart from its audio thread.
    virtual void Lock(bool /*entering*/) {}

    virtual void Hint(const std::wstring& /*text*/, int /*flags*/) {}
    virtual void Log(const std::wstring& /*text*/, TLogStyle /*style*/) {}
    /// The text is "caption|message"; the flags and the answer are those of a message box.
    virtual int ShowMessage(const std::wstring& /*text*/, unsigned /*flags*/) { return 0; }

    virtual void EditorChanged(TEditorChange /*change*/) {}
    virtual void Idle() {}
    virtual bool CanSizeWindow() { return false; }
    /// The editor wants this size, in the plug-in's own pixels. Answers whether it may have it.
    virtual bool SizeWindow(int /*width*/, int /*height*/) { return false; }
    virtual const TDispMetrics& GetDispMetrics() { return DefaultMetrics(); }
};

/// The base for owners that show the plug-in's editor.
class TBaseAudioPluginHost : public TAudioPluginHostIf {
public:
    bool CanSizeWindow() override { return true; }
};

/// Stands in when a plug-in has no owner.
class TDummyHost final : public TBaseAudioPluginHost {};
