// The plug-in object: sound, texts and saved state.
#include <atomic>
#include <thread>

#include "host/state_buffer.h"
#include "support/scratch_folder.h"
#include "tonewarp/tonewarp_driver.h"

namespace {

// The feedback makes the echoes loud enough for `EchoTime` to find. A delay of 768 lasts one
// second unsynced and sixteen steps when synced.
TState Echoing(bool synced, int delay, TEffect effect = Voice) {
    TState state{.TempoSync = synced, .Effect = effect};
    state.Params[Delay] = delay;
    state.Params[Feedback] = 70;
    state.Params[DelayMode] = DelayNoShift;
    return state;
}

/// Differs from a new instance's in every field.
constexpr TState kUnusualState{.Params = {700, -200, 2, 2399, 6000, 400, 0, 0, 100, 10, DelayNoShift, 1234, 1},
                               .CorrectionKnob = 1234,
                               .TempoSync = 1,
                               .Effect = Music,
                               .Detector = 0,
                               .DisplaySpeed = 500,
                               .SpectrumEnabled = 0,
                               .SpectrumColour = 0};

// Sound

TEST(TonewarpSound, AFifthUpTurns220HzInto330InBothEngines) {
    // Pitch counts hundredths of a semitone: 700 gives 220 * 2^(7/12), about 329.6 Hz.
    for (const TEffect effect : {Voice, Music}) {
        TTonewarp plug(TState{.Effect = effect});
        plug.SetParam(Pitch, 700);
        EXPECT_NEAR(plug.PitchOfOutput(), 330, 7) << effect;
        plug.Prepare(96000);
        EXPECT_NEAR(plug.PitchOfOutput(), 330, 7) << effect << " after a new rate";
    }
}

TEST(TonewarpSound, WorksAt44100HzUntilToldARateButReportsNoLatency) {
    // The plain driver is used because the constructor of `TTonewarp` already calls `Prepare`,
    // which would tell the plug-in a rate.
    TPlugDriver plug("Tonewarp");
    plug.SetParam(Pitch, 700);
    plug.Reset();
    EXPECT_NEAR(PitchOf(SecondHalf(plug.RenderMono(Sawtooth(kRate, 220, kRate))), kRate), 330, 4);
    EXPECT_TRUE(plug.Host.RequestsOf(THostRequest::LatencyChanged).empty());
    // The last request is still the one that reports the instance ready, so neither the parameter,
    // the reset nor the rendering has added another after it.
    EXPECT_EQ(plug.Host.Requests.back(), (TRecordingHost::TRequest{THostRequest::InstanceReady, 0, 1}));
}

TEST(TonewarpSound, LatencyFollowsEffectTypeAndDetector) {
    TTonewarp plug;
    EXPECT_EQ(plug.Latency(), 2457);
    plug.Load({.Detector = 0});
    EXPECT_EQ(plug.Latency(), 1228);
    plug.Prepare(kRate);
    EXPECT_EQ(plug.Latency(), 1228);
    // Each load replaces the whole state, so the detector is on again here, and the latency is
    // zero all the same.
    plug.Load({.Effect = Music});
    EXPECT_EQ(plug.Latency(), 0);
}

TEST(TonewarpSound, TheFormantFollowsThePitchUnlessCorrected) {
    const TSignal voice = Sawtooth(kRate / 2, 220, kRate);
    // Each call makes a new plug-in, so nothing left over from an earlier render can spoil the
    // exact comparisons.
    const auto render = [&](int formant, int correction) {
        TTonewarp plug;
        plug.SetParam(Formant, formant);
        plug.SetParam(Correction, correction);
        plug.SetParam(Pitch, 600);
        return plug.RenderMono(voice);
    };
    // The formant in effect is its own value plus the uncorrected share of the pitch. With a pitch
    // of 600 and no correction that is 0 + 600, at half correction 0 + 300, and 1000 + 600 is held
    // at 1200. The last check shows that the formant is audible at all, without which the
    // equalities would prove nothing.
    EXPECT_EQ(render(0, 0), render(600, 65536));
    EXPECT_EQ(render(0, 32768), render(300, 65536));
    EXPECT_EQ(render(1000, 0), render(1200, 65536)) << "it stops at an octave";
    EXPECT_NE(render(0, 0), render(0, 65536));
}

TEST(TonewarpSound, ASyncedDelayKeepsTimeThroughLoadTempoAndRate) {
    for (const TEffect effect : {Voice, Music}) {
        SCOPED_TRACE(effect);
        TTonewarp plug(Echoing(true, 768, effect));
        // Sixteen steps are four beats, which take 2 seconds before the tempo is set and 4 at a
        // tempo of 60. Unsynced, the same 768 is 1 second whatever the tempo.
        EXPECT_NEAR(plug.EchoTime(), 2, 0.02);
        plug.SetTempo(60);
        plug.Reset();
        EXPECT_NEAR(plug.EchoTime(), 4, 0.02);
        // No tempo is sent again after the new rate, so the plug-in has to work out the delay from
        // the one it knows.
        plug.Command(TPlugCommand::SetSampleRate, 0, kRate);
        EXPECT_NEAR(plug.EchoTime(), 4, 0.02);
        plug.Load(Echoing(false, 768, effect));
        plug.Reset();
        EXPECT_NEAR(plug.EchoTime(), 1, 0.02);
    }
}

TEST(TonewarpSound, SurvivesNewRatesResetsAndLoadsWhileItRenders) {
    TTonewarp plug(Echoing(false, 50));
    std::atomic<int> blocks = 0;
    std::atomic<bool> finite = true;
    std::jthread audio([&](std::stop_token stop) {
        const TSignal sound = WhiteNoise(2 * 256);
        // The counter rises only after a whole block, which lets the main thread see that
        // rendering goes on.
        for (TSignal heard(sound.size()); !stop.stop_requested(); ++blocks) {
            const std::lock_guard betweenDisplayChanges(plug.Host.RenderLock);
            plug.Plug().RenderEffect(sound.data(), heard.data(), 256);
            if (!AllFinite(heard)) finite = false;
        }
    });
    for (int round = 0; round < 20; ++round) {
        // Waits until at least one block has ended since the last round. Otherwise all the rounds
        // could be over before the audio thread rendered anything.
        for (const int seen = blocks; blocks == seen;) std::this_thread::yield();
        plug.Command(TPlugCommand::SetSampleRate, 0, round % 2 ? 96000 : 22050);
        plug.Command(TPlugCommand::Reset);
        TStateBuffer state;
        // The rate changes every round, the effect every second one, and the sync is off in every
        // third. Within twelve rounds each combination of the three has come up.
        state.Bytes = Echoing(round % 3, 50, TEffect(round / 2 % 2)).Bytes();
        plug.Plug().SaveLoadState(&state, FALSE);
    }
    // Assigning an empty thread asks the running one to stop and joins it, so `finite` has its
    // last value when it is read.
    audio = {};
    EXPECT_TRUE(finite);
}

// Parameters

TEST(TonewarpParameters, HaveTheirNamesKindsAndTexts) {
    // The values are in the plug-in's own units: 600 of 2400 is a mix of 25%, 8500 is 85 ms, and
    // 32768 of 65536 is 50%. A choice beyond the last, such as 99, shows the last one.
    const struct {
        int Index;
        std::string Name;
        int Kind, Value;
        std::string Text;
    } cases[] = {
        {Pitch, "Pitch", 10, 700, "+7.00 semitones"},
        {Pitch, "Pitch", 10, 0, "0.00 semitones"},
        {Formant, "Formant", 10, 250, "2.50 semitones"},
        {AnalysisChannel, "Analysis Channel", 9, 1, "RIGHT"},
        {AnalysisChannel, "Analysis Channel", 9, 99, "LEFT + RIGHT"},
        {Mix, "Mix", 5, 600, "25%"},
        {Duration, "Duration", 5, 8500, "85.00ms"},
        {Density, "Density", 5, 300, "300%"},
        {Jitter, "Jitter", 5, 30, "30%"},
        {Rand, "Rand", 5, 20, "20%"},
        {Delay, "Delay", 6, 768, "1000.0ms"},
        {Feedback, "Feedback", 5, 100, "100%"},
        {DelayMode, "Delay mode", 9, 3, "NO SHIFT"},
        {Correction, "Formant correction", 5, 32768, "50%"},
        {PitchMode, "Pitch mode", 9, 2, "ABSOLUTE C5"},
    };
    TTonewarp plug;
    EXPECT_EQ(plug.Name(), "Tonewarp");
    EXPECT_EQ(plug.ParamCount(), 13);
    for (const auto& [index, name, kind, value, text] : cases) {
        EXPECT_EQ(plug.ParamName(index), "^b^a" + name);
        EXPECT_EQ(plug.Command(TPlugCommand::GetValueKind, index), kind) << name;
        EXPECT_EQ(plug.ValueText(index, value), text);
    }
    // 13 is one past the last parameter, and its kind is 0.
    EXPECT_EQ(plug.Command(TPlugCommand::GetValueKind, 13), 0);

    plug.Load({.TempoSync = 1});
    EXPECT_EQ(plug.ValueText(Delay, 768), "16:0 steps");
    // A step has 48 units, so 120 is two steps and 24 over. Syncing changes the kind of the value
    // as well as its text.
    EXPECT_EQ(plug.ValueText(Delay, 120), "2:24 steps");
    EXPECT_EQ(plug.Command(TPlugCommand::GetValueKind, Delay), 11);
}

TEST(TonewarpParameters, TypedTextBecomesAPlaceInTheRange) {
    // A place runs from 0 to 1 over the parameter's range. Pitch spans 24 semitones around its
    // middle, so +7 lies at 0.5 + 7/24, and 13 is held at the end. The start of a choice's name is
    // enough: "po" finds the second of four, at 1/3.
    const struct {
        int Index;
        const char* Text;
        double Place;
    } cases[] = {
        {Pitch, " +7 Semitones", 0.5 + 7.0 / 24},
        {Formant, "Centered", 0.5},
        {Pitch, "13", 1},
        {AnalysisChannel, "right", 0.5},
        {Mix, "50%", 0.5},
        {Duration, "85ms", 0.5},
        {Duration, "long", 0},
        {Density, "200", 0.25},
        {Delay, "1000ms", 0.999},
        {DelayMode, "po", 1.0 / 3},
        {PitchMode, "absolute c6", 1},
    };
    TTonewarp plug;
    // A refused text becomes -1, which is no place in the range and so fails the comparison.
    for (const auto& [index, text, place] : cases) EXPECT_NEAR(plug.ConvertText(index, text).value_or(-1), place, 1e-9);
    EXPECT_FALSE(plug.ConvertText(-1, "1"));
    EXPECT_FALSE(plug.ConvertText(Duration, std::string(64, '1')));

    plug.Load({.TempoSync = 1});
    // The range of the delay starts at 1 and ends at 768, so 120 lies at (120 - 1) / (768 - 1).
    EXPECT_NEAR(plug.ConvertText(Delay, "2:24").value_or(-1), 119.0 / 767, 1e-9);
}

TEST(TonewarpParameters, UnitsAndNamesAreTranslatedButChoicesAreNot) {
    TTonewarp plug([](TRecordingHost& host) {
        // A name is looked up with its leading bar and codes, and the bar is gone from the result.
        // "OFF" has a translation here only to show that it goes unused.
        host.Translations = {{"semitones", "Halbt\u00F6ne"}, {"|^b^aPitch", "|^b^aTonh\u00F6he"}, {"OFF", "AUS"}};
    });
    EXPECT_EQ(plug.ParamName(Pitch), "^b^aTonh\u00F6he");
    EXPECT_EQ(plug.ValueText(Pitch, -100), "-1.00 Halbt\u00F6ne");
    EXPECT_EQ(plug.ValueText(DelayMode, 0), "OFF");
}

// Saved state

TEST(TonewarpState, RestoresSoundAndSettingsInAFreshInstanceAndLeavesOthersAlone) {
    // The bystander lives through the load of the others, so state shared between instances would
    // show in its bytes or its pitch.
    TTonewarp first, second, bystander;
    first.Load(kUnusualState);
    ASSERT_TRUE(second.LoadState(first.SaveState()));
    EXPECT_EQ(second.SaveState(), kUnusualState.Bytes());
    EXPECT_NEAR(second.PitchOfOutput(), 330, 7);

    EXPECT_EQ(bystander.SaveState(), TState().Bytes());
    EXPECT_NEAR(bystander.PitchOfOutput(), 220, 2);
}

TEST(TonewarpState, Version6GetsTheDefaultDisplay) {
    TState old = kUnusualState, expected = kUnusualState;
    // Version 6 ends before the three display fields: 75 - 4 - 1 - 1 = 69 bytes. The plug-in
    // starts with unusual display values, so they must be reset and not just left as they were. It
    // saves them as version 7 again.
    old.Version = 6;
    expected.DisplaySpeed = 1000;
    expected.SpectrumEnabled = expected.SpectrumColour = 1;

    TTonewarp plug(kUnusualState);
    EXPECT_TRUE(plug.LoadState(old.Bytes(69)));
    EXPECT_EQ(plug.SaveState(), expected.Bytes());
}

TEST(TonewarpState, AnUnknownOrShortOneChangesNothing) {
    TTonewarp plug(kUnusualState);
    for (const int version : {5, 8}) plug.LoadState(TState{.Version = version}.Bytes());
    // 69 bytes are enough for version 6 but not for the 7 that these bytes claim, and 74 lack just
    // the last one. The unusual start would reveal even a partly loaded default.
    for (const int length : {0, 3, 30, 69, 74}) plug.LoadState(TState().Bytes(length));
    EXPECT_EQ(plug.SaveState(), kUnusualState.Bytes());
}

TEST(TonewarpState, WildNumbersAreBroughtIntoRange) {
    // Numbers too low go to the bottom of their range and those too high to the top: a detector of
    // -3 becomes 0, an effect of 77 becomes Music. The rendering then shows that the extremes
    // together still give finite sound.
    TState wild{.CorrectionKnob = -1, .TempoSync = 9, .Effect = 77, .Detector = -3, .DisplaySpeed = INT_MAX};
    for (int i = 0; i < 13; ++i) wild.Params[i] = INT_MAX;
    TTonewarp plug(wild);
    const TState tamed{.Params = {1200, 1200, 2, 2400, 15000, 500, 100, 100, 768, 100, 3, 65536, 3},
                       .TempoSync = 1,
                       .Effect = Music,
                       .Detector = 0,
                       .DisplaySpeed = 2000};
    EXPECT_EQ(plug.SaveState(), tamed.Bytes());
    EXPECT_TRUE(AllFinite(plug.Render(WhiteNoise(kRate))));
}

// The engines' library

namespace fs = std::filesystem;

constexpr wchar_t kEngines[] = L"qndsp_x64.dll", kPlugVariable[] = L"TONEWARP_BESIDE_OTHER_ENGINES";

fs::path ThisProgram() {
    // With a null module Windows gives the path of the running program, so in the copy this is the
    // copy's own path, and `SharedFolder` is the folder beside it.
    wchar_t program[MAX_PATH];
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    return program;
}

fs::path SharedFolder() { return ThisProgram().parent_path() / "Shared"; }

/// The plug-in's file, in a copy of this program that `RunBesideSharedFolder` started; none in the first.
std::optional<fs::path> PlugFileOfCopy() {
    wchar_t plugFile[MAX_PATH];
    // Zero means that the variable is not set, which marks the first program.
    if (!GetEnvironmentVariableW(kPlugVariable, plugFile, MAX_PATH)) return {};
    return plugFile;
}

/// Runs the tests of `filter` in a copy of this program beside a copy of its shared folder, which `arrange` changes.
void RunBesideSharedFolder(const wchar_t* filter, const std::function<void(const fs::path& shared)>& arrange) {
    const TScratchFolder folder;
    const fs::path copy = folder.Path(L"test.exe"), sharedCopy = folder.Path(L"Shared");
    fs::copy(ThisProgram(), copy);
    fs::copy(SharedFolder(), sharedCopy, fs::copy_options::recursive);
    // The folder has to be changed before the copy starts, since the copy may load the engines at
    // once.
    arrange(sharedCopy);
    // The copy inherits the variable and takes from it both its role and the plug-in to load.
    SetEnvironmentVariableW(kPlugVariable, InstalledPlugPath("Tonewarp").c_str());
    // The filter repeats the test's name, so the two must be renamed together: a filter that
    // matches no test runs nothing, and GoogleTest still ends with 0 by default.
    const std::wstring filterOption = std::wstring(L"--gtest_filter=") + filter;
    // Waits for the copy and returns its exit code, which is 0 when its tests pass and -1 when it
    // could not be started.
    EXPECT_EQ(_wspawnl(_P_WAIT, copy.c_str(), L"test.exe", filterOption.c_str(), nullptr), 0);
    // Left set, it would make the next library test in this program take the copy's branch.
    SetEnvironmentVariableW(kPlugVariable, nullptr);
}

// The library comes later.
TEST(TonewarpLibrary, MakesNoInstanceUntilTheEnginesAreThere) {
    if (const auto plugFile = PlugFileOfCopy()) {
        const TPlugLibrary library(*plugFile);
        TRecordingHost host;
        EXPECT_EQ(library.CreatePlugInstance(host, host.Tag()), nullptr);
        EXPECT_EQ(library.CreatePlugInstance(host, host.Tag()), nullptr) << "and tries again";
        // The same loaded plug-in must find the engines now, so a failed attempt may not be
        // remembered.
        fs::rename(SharedFolder() / "later", SharedFolder() / kEngines);
        EXPECT_NO_THROW(TPlugInstance(library, host));
        return;
    }
    RunBesideSharedFolder(L"TonewarpLibrary.MakesNoInstanceUntilTheEnginesAreThere",
                          [](const fs::path& folder) { fs::rename(folder / kEngines, folder / "later"); });
}

TEST(TonewarpLibrary, RefusesAnInstanceWithOneEngineAndFreesThatOne) {
    if (const auto plugFile = PlugFileOfCopy()) {
        const TPlugLibrary library(*plugFile);
        TRecordingHost host;
        EXPECT_EQ(library.CreatePlugInstance(host, host.Tag()), nullptr);
        const HMODULE engines = GetModuleHandleW(kEngines);
        // The counts are kept in the engines' library, so they can be read only while it stays
        // loaded after the refusal. `GetModuleHandleW` finds a loaded library but loads none.
        ASSERT_NE(engines, nullptr);
        const auto createdEngines = FindExport<int (*)()>(engines, "CreatedEngines");
        const auto livingEngines = FindExport<int (*)()>(engines, "LivingEngines");
        ASSERT_TRUE(createdEngines && livingEngines);
        // One engine was made, which shows that the plug-in got as far as asking for it, and none
        // is alive, so it was destroyed on refusal.
        EXPECT_EQ(createdEngines(), 1);
        EXPECT_EQ(livingEngines(), 0);
        return;
    }
    RunBesideSharedFolder(L"TonewarpLibrary.RefusesAnInstanceWithOneEngineAndFreesThatOne", [](const fs::path& folder) {
        fs::copy_file(ThisProgram().parent_path() / "half_engines.dll", folder / kEngines,
                      fs::copy_options::overwrite_existing);
    });
}

}  // namespace
