/*
 * Keeps the state that hosted plug-ins of any format share, and passes their messages on to the
 * owner. Timing setters store their value and then derive the length of a tick again. Option, pin
 * and editor lookups check the index first, so a bad one reads as false or null and writes
 * nothing. Calls to the owner go through `FHost`, which is a dummy when no host was given.
 */
#include "vsthost/audio_plugin.h"

#include <utility>

#include "vsthost/guards/dll_guards.h"
#include "vsthost/midi_note.h"

namespace {

bool IsIndexOf(const auto& items, int index) { return index >= 0 && index < std::ssize(items); }

}  // namespace

TBaseAudioPlugin::TBaseAudioPlugin(TAudioPluginHostIf* host, const TAudioPluginInfo& info,
                                   const TAudioPluginSettings& settings)
    : FInfo(info),
      FPluginName(info.Name),
      FSampleRate(settings.SampleRate),
      FBlockSize(settings.BlockSize),
      FTempo(settings.Tempo),
      FTimeSigNumerator(settings.TimeSigNumerator),
      FTimeSigDenominator(settings.TimeSigDenominator),
      FTicksPerQuarter(settings.TicksPerQuarter),
      FHost(host ? *host : FDummyHost) {
    for (const int option : {poAcceptAutomation, poCyclePositions, poEditorIdle, poCheckProgram}) {
        FOptions[option] = true;
    }
}

// Editors hold a reference to this object, so they go first, while `FHost` and `FOptions` still
// exist. Left to member destruction, they would outlive both.
TBaseAudioPlugin::~TBaseAudioPlugin() {
    FreeEditors();
    RemoveDllGuards();
}

void TBaseAudioPlugin::Refresh(bool full) {
    if (full) UpdateInfo();
}

void TBaseAudioPlugin::InstallDllGuards(HMODULE module) {
    FHasDllGuards = FInfo.Flags.Has(pifGuardDll);
    if (FHasDllGuards) InstallDllGuardsIn(module);
}

// The flag is cleared as it is read, so a second call does not free the hooks again.
void TBaseAudioPlugin::RemoveDllGuards() {
    if (std::exchange(FHasDllGuards, false)) FreeDllHooks();
}

// Options

bool TBaseAudioPlugin::GetOption(int index) const { return IsIndexOf(FOptions, index) && FOptions[index]; }

void TBaseAudioPlugin::SetOption(int index, bool value) {
    if (IsIndexOf(FOptions, index)) FOptions[index] = value;
}

void TBaseAudioPlugin::GetOptions(std::int32_t& all, std::int32_t& set) const {
    all = ~0;
    set = 0;
    for (int i = 0; i < kPluginOptionCount; ++i) set |= GetOption(i) << i;
}

// Options outside the mask keep their values: mask 6 with values 2 sets option 1, clears option 2
// and touches no other.
void TBaseAudioPlugin::SetOptions(std::int32_t mask, std::int32_t values) {
    for (int i = 0; i < kPluginOptionCount; ++i) {
        if (mask >> i & 1) SetOption(i, values >> i & 1);
    }
}

// Notes and pins

void TBaseAudioPlugin::NoteOn(float pitch, int velocity, int channel, bool, int deltaFrames) {
    // Held until the message is sent, and released even if `SendMidi` throws.
    const THostLock lock(*this);
    SendMidi(NoteMessage(kNoteOnStatus, pitch, velocity, channel), deltaFrames);
}

void TBaseAudioPlugin::NoteOff(float pitch, int velocity, int channel, bool, int deltaFrames) {
    const THostLock lock(*this);
    SendMidi(NoteMessage(kNoteOffStatus, pitch, velocity, channel), deltaFrames);
}

bool TBaseAudioPlugin::PinState(TPinSide side, int index) const {
    return IsIndexOf(FPinStates[side], index) && FPinStates[side][index];
}

void TBaseAudioPlugin::SetPinState(TPinSide side, int index, bool value) {
    if (IsIndexOf(FPinStates[side], index)) FPinStates[side][index] = value;
}

