/*
 * Stands between the host and an effect loaded from a library, translating commands, parameters
 * and sound for it. Timing from the host is kept in `FEngineHost`, which the engine receives when
 * it is created, and much of it is also passed to the engine directly. Sound goes through
 * `FBuffers` in slices no longer than their capacity, or is copied unchanged when there is no open
 * engine or no buffer.
 */
#include "velvet_swirl/chorus_plug.h"

#include <algorithm>
#include <cmath>

#include "base/animation/anim_client.h"
#include "base/file_tools.h"
#include "base/fpu.h"
#include "base/vector_primitives.h"
#include "velvet_swirl/editor_form.h"
#include "velvet_swirl/parameters.h"

namespace {

constexpr TPlumoPlugInfo kInfo{.LongName = "Velvet Swirl", .ShortName = "VelvetSwirl", .ParamCount = kChorusParamCount};

constexpr wchar_t kEngineFileName[] = L"engine_x64.dll";
constexpr int kChannels = 2;

/// What holds until the host tells otherwise.
TAudioPluginSettings InitialSettings(const TAudioRenderer& renderer) {
    return {.SampleRate = renderer.SampleRate(), .BlockSize = 1024, .Tempo = 140};
}

}  // namespace

TChorusPlug::TChorusPlug(THostLink link) : TParamPlug(link, kInfo), FEngineHost(link, InitialSettings(Renderer())) {
    // The engine object comes first, because `ResendParams` ends in `ApplyParam`, which uses it
    // unchecked. The editor has to exist before the values are taken, since `ParamControl` reaches
    // through `FEditor`.
    LoadEngine();
    FEditor = &CreateEditor<TChorusEditorForm>(*this);
    TakeValuesFromControls();
    ResendParams();
    AnnounceReady();
}

void TChorusPlug::LoadEngine() {
    // The path is built from this module's own location, so neither the host's folder nor the
    // current directory matters.
    const TAudioPluginInfo info{.FileName = ExtractFilePath(GetModulePath(ThisModule())) + kEngineFileName};
    FEngine = std::make_unique<TVSTPlugin>(&FEngineHost, info, InitialSettings(Renderer()));
    FEngine->SetProcessMode(0);
    FEngine->SetLatency(0, 0);
    FEngine->SetPlaying(false);
    // Last, because it also resets the engine, which then starts with the settings above in place.
    SetActive(true);
}

void TChorusPlug::BeforeDestruction() {
    FEngine.reset();
    FBuffers.FreeBuffers();
}

// The host's commands

std::intptr_t TChorusPlug::DoHostCommand(TPlugCommand id, std::intptr_t index, std::intptr_t value) {
    std::intptr_t answer = 0;
    switch (id) {
        using enum TPlugCommand;
        case SetProcessMode: FEngine->SetProcessMode(int(value)); break;
        case Reset: FEngine->Reset(); break;
        // Inside this switch the enumerators hide the methods of the same name, so those are
        // called through `this->`, and the free `SetAnimInterval` through `::`.
        case SetBlockSize: this->SetBlockSize(int(value)); break;
        case SetSampleRate: this->SetSampleRate(int(value)); break;
        case SetActive: this->SetActive(value != 0); break;
        case SetPlaying: FEngine->SetPlaying(value != 0); break;
        case SongPositionChanged: LocateSong(); break;
        case SetTimeSignature: this->SetTimeSignature(reinterpret_cast<const TPlugTimeSignature*>(value)); break;
        case SetAnimInterval: ::SetAnimInterval(int(value)); break;
        case SetLatencies: FEngine->SetLatency(int(index), int(value)); break;
        default: answer = TParamPlug::DoHostCommand(id, index, value);
    }
    // Code in a loaded library can change the thread's floating-point state, so it is set up again
    // after the command. The answer is held back until then, which is why the cases break and
    // don't return.
    ResetFpu();
    ApplyMxcsr();
    return answer;
}

void TChorusPlug::LocateSong() {
    FEngineHost.SongPosition = FEngineHost.GetSongPosition();
    FEngine->SetSongPosition(FEngineHost.SongPosition, true);
}

void TChorusPlug::SetBlockSize(int frames) {
    FBuffers.EnsureBuffers(frames);
    FEngine->StoreBlockSize(frames);
}

