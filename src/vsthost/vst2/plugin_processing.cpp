// Driving a hosted plug-in: sound, notes, timing, parameters and programs.
#include <algorithm>

#include "platform/ui/clock.h"
#include "vsthost/helpers/failure.h"
#include "vsthost/helpers/plugin_text.h"
#include "vsthost/vst_plugin.h"

namespace {

/// Not of the standard. value: the samples in a sixteenth note; opt: beats per minute.
constexpr std::int32_t kSetTempoOpcode = 0x10000;

}  // namespace

// Sound and notes

bool TVSTPlugin::Process(TChannels inputs, TChannels outputs, int frames) {
    // Without an effect nothing is rendered and queued events stay in the queue.
    if (!FEffect) return false;
    // Events go out before the sound call, because their time offsets count within the block that
    // follows.
    DeliverEvents();
    const bool isReplacing = Capabilities().Has(capReplacing);
    const auto entry = isReplacing ? FEffect->processReplacing : FEffect->process;
    const auto render = [&](TChannels in, TChannels out, int slice) {
        // The older entry adds its sound to what the buffers hold, so they must start silent. The
        // replacing entry overwrites them. The clamp keeps a negative or excessive output count
        // within the channels that were passed.
        if (!isReplacing) {
            // As many as it declares now: it may have told of more in the slice before.
            const auto declared = std::clamp<std::ptrdiff_t>(FEffect->numOutputs, 0, std::ssize(out));
            for (float* channel : out.first(declared)) std::fill_n(channel, slice, 0.0f);
        }
        entry(FEffect.Get(), in.data(), out.data(), slice);
    };
    // A null entry skips rendering and gives false, yet control still reaches the freeing of the
    // events below.
    const bool rendered =
        entry && FSpareChannels.Render(inputs, outputs, FEffect->numInputs, FEffect->numOutputs, frames, render);
    // Only now, since the plug-in may read the events it was handed until its sound call has
    // returned.
    FEvents.FreeEventBuffers();
    return rendered;
}

// Passes the caller's channel arrays on as they are, without the spare channels that Process puts
// in for missing ones. A plug-in that lacks the flag or the replacing entry renders nothing here,
// but still gets its events.
void TVSTPlugin::ProcessDirect(float*** inputs, float*** outputs, int frames) {
    if (!FEffect) return;
    DeliverEvents();
    if (FEffect.HasFlag(kEffectCanProcessDirect) && FEffect->processReplacing) {
        FEffect->processReplacing(FEffect.Get(), *inputs, *outputs, frames);
    }
    FEvents.FreeEventBuffers();
}

void TVSTPlugin::DeliverEvents() {
    if (VstEvents* events = FEvents.FlushEvents(FTakesMidi)) FEffect.Send(effProcessEvents, 0, 0, events);
}

void TVSTPlugin::SendMidi(std::uint32_t message, int deltaFrames) {
    if (FTakesMidi) FEvents.Add(MakeMidiEvent(message, deltaFrames));
}

void TVSTPlugin::NoteOn(float pitch, int velocity, int channel, bool realtime, int deltaFrames) {
    if (FTakesMidi) FEvents.Add(MakeNoteEvent(kNoteOnStatus, pitch, velocity, channel, realtime, deltaFrames));
}

void TVSTPlugin::NoteOff(float pitch, int velocity, int channel, bool realtime, int deltaFrames) {
    if (FTakesMidi) FEvents.Add(MakeNoteEvent(kNoteOffStatus, pitch, velocity, channel, realtime, deltaFrames));
}

// Activation and timing

void TVSTPlugin::SetActive(bool active) {
    const bool isChange = active != FActive;
    FActive = active;
    // Restarts on each activation, even a repeated one. UpdateTimeInfo counts its nanoseconds from
    // here.
    if (active) FActivationTime = MillisecondClock();
    // The wish is kept in FActive even when the plug-in is not open and cannot be told yet.
    if (!FOpened) return;
    const auto failure = FailureOf([&] {
        // Sent only on a real change, whereas the latency is checked at each activation.
        // Exceptions from either are logged and go no further.
        if (isChange) FEffect.Send(effMainsChanged, 0, active);
        if (active) CheckLatency(true);
    });
    if (failure) Log(L"EXCEPTION in TVSTPlugin.SetActive: " + *failure, {.Verbose = false});
}

// Switches off and on again, so that the plug-in gets both notices. An inactive one is left alone,
// as it would otherwise end up active.
void TVSTPlugin::Reset() {
    if (!FActive) return;
    SetActive(false);
    SetActive(true);
}

void TVSTPlugin::SetSampleRate(int rate) {
    TBaseAudioPlugin::SetSampleRate(rate);
    SendWhileSuspended(effSetSampleRate, rate, static_cast<float>(rate));
}

