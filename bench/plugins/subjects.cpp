/*
 * Holds the table of measured subjects and what brings an instance into the state to be measured.
 * A TRunningPlug creates the plug-in, prepares it and then runs its subject's SetUp, so it can
 * render at once. The frame and DispatchWaiting serve the measurements that show an editor.
 */
#include "plugins/subjects.h"

#include "host/state_buffer.h"
#include "support/bare_engines.h"
#include "tonewarp/state_record.h"

namespace {

constexpr TSize kLargestEditor{1500, 570};

// Starts from the instance's own parameter values, changes pitch and correction, and loads the
// result as a state, because the effect type travels in the record beside the parameters.
template <TEffectType Type>
void SetUpTonewarp(TPlugInstance& plug) {
    PitchStateRecord state{.EffectType = Type};
    for (int index = 0; index < kParamCount; ++index) state.ParamValues[index] = plug.ParamValue(index);
    // The parameter is in cents, so 4 semitones would become 400.
    state.ParamValues[piPitch] = int(kSemitones) * kCentsPerSemitone;
    // With full correction the formant stays where it is, as in the bare engine.
    state.ParamValues[piCorrection] = state.Correction = kParams[piCorrection].Max;

    TStateBuffer buffer;
    TStateStream stream(buffer);
    WriteState(stream, state);
    plug.LoadState(buffer.Bytes);
}

// The lambdas capture nothing and so become plain function pointers. Those for the engines also
// wrap each engine's own lambda type in a TEffect.
constexpr TSubject kSubjects[] = {
    {.Name = "Tonewarp VOICE",
     .Product = "Tonewarp",
     .SetUp = SetUpTonewarp<etVoice>,
     .MakeBareEngine = []() -> TEffect { return PSOLA(); },
     .MostMegabytes = 8,
     .HasSpectrum = true},
    {.Name = "Tonewarp MUSIC",
     .Product = "Tonewarp",
     .SetUp = SetUpTonewarp<etMusic>,
     .MakeBareEngine = []() -> TEffect { return Granular(); },
     .MostMegabytes = 8,
     .HasSpectrum = true},
    {.Name = "Velvet Swirl",
     .Product = "VelvetSwirl",
     .SetUp = [](TPlugInstance&) {},
     .MakeBareEngine = []() -> TEffect { return Chorus(); },
     .MostMegabytes = 3,
     .HasSpectrum = false},
};

}  // namespace

std::span<const TSubject> Subjects() { return kSubjects; }

// Host is declared before Plug, so it exists when Plug is constructed with it and outlives it.
TRunningPlug::TRunningPlug(const TPlugLibrary& library, const TSubject& subject) : Plug(library, Host) {
    Plug.Prepare(kRate, kBlockFrames);
    subject.SetUp(Plug);
}

void TRunningPlug::Render(const float* in, float* out) const { Plug.Plug().RenderEffect(in, out, kBlockFrames); }

TEditorFrame::TEditorFrame()
    : Handle(CreateWindowW(L"STATIC", L"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, kLargestEditor.Width,
                           kLargestEditor.Height, nullptr, nullptr, nullptr, nullptr)) {}

// Counts only what comes through the queue. Windows offers a WM_PAINT again until its window is
// validated, so dispatching it is what lets the loop end.
int DispatchWaiting() {
    int paints = 0;
    for (MSG msg; PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); DispatchMessageW(&msg))
        paints += msg.message == WM_PAINT;
    return paints;
}
