/*
 * Drives a loaded plug-in through its audio, event, parameter and program calls, and checks what
 * reaches it and what the caller gets back. The scripted plug-in doubles its input, so 0.25 gives
 * 0.5, and output buffers hold 9 beforehand to show whether they were cleared, written or left
 * alone. Script sets what the plug-in declares, answers or raises, and its hooks change the
 * plug-in in the middle of a call. Owner and the recorded calls show what the host did. The last
 * tests follow the backup from which a program is put back when it is left.
 */
#include <stdexcept>

#include "support/allocations/allocation_counter.h"
#include "vsthost/hosting.h"

namespace {

class Processing : public THosting {
protected:
    /// One frame into buffers that hold something already. Answers what the right one then holds.
    float ProcessFrame(bool rendered = true) {
        float input = 0.25f;
        float left = 9;
        float right = 9;
        // Both inputs share one sample, while each output has its own, so that an accumulating
        // plug-in adds to each just once.
        float* inputs[] = {&input, &input};
        float* outputs[] = {&left, &right};
        EXPECT_EQ(Plugin->Process(inputs, outputs, 1), rendered);
        return right;
    }
};

TEST_F(Processing, OutputsHoldOnlyTheResult) {
    // With effFlagsCanReplacing the plug-in overwrites its outputs; without it, it adds to them.
    // They must be cleared for the second kind, or 9.5 would come out.
    for (const int flags : {int{effFlagsCanReplacing}, 0}) {
        Script.Flags = flags;
        Load();
        EXPECT_EQ(ProcessFrame(), 0.5f);
    }
}

TEST_F(Processing, APluginOfOtherChannelCountsReachesOnlyTheCallersChannels) {
    // More frames than a slice of the spare channels, which is the block size.
    constexpr int kFrames = 1000;
    // The channels that the plug-in declares on each side, and what each of the caller's outputs then holds.
    constexpr std::pair<int, float> kCounts[] = {{64, 0.5f}, {0, 9}, {-1, 9}};
    for (const int flags : {int{effFlagsCanReplacing}, 0}) {
        for (const auto& [declared, heard] : kCounts) {
            SCOPED_TRACE(testing::Message() << declared << " channels, flags " << flags);
            Script.Flags = flags;
            Script.Channels = declared;
            Load();
            std::vector<float> input(kFrames, 0.25f), left(kFrames, 9), right(kFrames, 9);
            // Past the caller's two pointers lie more, to a buffer of another's that the plug-in must not reach.
            std::vector<float> another(kFrames, 7);
            // The arrays hold 64 pointers, but the spans given to Process cover two. If these
            // arrays went straight to a plug-in of 64 channels, it would write over the 7s.
            std::vector<float*> inputs(64, another.data()), outputs(64, another.data());
            inputs[0] = inputs[1] = input.data();
            outputs[0] = left.data();
            outputs[1] = right.data();

            // Counted once the buffers exist and read again before the comparisons below build
            // vectors of their own, so that the number concerns Process alone.
            const size_t allocations = AllocationCount();
            EXPECT_TRUE(Plugin->Process(std::span(inputs).first(2), std::span(outputs).first(2), kFrames));
            EXPECT_EQ(AllocationCount(), allocations);
            EXPECT_EQ(left, std::vector(kFrames, heard));
            EXPECT_EQ(right, std::vector(kFrames, heard));
            EXPECT_EQ(another, std::vector(kFrames, 7.0f));
            // What the plug-in heard at most on each declared input: 0.25 on the first two and 0
            // on the other 62. The counts 0 and -1 give an empty list.
            std::vector<float> loudest(std::max(declared, 0), 0.0f);
            std::fill_n(loudest.begin(), std::min(std::ssize(loudest), std::ptrdiff_t{2}), 0.25f);
            EXPECT_EQ(Script.Loudest, loudest) << "the channels beyond the caller's are silent";
        }
    }
}

TEST_F(Processing, APluginThatGrowsWhileItRendersKeepsTheArraysItWasHanded) {
    // Two slices: in the first the plug-in tells of more channels, which it uses from the second on.
    constexpr int kFrames = 1000;
    constexpr int kGrown = 4096;
    Script.Channels = 64;
    Load();
    int slices = 0;
    Script.OnProcess = [&] {
        // Script.Channels is how many channels the plug-in touches, Effect how many it declares.
        // The first slice changes only the declaration and still uses the arrays for 64, which
        // must therefore stay valid until that call returns.
        if (++slices > 1) {
            Script.Channels = kGrown;
            return;
        }
        Script.Effect.numInputs = Script.Effect.numOutputs = kGrown;
        Script.AskHost(audioMasterIOChanged);
    };
    std::vector<float> input(kFrames, 0.25f), left(kFrames, 9), right(kFrames, 9);
    float* inputs[] = {input.data(), input.data()};
    float* outputs[] = {left.data(), right.data()};

    EXPECT_TRUE(Plugin->Process(inputs, outputs, kFrames));
    // 1000 frames in slices of the block size, 512 and 488.
    EXPECT_EQ(slices, 2);
    EXPECT_EQ(left, std::vector(kFrames, 0.5f));
    EXPECT_EQ(right, std::vector(kFrames, 0.5f));
    EXPECT_EQ(std::ranges::count(Script.Loudest, 0.0f), kGrown - 2) << "the channels beyond the caller's are silent";
}

TEST_F(Processing, AnAccumulatingPluginThatGrowsWhileItRendersAddsOnlyToClearedOutputs) {
    // Two slices of the block size. The caller gives four outputs and two inputs, so the plug-in of three channels is
    // on spare inputs; in the first slice it tells of a fourth channel, which it writes from the second on.
    constexpr int kFrames = 1000;
    constexpr int kSlice = 512;
    Script.Flags = 0;
    Script.Channels = 3;
    Load();
    int slices = 0;
    Script.OnProcess = [&] {
        if (++slices > 1) {
            Script.Channels = 4;
            return;
        }
        // Declared and told during the first slice, while Script.Channels stays 3 until the
        // second. The spare channels and the set of outputs to clear must both follow in between.
        Script.Effect.numInputs = Script.Effect.numOutputs = 4;
        Script.AskHost(audioMasterIOChanged);
    };
    std::vector<float> input(kFrames, 0.25f);
    std::vector<std::vector<float>> buffers(4, std::vector<float>(kFrames, 9));
    float* inputs[] = {input.data(), input.data()};
    float* outputs[] = {buffers[0].data(), buffers[1].data(), buffers[2].data(), buffers[3].data()};

    EXPECT_TRUE(Plugin->Process(inputs, outputs, kFrames));
    EXPECT_EQ(slices, 2);
    EXPECT_EQ(buffers[0], std::vector(kFrames, 0.5f));
    // The caller gives no third input, so the plug-in gets silence there. Twice 0 added to a
    // cleared output is 0; a 9 would mean that it was not cleared.
    EXPECT_EQ(buffers[2], std::vector(kFrames, 0.0f)) << "it doubles silence";
    // Frames 0 to 511 belong to the slice before the fourth channel was declared and keep their 9.
    // The other 488 are cleared first and end at 0.
    const std::span fourth(buffers[3]);
    EXPECT_EQ(std::vector(fourth.begin(), fourth.begin() + kSlice), std::vector(kSlice, 9.0f)) << "not yet declared";
    EXPECT_EQ(std::vector(fourth.begin() + kSlice, fourth.end()), std::vector(kFrames - kSlice, 0.0f))
        << "only its result, once declared";
}

TEST_F(Processing, APluginThatRaisesWhileItRendersGetsTheChannelsItTellsOfNext) {
    constexpr int kFrames = 100;
    constexpr int kGrown = 128;
    // Whether it tells of more channels in the slice that raises, or afterwards on the owner's thread.
    for (const bool isToldWhileRendering : {true, false}) {
        SCOPED_TRACE(isToldWhileRendering ? "told while rendering" : "told afterwards");
        Script.Channels = 64;
        // The hook left from the round before would set 128 channels again.
        Script.OnProcess = nullptr;
        Load();
        // Changes what the plug-in declares and tells the host. It goes on using 64 channels until
        // the next hook sets Script.Channels.
        const auto grow = [&] {
            Script.Effect.numInputs = Script.Effect.numOutputs = kGrown;
            Script.AskHost(audioMasterIOChanged);
        };
        Script.OnProcess = [&] {
            if (isToldWhileRendering) grow();
            throw std::runtime_error("raised while rendering");
        };
        std::vector<float> input(kFrames, 0.25f), left(kFrames, 9), right(kFrames, 9);
        float* inputs[] = {input.data(), input.data()};
        float* outputs[] = {left.data(), right.data()};
        // The exception passes through Process to the caller, and what was told during the slice
        // must not be lost with it.
        EXPECT_ANY_THROW(Plugin->Process(inputs, outputs, kFrames));
        if (!isToldWhileRendering) grow();
        Script.OnProcess = [&] { Script.Channels = kGrown; };

        // The larger arrays must be ready by now: the plug-in uses 128 channels in this call, and
        // nothing may be allocated for them.
        const size_t allocations = AllocationCount();
        EXPECT_TRUE(Plugin->Process(inputs, outputs, kFrames));
        EXPECT_EQ(AllocationCount(), allocations);
        EXPECT_EQ(left, std::vector(kFrames, 0.5f));
        EXPECT_EQ(std::ranges::count(Script.Loudest, 0.0f), kGrown - 2);
    }
}

TEST_F(Processing, APluginWithoutItsRenderingEntryLeavesTheOutputsAsTheyWere) {
    Script.Renders = false;
    for (const int flags : {int{effFlagsCanReplacing}, 0}) {
        Script.Flags = flags | kEffectCanProcessDirect;
        Load();
        // Process tells of the missing entry by false, and the 9 put in beforehand is still there.
        EXPECT_EQ(ProcessFrame(false), 9);
        float sample = 1;
        // Both channels, on the input and the output side, share one sample, so that any rendering
        // would show in it.
        float* channels[] = {&sample, &sample};
        float** address = channels;
        Plugin->ProcessDirect(&address, &address, 1);
        EXPECT_EQ(sample, 1);
        // One call comes from ProcessFrame and one from ProcessDirect.
        EXPECT_EQ(TakeCalls({effProcessEvents}).size(), 2u) << "its events are still handed over";
    }
}

TEST_F(Processing, APluginWithoutItsOtherEntriesIsDrivenAsIfTheyDidNothing) {
    Script.HasParameterEntries = false;
    Load().SetParamValue(0, 1);
    EXPECT_EQ(Plugin->GetParamValue(0), 0);
    EXPECT_EQ(ProcessFrame(), 0.5f);

    // The dispatcher is what texts are asked through. Without it they come back empty, while
    // loading still succeeds and rendering, which has its own entry, goes on.
    Script.HasParameterEntries = true;
    Script.HasDispatcher = false;
    Load().SetParamValue(0, 1);
    EXPECT_TRUE(Plugin->Opened());
    EXPECT_EQ(Plugin->GetParamDisplay(0), L"");
    EXPECT_EQ(Plugin->GetProgramName(0), L"");
    EXPECT_EQ(ProcessFrame(), 0.5f);
    // Unloading has to manage without the dispatcher as well, so it is done here, inside the test.
    Plugin.reset();
}

TEST_F(Processing, OnlyTheParametersThatAPluginDeclaresReachIt) {
    constexpr int kAsked = 17;
    // Makes a check for one count. A count of -1 admits no index, just like 0.
    const auto within = [](int count) { return [count](int index) { return index >= 0 && index < count; }; };
    struct TCase {
        int AtLoading, Now;
    };
    // In the second the plug-in declares fewer later, and does not tell.
    for (const auto [atLoading, declared] : {TCase{1, 1}, {2, 1}, {0, 0}, {-1, -1}}) {
        SCOPED_TRACE(testing::Message() << atLoading << " declared at loading, " << declared << " now");
        Script.ParametersAsked.clear();
        Script.NumParams = atLoading;
        TVSTPlugin& plugin = Load();
        // Takes out what loading itself asked for, so that the list compared below starts empty.
        const std::vector<int> asked = std::exchange(Script.ParametersAsked, {});
        EXPECT_TRUE(std::ranges::all_of(asked, within(atLoading))) << testing::PrintToString(asked);
        // Changed in the loaded plug-in behind the host's back. In the second case a bound
        // remembered from loading would still let index 1 through.
        Script.Effect.numParams = declared;
        TakeCalls({});
        Owner.Automated.clear();
        Owner.Locks.clear();
        // From -1 to 16 there are 18 indices, kAsked + 1, and they go beyond both ends of each
        // declared range.
        for (int index = -1; index < kAsked; ++index) {
            plugin.SetParamValue(index, 0.9f, true, true);
            EXPECT_EQ(plugin.GetParamValue(index), within(declared)(index) ? 0.9f : 0) << index;
            plugin.GetParamName(index);
            plugin.GetParamLabel(index);
            plugin.GetParamDisplay(index);
        }
        // Each that it declares is set, read back and described, once.
        std::vector<int> reached;
        TCalls texts;
        for (int index = 0; index < declared; ++index) {
            // Once for setting the value and once for reading it back.
            reached.insert(reached.end(), {index, index});
            for (const int opcode : {effGetParamName, effGetParamLabel, effGetParamDisplay}) {
                texts.push_back({opcode, index});
            }
        }
        EXPECT_EQ(std::exchange(Script.ParametersAsked, {}), reached);
        EXPECT_EQ(TakeCalls({effGetParamName, effGetParamLabel, effGetParamDisplay}), texts);
        EXPECT_EQ(Owner.Automated.size(), kAsked + 1u) << "the owner still hears of every value";
        // Taken and released for each of the 18 values, even for those that do not reach the
        // plug-in.
        EXPECT_EQ(Owner.Locks.size(), 2 * (kAsked + 1u));
    }
}

TEST_F(Processing, DirectlyReachesOnlyAPluginThatOffersIt) {
    for (const bool isOffered : {false, true}) {
        if (isOffered) Script.Flags |= kEffectCanProcessDirect;
        float sample = 1;
        float* channels[] = {&sample, &sample};
        float** address = channels;
        Load().ProcessDirect(&address, &address, 1);
        // Both channels point to the same sample, which the plug-in doubles once for each: 1, 2,
        // 4.
        EXPECT_EQ(sample, isOffered ? 4 : 1);
        EXPECT_EQ(TakeCalls({effProcessEvents}).size(), 1u);
    }
}

TEST_F(Processing, TheOwnersLockIsHeldForAParameterOnlyWithoutAnEditorAndAlwaysReleased) {
    Script.Flags |= effFlagsHasEditor;
    // With an editor the lock is not taken, so this call adds nothing to Owner.Locks.
    Load().SetParamValue(0, 1);
    Script.Flags = 0;
    Script.RaisesAt = TFixtureScript::kSetParameter;
    // Without an editor the lock is taken, and its release must follow although the plug-in raises
    // in between.
    EXPECT_ANY_THROW(Load().SetParamValue(0, 1));
    EXPECT_EQ(Owner.Locks, std::vector({true, false}));
}

TEST_F(Processing, KeysAreNamedForTheCurrentProgram) {
    Script.OnCall = [](const TCall& call, void* ptr) {
        if (call.Opcode != effGetMidiKeyName) return;
        auto& request = *static_cast<MidiKeyName*>(ptr);
        // Program 2 and key 36 give 2 * 1000 + 36 = 2036, which shows that the host filled in
        // both.
        std::to_string(request.thisProgramIndex * 1000 + request.thisKeyNumber).copy(request.keyName, 8);
    };
    Load().SetProgram(2);
    // The hook has written a name, but the plug-in answers 0, so the name must not be used.
    EXPECT_EQ(Plugin->GetMidiKeyName(36), L"");
    Script.Answers[effGetMidiKeyName] = 1;
    EXPECT_EQ(Plugin->GetMidiKeyName(36), L"2036");
}

TEST_F(Processing, TheEngineSoundsAndAsksTheTimeWithoutOurAllocating) {
    TVSTPlugin& engine = Load({.FileName = EnginePath()});
    engine.SetParamValue(12, 0.5f);
    EXPECT_EQ(engine.GetParamDisplay(12), L"6.00");
    // The engine's parameters are 0 to 16, so 17 is past the end.
    EXPECT_EQ(engine.GetParamDisplay(17), L"");

    Owner.Time.PpqPosition = 9.5;
    engine.SetPlaying(true);
    // Loading and the display texts are done. From here to the end of the frame nothing may be
    // allocated, not even for the note that waits for it.
    const size_t allocations = AllocationCount();
    engine.NoteOn(60, 100, 0, false, 0);
    const float sample = ProcessFrame();
    EXPECT_EQ(AllocationCount(), allocations);
    EXPECT_TRUE(sample > 0 && sample < 1) << sample;
    EXPECT_EQ(Owner.TimeRequest, trPosition | trCycle);

    constexpr int kEnginesRequest = 0x3E02;
    // The callback answers with an integer that is the address of the time info.
    const auto& time = *reinterpret_cast<const VstTimeInfo*>(
        AudioMasterCallback(engine.Effect().Get(), audioMasterGetTime, 0, kEnginesRequest, nullptr, 0));
    EXPECT_EQ(time.flags, 0x3EC6) << "the engine's own request has already been told of the start";
    // The last multiple of four quarter notes that is not above the position 9.5.
    EXPECT_EQ(time.barStartPos, 8.0);
}

TEST_F(Processing, NotesArriveDetunedOnceAndInOrder) {
    TVSTPlugin& plugin = Load();
    // The nearest key is sent and the rest goes into the detune, in cents: 60.6 is key 61 less 40,
    // 60.25 is key 60 plus 25. 130.4 rounds to 130 with 40 cents, and the key is then held to 127.
    // The velocity of a note-off appears both in the MIDI data and in noteOffVelocity.
    plugin.NoteOn(60.6f, 100, 2, true, 5);
    plugin.NoteOff(60.25f, 64, 2, false, 6);
    plugin.NoteOn(130.4f, 1, 0, false, 7);
    // The status is in the lowest byte, so this is B0, 07, 7F.
    plugin.SendMidi(0x7F07B0, 8);
    ProcessFrame();
    // Nothing new waits for this second frame, and the events of the first must not be handed over
    // again.
    ProcessFrame();

    std::vector<std::vector<int>> heard;
    for (const VstMidiEvent& e : Script.Events) {
        heard.push_back(
            {e.midiData[0], e.midiData[1], e.midiData[2], e.detune, e.noteOffVelocity, e.flags, e.deltaFrames});
        // The 32 bytes of a VstMidiEvent less its type and byteSize fields.
        EXPECT_EQ(e.byteSize, 24);
    }
    EXPECT_EQ(heard, (std::vector<std::vector<int>>{{0x92, 61, 100, -40, 0, 1, 5},
                                                    {0x82, 60, 64, 25, 64, 0, 6},
                                                    {0x90, 127, 1, 40, 0, 0, 7},
                                                    {0xB0, 7, 127, 0, 0, 0, 8}}));

    Script.Events.clear();
    // Far more events than one frame usually brings. None may be dropped, and the offsets are
    // passed on as given although the frame is a single sample long.
    for (int i = 0; i < 3000; ++i) plugin.SendMidi(0xF8, i);
    ProcessFrame();
    ASSERT_EQ(Script.Events.size(), 3000u);
    EXPECT_EQ(Script.Events.back().deltaFrames, 2999);
}

TEST_F(Processing, APluginThatRefusesMidiGetsNoneUnlessForced) {
    // By -1 a plug-in says plainly that it cannot do what it is asked about.
    Script.Answers[effCanDo] = -1;
    TVSTPlugin& plugin = Load();
    for (const bool force : {false, true}) {
        plugin.ForceMidi = force;
        plugin.Refresh(true);
        plugin.NoteOn(60, 100, 0, false, 0);
        ProcessFrame();
        EXPECT_EQ(TakeCalls({effProcessEvents}).size(), force ? 1u : 0u);
    }
}

TEST_F(Processing, TimingReachesThePluginWhileItIsSuspended) {
    TVSTPlugin& plugin = Load();
    plugin.SetTimeSignature(4, 4, 96);
    // 196.875 samples a tick at 96 ticks make 18900 a beat, which is 44100 Hz at 140 beats a
    // minute. A quarter of that beat is the 4725 sent with the tempo below.
    EXPECT_EQ(plugin.SamplesPerTick(), 196.875);
    Script.Calls.clear();
    plugin.SetTempo(140);
    // A tempo of 0 gives no length for a beat, so zeros are sent instead of the result of a
    // division.
    plugin.SetTempo(0);
    // The plug-in is active here, so it is switched off, given the rate and switched on again.
    plugin.SetSampleRate(48000);
    plugin.SetActive(false);
    // The plug-in is already off: Reset sends nothing, and SetBlockSize sends the size without
    // switching.
    plugin.Reset();
    plugin.SetBlockSize(32);
    EXPECT_EQ(Script.Calls, (TCalls{{0x10000, 0, 4725, 140},
                                    {0x10000},
                                    {effMainsChanged},
                                    {effSetSampleRate, 0, 48000, 48000},
                                    {effMainsChanged, 0, 1},
                                    {effMainsChanged},
                                    {effSetBlockSize, 0, 32}}));

    // SetActive catches the exception and logs it, so it does not reach this test.
    Script.RaisesAt = effMainsChanged;
    plugin.SetActive(true);
    EXPECT_EQ(Owner.Lines.back(), "EXCEPTION in TVSTPlugin.SetActive: scripted");
}

TEST_F(Processing, ChannelsAreJoinedIntoPins) {
    constexpr int kStereo = kVstPinIsActive | kVstPinIsStereo;
    Script.Channels = 5;
    // Stereo neighbours become one pin. L and R are joined by a slash, two equal names are given
    // once, and Key, without flags, is mono and inactive. The outputs are not described, and their
    // five channels fall into two pairs and a single one.
    Script.InputPins = {{"L", kStereo}, {"R", kStereo}, {"Side", kStereo}, {"Side", kStereo}, {"Key", 0}};
    TVSTPlugin& plugin = Load();
    EXPECT_EQ(plugin.Pins(psInput),
              (std::vector<TPinInfo>{{"L / R", pkStereo}, {"Side", pkStereo}, {"Key", pkMono, false}}));
    EXPECT_EQ(plugin.Pins(psOutput), (std::vector<TPinInfo>{{"", pkStereo}, {"", pkStereo}, {"", pkMono}}));

    plugin.SetPinState(psInput, 0, false);
    // Reading the pins again must neither bring back the one switched off nor touch its neighbour.
    plugin.UpdateInfo();
    EXPECT_FALSE(plugin.PinState(psInput, 0));
    EXPECT_TRUE(plugin.PinState(psInput, 1));
}

using Programs = THosting;

TEST_F(Programs, KeepTheirEditsAndNewNamesOnlyInBankMode) {
    TVSTPlugin& plugin = Load();
    std::int32_t all = 0;
    std::int32_t set = 0;
    plugin.GetOptions(all, set);
    EXPECT_EQ(set, 774);

    // The round outside bank mode goes first, because it leaves program 0 as it was for the
    // second.
    for (const bool bankMode : {false, true}) {
        // The first argument limits the change to bank mode, even where the second has the bits of
        // all options.
        plugin.SetOptions(1 << poBankMode, bankMode ? all : 0);
        plugin.SetProgram(0);
        plugin.SetParamValue(1, 0.9f);
        std::wstring name = L"Mine";
        // The name is also a result: outside bank mode it comes back as "One", the name that stays
        // in force.
        plugin.SetProgramName(0, name, false);
        plugin.SetProgram(1);
        // 3 and -1 are no programs, so 1 stays chosen. The edit to program 0 was already kept or
        // undone when the line above left it.
        plugin.SetProgram(3);
        plugin.SetProgram(-1);
        EXPECT_EQ(Script.Program, 1);
        EXPECT_EQ(name, bankMode ? L"Mine" : L"One");
        EXPECT_EQ(Script.Programs[0], (TFixtureProgram{ToUtf8(name), {0.1f, bankMode ? 0.9f : 0.2f}}));
    }
}

TEST_F(Programs, AreNamedBySwitchingAndAlwaysSwitchedBack) {
    TVSTPlugin& plugin = Load();
    EXPECT_EQ(plugin.GetProgramName(2), L"Three");
    EXPECT_EQ(plugin.GetProgramName(3), L"");
    Script.RaisesAt = effGetProgramName;
    Script.Calls.clear();
    EXPECT_EQ(plugin.GetProgramName(1), L"");
    // The step back to program 0 is sent although asking for the name raised, and effEndSetProgram
    // still closes what effBeginSetProgram opened.
    EXPECT_EQ(TakeCalls({effBeginSetProgram, effSetProgram, effEndSetProgram}),
              (TCalls{{effBeginSetProgram}, {effSetProgram, 0, 1}, {effSetProgram}, {effEndSetProgram}}));

    // The visit that raised is over: the program that the plug-in now goes to by itself is named by the backup.
    Script.RaisesAt = TFixtureScript::kNever;
    Script.Program = 2;
    EXPECT_EQ(plugin.GetProgramName(2), L"One");
}

TEST_F(Programs, AreNotTakenForChangedByThePluginWhileWeVisitOneForItsName) {
    TVSTPlugin& plugin = Load();
    plugin.SetParamValue(0, 0.9f);
    // Many plug-ins ask for a display update whenever their program is set.
    Script.OnCall = [this](const TCall& call, void*) {
        // If the host took this for the plug-in's own change of program, it would copy the edited
        // 0.9 into the backup, and leaving program 0 would then bring back 0.9 instead of 0.1.
        if (call.Opcode == effSetProgram) Script.AskHost(audioMasterUpdateDisplay);
    };
    EXPECT_EQ(plugin.GetProgramName(2), L"Three");
    plugin.Programs().SetProgramNameAt(1, "Mine", false);
    Script.OnCall = nullptr;

    plugin.SetProgram(1);
    EXPECT_EQ(Script.Programs[0].Values[0], 0.1f) << "the program left is put back as it was chosen";
    // The backup must not land in the program that was merely visited either.
    EXPECT_EQ(Script.Programs[2].Values[0], 0.5f);
    EXPECT_EQ(plugin.GetProgramName(1), L"Mine");
}

TEST_F(Programs, AreCopiedAnewOnlyWhenBankModeIsLeft) {
    TVSTPlugin& plugin = Load();
    plugin.SetParamValue(0, 0.9f);
    // Bank mode is off already, so the edited 0.9 is not copied.
    plugin.SetOption(poBankMode, false);
    plugin.SetProgram(1);
    EXPECT_EQ(Script.Programs[0].Values[0], 0.1f) << "staying out of bank mode keeps the copy taken when chosen";

    plugin.SetOption(poBankMode, true);
    plugin.SetParamValue(0, 0.8f);
    // 0.8 is copied here. The edit to 0.7 comes later and is undone when program 1 is left.
    plugin.SetOption(poBankMode, false);
    plugin.SetParamValue(0, 0.7f);
    plugin.SetProgram(2);
    EXPECT_EQ(Script.Programs[1].Values[0], 0.8f) << "leaving bank mode copies the program as it stands";
}

TEST_F(Programs, TheBackupNamesTheCurrentProgram) {
    TVSTPlugin& plugin = Load();
    // The plug-in goes to another program by itself and renames the one it left; no display update tells of it.
    Script.Program = 2;
    Script.Programs[0].Name = "Uno";
    // The host has not heard of the change, so its backup, still that of program 0, answers for
    // the current one. Program 0 is no longer current and is asked of the plug-in itself.
    EXPECT_EQ(plugin.GetProgramName(2), L"One");
    EXPECT_EQ(plugin.GetProgramName(0), L"Uno");
}

TEST_F(Programs, AStoredBackupComesBackAsAChunk) {
    Script.Flags |= effFlagsProgramChunks;
    TVSTPlugin& plugin = Load();
    plugin.StoreProgramBackup();
    Script.Chunks[1] = "edited";
    plugin.RecallProgramBackup();
    EXPECT_EQ(Script.Chunks[1], "program");
    // Recalling does not use up the backup.
    EXPECT_TRUE(plugin.GetOption(poBackupStored));
}

TEST_F(Programs, OfAnOldPluginAreReadOnceAndSentAgainWhenChosen) {
    Script.Answers[effGetVstVersion] = 0;
    Script.Texts[effGetParamName] = "Cutoff";
    TVSTPlugin& plugin = Load();
    // The names were read at loading. With the calls cleared here, answering from them must show
    // neither a visit nor a question.
    Script.Calls.clear();
    EXPECT_EQ(plugin.GetProgramName(2), L"Three");
    EXPECT_EQ(plugin.GetParamName(1), L"Cutoff");
    EXPECT_EQ(TakeCalls({effSetProgram, effGetParamName}), TCalls{});

    plugin.SetOption(poBankMode, true);
    plugin.SetParamValue(0, 1);
    // Program 0 is the current one already, yet choosing it sends the values read at loading, and
    // 0.1 replaces the 1.
    plugin.SetProgram(0);
    EXPECT_EQ(plugin.GetParamValue(0), 0.1f);

    std::wstring name = L"Mine";
    // In bank mode the new name stays, here for a program that is not the current one.
    plugin.SetProgramName(2, name, false);
    EXPECT_EQ(plugin.GetProgramName(2), L"Mine");
}

}  // namespace