void TVSTPlugin::SetBlockSize(int frames) {
    TBaseAudioPlugin::SetBlockSize(frames);
    SendWhileSuspended(effSetBlockSize, frames, 0);
}

void TVSTPlugin::StoreBlockSize(int frames) {
    TBaseAudioPlugin::StoreBlockSize(frames);
    if (FEffect) FSpareChannels.Prepare(FEffect->numInputs, FEffect->numOutputs, frames);
}

// Brackets the opcode with off and on notices when the plug-in is active. FActive itself stays as
// it is, so both tests agree and the activation time does not restart.
void TVSTPlugin::SendWhileSuspended(TEffectOpcode opcode, std::intptr_t value, float opt) {
    if (FActive) FEffect.Send(effMainsChanged, 0, false);
    FEffect.Send(opcode, 0, value, nullptr, opt);
    if (FActive) FEffect.Send(effMainsChanged, 0, true);
}

void TVSTPlugin::SetTempo(double bpm) {
    TBaseAudioPlugin::SetTempo(bpm);
    // At 48000 Hz and 120 beats per minute a sixteenth lasts 0.125 s, which makes 6000 samples. A
    // tempo of zero or less gives 0 instead of a division by zero.
    const int samplesPerSixteenth = bpm > 0 ? Round(FSampleRate * kSixteenthSecondsAtOneBpm / bpm) : 0;
    FEffect.Send(kSetTempoOpcode, 0, samplesPerSixteenth, nullptr, static_cast<float>(bpm));
}

void TVSTPlugin::SetPlaying(bool playing) {
    // Only a real change raises the flag, so repeated calls with the same state report nothing.
    // UpdateTimeInfo takes the flag down when it reports the change.
    if (FPlaying.exchange(playing) != playing) FTransportChanged = true;
}

// Parameters

std::wstring TVSTPlugin::ParamText(TEffectOpcode opcode, int index) const {
    // An index outside the parameters gives empty text without asking the plug-in.
    return index >= 0 && index < FNumParams ? PluginTextToWide(FEffect.ParameterText(opcode, index)) : L"";
}

std::wstring TVSTPlugin::GetParamName(int index) {
    // The stored names come first; the plug-in is asked only for an index beyond them.
    return index >= 0 && index < std::ssize(FParamNames) ? FParamNames[index] : ParamText(effGetParamName, index);
}

std::wstring TVSTPlugin::GetParamDisplay(int index, bool alternativeMarks) {
    return ReplaceDisplayChars(ParamText(effGetParamDisplay, index), alternativeMarks);
}

std::wstring TVSTPlugin::GetParamLabel(int index) { return ParamText(effGetParamLabel, index); }

void TVSTPlugin::SetParamValue(int index, float value, bool refreshEditors, bool notify) {
    if (FEffect) {
        std::optional<THostLock> lock;
        // The lock ends with this block, so the refresh and the notification below run without it.
        if (FNoOwnEditor) lock.emplace(*this);
        FEffect.SetParameter(index, value);
    }
    RefreshEditors(refreshEditors);
    if (notify) ParamAutomated(index, value);
}

// Programs and options

std::wstring TVSTPlugin::GetProgramName(int index, bool) {
    return FOpened ? PluginTextToWide(FPrograms.NameOf(index)) : L"";
}

void TVSTPlugin::SetProgramName(int index, std::wstring& name, bool notify) {
    if (GetOption(poBankMode)) {
        FPrograms.SetProgramNameAt(index, ToUtf8(name), notify);
    } else {
        // Outside bank mode the name is not changed. The caller's text is overwritten with the
        // name in force, so that it can show that again.
        name = GetProgramName(index);
    }
}

void TVSTPlugin::StoreProgramBackup() {
    FStoredBackup = FPrograms.CaptureProgram();
    SetOption(poBackupStored, true);
}

void TVSTPlugin::SetOption(int index, bool value) {
    // Has to be worked out before the base class stores the new value, or the comparison would
    // find no change.
    const bool switchesBankMode = index == poBankMode && GetOption(poBankMode) != value;
    TBaseAudioPlugin::SetOption(index, value);
    if (index == poKeepFpuState) FEffect.SetRestoresFpuState(!value);
    // Entering bank mode drops the backup of the current program, and leaving it takes a fresh
    // one. Setting the mode it already has touches neither.
    if (switchesBankMode && value) FPrograms.ClearCurrentBackup();
    if (switchesBankMode && !value) FPrograms.CaptureCurrentBackup();
}

void TVSTPlugin::SendVendorCommand(std::int32_t value) {
    constexpr int kCommandSelector = 7;
    // The plug-in gets the address of this call's own parameter, which is valid only until the
    // call returns.
    FEffect.Send(effVendorSpecific, FourCC("QNVS"), kCommandSelector, &value);
}