// Pins below the given indexes keep their states. Going from 2 inputs to 4 with `firstInput` 2
// leaves pins 0 and 1 alone and sets 2 and 3 from `Active`; a shorter list just drops the states
// past its end.
void TBaseAudioPlugin::InitPinStates(int firstInput, int firstOutput) {
    for (const auto& [side, first] : {std::pair{psInput, firstInput}, {psOutput, firstOutput}}) {
        FPinStates[side].resize(FPins[side].size());
        for (int i = first; IsIndexOf(FPins[side], i); ++i) FPinStates[side][i] = FPins[side][i].Active;
    }
}

void TBaseAudioPlugin::SetPins(std::vector<TPinInfo> inputs, std::vector<TPinInfo> outputs) {
    // The new pins must be in place before `InitPinStates` reads them; the old lists are kept only
    // for their sizes.
    const auto oldInputs = std::exchange(FPins[psInput], std::move(inputs));
    const auto oldOutputs = std::exchange(FPins[psOutput], std::move(outputs));
    InitPinStates(static_cast<int>(oldInputs.size()), static_cast<int>(oldOutputs.size()));
}

// Timing

void TBaseAudioPlugin::SetSampleRate(int rate) {
    FSampleRate = rate;
    UpdateSamplesPerTick();
}

void TBaseAudioPlugin::SetTempo(double bpm) {
    FTempo = bpm;
    UpdateSamplesPerTick();
}

void TBaseAudioPlugin::SetTimeSignature(int numerator, int denominator, int ticksPerQuarter) {
    FTimeSigNumerator = numerator;
    FTimeSigDenominator = denominator;
    FTicksPerQuarter = ticksPerQuarter;
    // Whole division: 96 ticks per quarter over 4 gives 24. A denominator of 0 gives 0, which
    // makes `SamplesPerTick` 0 as well.
    FTicksPerDenominator = denominator > 0 ? ticksPerQuarter / denominator : 0;
    UpdateSamplesPerTick();
}

void TBaseAudioPlugin::UpdateSamplesPerTick() {
    const double ticks = FTempo * FTicksPerDenominator;
    FSamplesPerTick = ticks > 0 ? FSampleRate * kSixteenthSecondsAtOneBpm / ticks : 0;
}

void TBaseAudioPlugin::SetSongPosition(int samples, bool jumped) {
    FSongPosition = samples;
    // Only ever raised here, so a following ordinary update cannot hide a jump that has not been
    // told yet.
    if (jumped) FSongJumped = true;
}

void TBaseAudioPlugin::SetProcessMode(int flags) {
    FProcessMode = flags;
    CheckLatency(true);
}

void TBaseAudioPlugin::SetLatency(int input, int output) {
    FInputLatency = input;
    FOutputLatency = output;
}

// Parameters and programs

void TBaseAudioPlugin::SetParamValue(int index, float value, bool, bool notify) {
    if (notify) ParamAutomated(index, value);
}

void TBaseAudioPlugin::SetProgramName(int, std::wstring&, bool notify) {
    if (notify) NotifyChanged(pcPrograms, true);
}

// Editors

TBaseAudioPluginEditor* TBaseAudioPlugin::GetEditor(int index) const {
    return IsIndexOf(FEditors, index) ? FEditors[index].get() : nullptr;
}

void TBaseAudioPlugin::RefreshEditors(bool all) {
    for (const auto& editor : FEditors) {
        if (all || !editor->SkipRefresh) editor->Idle();
    }
}

// `ScaleSize` uses this stored scale, so a change of option or display counts only after another
// call.
void TBaseAudioPlugin::UpdateEditorScale() {
    FEditorScale = GetOption(poScaleEditor) ? FHost.GetDispMetrics().Scale() : 1;
}

// Towards the owner

void TBaseAudioPlugin::NotifyMidiOut(std::uint32_t message, bool isImmediate, int port) {
    FHost.MidiOut(message, isImmediate, port);
}

void TBaseAudioPlugin::ShowPluginError(const std::wstring& text) {
    FHost.ShowMessage(
        text + L"\r\nYou are advised to restart Morvane.\r\nDon't save your song now, or make sure you have a backup!",
        MB_ICONWARNING);
}
