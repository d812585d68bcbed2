/*
 * Checks the callback through which a VST 2 plug-in questions and notifies its host. A scripted
 * plug-in sends the opcodes, mostly after Load, sometimes from inside its own entry, dispatcher or
 * processing call. The answers come back as return values or through pointers, and whatever is
 * passed further on is recorded by the owner. Script, Owner and the loaded plug-in are shared
 * within a test, so the order of the steps matters.
 */
#include <xmmintrin.h>

#include "platform/ui/clock.h"
#include "vsthost/hosting.h"

namespace {

class Callback : public THosting {
protected:
    // Copies the answer, so later requests cannot change it. The address must not be null, which
    // is why the request made during the entry does not go through here.
    VstTimeInfo AskTime(int wanted) {
        return *reinterpret_cast<VstTimeInfo*>(Script.AskHost(audioMasterGetTime, 0, wanted));
    }
    // Takes the string by value because the callback wants a pointer to writable characters.
    std::intptr_t AskCanDo(std::string ability) { return Script.AskHost(audioMasterCanDo, 0, 0, ability.data()); }
};

TEST_F(Callback, TellsOfTheHost) {
    char product[64];
    // Without an effect there is no plug-in to ask about, so the version is still told but the
    // sample rate is 0.
    EXPECT_EQ(AudioMasterCallback(nullptr, audioMasterVersion, 0, 0, nullptr, 0), 2400);
    EXPECT_EQ(AudioMasterCallback(nullptr, audioMasterGetSampleRate, 0, 0, nullptr, 0), 0);
    AudioMasterCallback(nullptr, audioMasterGetProductString, 0, 0, product, 0);
    EXPECT_STREQ(product, "Plumo Wrapper");

    TVSTPlugin& plugin = Load();
    plugin.SetLatency(3, 4);
    plugin.SetProcessMode(0x10);
    plugin.StoreBlockSize(64);
    // Plain VST 2 opcodes: 16 and 17 ask for sample rate and block size, 18 and 19 for the
    // latencies set above, 23 for the process level, where 4 means offline. 99 is no opcode and
    // gets 0.
    const std::pair<int, int> answers[] = {{16, 44100}, {17, 64}, {18, 3},     {19, 4}, {23, 4},
                                           {24, 4},     {38, 1},  {34, 10010}, {99, 0}};
    for (const auto& [opcode, answer] : answers) EXPECT_EQ(Script.AskHost(opcode), answer) << opcode;
    EXPECT_EQ(ToWide(reinterpret_cast<char*>(Script.AskHost(audioMasterGetDirectory))), Staged(L""));
    EXPECT_EQ(AskCanDo("supplyIdle"), 1);
    EXPECT_EQ(AskCanDo("sizeWindow"), -1);
    EXPECT_EQ(AskCanDo("receiveVstTimeInfo"), -1);
    EXPECT_EQ(AskCanDo("startStopProcess"), 0);
}

TEST_F(Callback, AnswersOnlyForTheHostWhileTheEntryRuns) {
    std::vector<std::intptr_t> answers;
    // Runs inside the plug-in's entry function, before it has returned an effect. The answers are
    // gathered here and compared after loading.
    Script.OnEntry = [&] {
        for (const int opcode : {audioMasterVersion, audioMasterGetSampleRate, audioMasterGetTime,
                                 audioMasterUpdateDisplay, audioMasterIOChanged, audioMasterSizeWindow}) {
            answers.push_back(Script.AskHost(opcode, 0, ~0));
        }
        answers.push_back(AskCanDo("sizeWindow"));
    };
    Load();
    EXPECT_EQ(answers, (std::vector<std::intptr_t>{2400, 0, 0, 0, 0, 0, -1}));
    EXPECT_EQ(Owner.DisplayUpdates, 0);
    EXPECT_EQ(Owner.SizesAsked, std::vector<TSize>{});
}

TEST_F(Callback, TellsWhereTheSongIsAndAChangeOnlyOnce) {
    TVSTPlugin& plugin = Load();
    Owner.Time = {.PpqPosition = 9.5, .CycleStart = 4, .CycleEnd = 12};
    plugin.SetPlaying(true);
    // The request covers musical position, tempo, bar start, cycle and metre. The answer adds
    // transport bits, and its lowest bit says that the transport has changed; the next answer
    // lacks that bit.
    EXPECT_EQ(AskTime(0x3E02).flags, 0x3EC7);

    VstTimeInfo time{};
    Script.AskHost(audioMasterGetTime, 0, 0x3E02, &time);
    EXPECT_EQ(time.flags, 0x3EC6) << "a copy goes where the plug-in asks";
    EXPECT_EQ(std::vector({time.ppqPos, time.barStartPos, time.tempo, time.sampleRate, time.cycleEndPos}),
              std::vector({9.5, 8.0, 140.0, 44100.0, 12.0}));
    // Only position and cycle are requested from the owner. In 4/4 the bar around 9.5 starts at 8.
    EXPECT_EQ(Owner.TimeRequest, trPosition | trCycle);

    // The first call reports a jump and the second does not, yet the change must still be told at
    // the next request. With cycle positions off, their bit is missing, and so is the SMPTE bit
    // that was asked for.
    plugin.SetSongPosition(5, true);
    plugin.SetSongPosition(6, false);
    plugin.SetOption(poCyclePositions, false);
    EXPECT_EQ(AskTime(0x3E02 | kVstSmpteValid).flags, 0x2EC7);
    plugin.SetTimeSignature(6, 8, 96);
    // A 6/8 bar lasts three quarter notes, so 9.5 now lies in the bar that starts at 9.
    EXPECT_EQ(AskTime(kVstBarsValid).barStartPos, 9.0);
}

TEST_F(Callback, CountsToTheNextClockAndFromActivation) {
    // The counter stands 256 ms before its 32-bit wrap, so adding 5000 passes zero. Time since
    // activation must still come out as 5000 ms, or 5e9 ns. The clock is replaced before Load,
    // because the activation takes its starting time from it.
    std::uint32_t now = 0xFFFFFF00;
    auto clock = [&now] { return now; };
    MillisecondClock.Replace(Bind(clock));
    TVSTPlugin& plugin = Load();
    now += 5000;
    EXPECT_EQ(AskTime(kVstNanosValid).nanoSeconds, 5e9);
    // The replacement refers to local variables, so it has to go before they do.
    MillisecondClock.Replace({});

    Owner.Time.SamplesPerClock = 100;
    // With a clock every 100 samples, position 230 is 70 short of the next one at 300. Position
    // 300 itself counts a full clock ahead, while 0 answers 0.
    for (const auto& [position, distance] : {std::pair{0, 0}, {230, 70}, {300, 100}}) {
        plugin.SetSongPosition(position, false);
        EXPECT_EQ(AskTime(kVstClockValid).samplesToNextClock, distance);
    }
}

TEST_F(Callback, PassesOnAutomationEventsAndVendorRequests) {
    TVSTPlugin& plugin = Load();
    // Only index 1 may reach the owner. The call after the option is switched off must not arrive
    // either.
    for (const int index : {-1, 1, 2}) Script.AskHost(audioMasterAutomate, index, 0, nullptr, 0.5f);
    plugin.SetOption(poAcceptAutomation, false);
    Script.AskHost(audioMasterAutomate, 0);
    EXPECT_EQ(Owner.Automated, (std::vector{std::pair{1, 0.5f}}));

    char dump[] = "dump";
    VstMidiEvent note{.type = kVstMidiType, .midiData = {0x90, 60, 100, 0xFF}};
    VstMidiSysexEvent sysex{.type = kVstSysExType, .dumpBytes = 4, .sysexDump = dump};
    VstEvents events{2, 0, {reinterpret_cast<VstEvent*>(&note), reinterpret_cast<VstEvent*>(&sysex)}};
    Script.AskHost(audioMasterProcessEvents, 0, 0, &events);
    // The message is packed from the first three bytes, status lowest; the fourth, 0xFF, is left
    // out.
    EXPECT_EQ(Owner.Midi, std::vector{0x643C90u});
    EXPECT_EQ(Owner.SysEx, "dump");
    sysex.sysexDump = nullptr;
    Script.AskHost(audioMasterProcessEvents, 0, 0, &events);
    EXPECT_EQ(Owner.SysEx, "") << "a dump without its buffer arrives empty";

    std::pair<TVendorRecord, TVendorEntry> record{{.Count = 1}, {.Last = {0, 0, 42}}};
    Script.AskHost(audioMasterVendorSpecific, FourCC("QNvi"), 256, &record);
    EXPECT_EQ(Owner.VendorValue, 42);
    auto handler = [](TVSTPlugin&, int index, std::intptr_t, void*, float, std::intptr_t& result) { result = index; };
    // Once a handler is set, its result becomes the answer, here the index itself.
    plugin.VendorHandler = Bind(handler);
    EXPECT_EQ(Script.AskHost(audioMasterVendorSpecific, 9), 9);

    std::int32_t told = 0;
    // Reads the number during the call, while the pointer is sure to be valid, and is removed
    // again before the local variable ends.
    Script.OnCall = [&told](const TCall&, void* ptr) { told = *static_cast<const std::int32_t*>(ptr); };
    Script.Calls.clear();
    plugin.SendVendorCommand(5);
    Script.OnCall = nullptr;
    EXPECT_EQ(Script.Calls, (TCalls{{effVendorSpecific, FourCC("QNVS"), 7}}));
    EXPECT_EQ(told, 5);
}

TEST_F(Callback, EventsPassOverTheHolesInTheirList) {
    VstMidiEvent note{.type = kVstMidiType, .midiData = {0x90, 60, 100}};
    VstEvents holeFirst{1, 0, {nullptr}};
    VstEvents holeSecond{2, 0, {reinterpret_cast<VstEvent*>(&note), nullptr}};
    // The lists are sent from inside the processing call. One holds nothing but a null entry, the
    // other a note followed by one, and only the note may arrive.
    Script.OnProcess = [&] {
        for (VstEvents* events : {&holeFirst, &holeSecond}) Script.AskHost(audioMasterProcessEvents, 0, 0, events);
    };
    Load();
    float sample = 0;
    float* channels[] = {&sample, &sample};
    Plugin->Process(channels, channels, 1);
    EXPECT_EQ(Owner.Midi, std::vector{0x643C90u});
}

TEST_F(Callback, FollowsAPluginThatChangesItself) {
    TVSTPlugin& plugin = Load();
    // Changes the effect's own fields first, as a plug-in does, and then notifies the host, which
    // has to read them again.
    Script.Effect.initialDelay = 64;
    Script.Effect.numOutputs = 6;
    EXPECT_EQ(Script.AskHost(audioMasterIOChanged), 1);
    EXPECT_EQ(Owner.LatencyChanges, 1);
    EXPECT_EQ(plugin.Capabilities().Bits(), 0x11381D | 0x340);

    Script.Program = 2;
    // Every call that the host makes in response triggers another notification. The owner must
    // hear of one update only, so nested ones are not passed on.
    Script.OnCall = [this](const TCall&, void*) { Script.AskHost(audioMasterUpdateDisplay); };
    Script.AskHost(audioMasterUpdateDisplay);
    Script.OnCall = nullptr;
    EXPECT_EQ(Owner.DisplayUpdates, 1);
    // The edit goes to program 2, which the plug-in chose by itself. Leaving it for program 0 puts
    // back the 0.5 that it held when the host noticed the switch.
    plugin.SetParamValue(0, 1);
    plugin.SetProgram(0);
    EXPECT_EQ(Script.Programs[2].Values[0], 0.5f) << "the program that it went to has its backup";
}

TEST_F(Callback, PutsTheFloatingPointStateBackUnlessToldNotTo) {
    TVSTPlugin& plugin = Load();
    // With the option on, the rounding mode set before the call survives it; with it off, it does
    // not. The second pass therefore also leaves the thread without upward rounding for later
    // tests.
    for (const bool keep : {true, false}) {
        plugin.SetOption(poKeepFpuState, keep);
        _MM_SET_ROUNDING_MODE(_MM_ROUND_UP);
        Script.AskHost(audioMasterVersion);
        EXPECT_EQ(_MM_GET_ROUNDING_MODE() == _MM_ROUND_UP, keep);
    }
}

}  // namespace