void TChorusPlug::SetSampleRate(int rate) {
    Renderer().SetSampleRate(rate);
    FEngineHost.SampleRate = rate;
    FEngine->SetSampleRate(rate);
    // Sizes the buffers from the engine's own block size, so that sound can reach the engine even
    // if the host has not named a block size yet.
    FBuffers.EnsureBuffers(FEngine->BlockSize());
}

void TChorusPlug::SetActive(bool active) {
    FEngine->SetActive(active);
    if (active) FEngine->Reset();
}

void TChorusPlug::SetTimeSignature(const TPlugTimeSignature* signature) {
    // One number that is zero or negative is enough to refuse the signature, as is a null pointer;
    // the former one then stays.
    if (!signature || std::min({signature->Numerator, signature->Denominator, signature->TicksPerQuarter}) <= 0) return;
    FEngineHost.TimeSigDenominator = signature->Denominator;
    FEngine->SetTimeSignature(signature->Numerator, signature->Denominator, signature->TicksPerQuarter);
}

void TChorusPlug::TempoChanged(float beatsPerMinute) {
    // The test for finiteness is needed because a comparison with NaN is false, so `<= 0` alone
    // would let it through.
    if (!std::isfinite(beatsPerMinute) || beatsPerMinute <= 0) return;
    FEngineHost.Tempo = beatsPerMinute;
    FEngine->SetTempo(beatsPerMinute);
}

// Parameters

TWPControlForm& TChorusPlug::EditorPanel() const { return *FEditor->SynthPanel; }

TCustomSelector& TChorusPlug::ParamControl(int index) const { return *FEditor->ParamControls.at(index); }

void TChorusPlug::ApplyParam(int index, int, double normalised) { FEngine->SetParamValue(index, float(normalised)); }

void TChorusPlug::ShowParam(int index, int value) { FEditor->ShowParam(TChorusParam(index), value); }

std::optional<std::wstring> TChorusPlug::DoGetText(TTextSection section, int index, int value) {
    const bool isKnownSection = section == TTextSection::ParamName || section == TTextSection::ValueText;
    // A number that belongs to no parameter gets an empty text here, before anything looks it up.
    // Other sections may count something else, so their index is passed on untested.
    if (isKnownSection && !IsParam(index)) return L"";
    return TParamPlug::DoGetText(section, index, value);
}

std::wstring TChorusPlug::ParamValueText(int index) const {
    // With sync on, the engine's text for the speed stands without the unit from the table.
    const bool isNoteLength = index == cpSpeed && ParamValue(cpSync) != 0;
    return FEngine->GetParamDisplay(index) + (isNoteLength ? L"" : kChorusParams.at(index).Unit);
}

// State

void TChorusPlug::SaveState(TStateStream& stream) {
    ChorusStateRecord state;
    std::ranges::copy(ParamValues(), state.Values.begin());
    // Written in one piece, whereas `LoadState` reads the version and then the values, so the
    // record has to hold them in that order.
    stream.Write(state);
}

void TChorusPlug::LoadState(TStateStream& stream) {
    ChorusStateRecord state;
    // A newer version is refused, and an older one is read with the same layout.
    if (!stream.Read(state.Version) || state.Version > ChorusStateRecord::kVersion) return;
    // The values are applied only when all could be read; a stream that ends early changes
    // nothing.
    if (stream.Read(state.Values)) SetParamValues(state.Values);
}

// Sound

void TChorusPlug::Render(const float* source, float* dest, int frames) {
    if (!FEngine->Opened() || FBuffers.Capacity() == 0) {
        return MoveSingles(source, dest, std::int64_t{frames} * kChannels);
    }
    // With a capacity of 4096, a block of 10000 frames is rendered as 4096, 4096 and 1808.
    for (int done = 0; done < frames;) {
        const int slice = std::min(frames - done, FBuffers.Capacity());
        const std::ptrdiff_t offset = std::ptrdiff_t{done} * kChannels;
        // Counts frames from the start of the host's block, while `offset` counts floats: the
        // second slice above has 4096 here and 8192 there. It must be set before the engine runs
        // on that slice.
        FEngineHost.SliceStart = done;
        FBuffers.Process(*FEngine, source + offset, dest + offset, slice);
        done += slice;
    }
}
