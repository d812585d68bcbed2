/*
 * Writes what a hosted plug-in holds to bytes and reads it back, as a preset file of one program
 * or a bank, as its saved state, or as a VST3 preset. The fixture turns both directions into byte
 * vectors, so a test can compare the layout, cut it short or damage it. Script is the plug-in's
 * side, with its programs, chunks, flags and answers. Owner is the host's side and records
 * messages, log lines and display updates. A typical test saves, scrambles Script, loads, and
 * compares Script with the factory programs.
 */
#include "platform/ui/message_box.h"
#include "vsthost/bytes.h"
#include "vsthost/formats/window_stream.h"
#include "vsthost/helpers/hint_message_box.h"
#include "vsthost/hosting.h"
#include "vsthost/vst2/preset_component.h"

namespace {

using TLog = std::vector<std::pair<std::string, TLogStyle>>;

// Each helper opens a stream of its own, so nothing but the byte vector passes from a save to a
// load. State is a second name for this fixture, which lists the tests of SaveRestoreState under
// their own suite.
class Presets : public THosting {
protected:
    TBytes SavePreset(bool singleProgram) {
        TMemoryStream stream;
        Plugin->SaveCubasePreset(stream, singleProgram);
        return {stream.Bytes().begin(), stream.Bytes().end()};
    }
    void LoadPreset(const TBytes& bytes) {
        TMemoryStream stream(bytes);
        Plugin->LoadCubasePreset(stream);
    }
    // SaveRestoreState does both jobs: true writes the state to the stream, false in RestoreState
    // reads it.
    TBytes SaveState() {
        TMemoryStream stream;
        Plugin->SaveRestoreState(stream, true);
        return {stream.Bytes().begin(), stream.Bytes().end()};
    }
    /// Answers where that leaves the stream.
    std::int64_t RestoreState(const TBytes& bytes) {
        TMemoryStream stream(bytes);
        Plugin->SaveRestoreState(stream, false);
        return stream.Position();
    }
    // Overwrites the names, values and both chunks in Script, so that a later match can come only
    // from what was loaded. The chosen program, Script.Program, is left as it is.
    void Scramble() {
        for (TFixtureProgram& program : Script.Programs) program = {"?", {0, 0}};
        Script.Chunks[0] = Script.Chunks[1] = "?";
    }

    /// The log since it was last asked, with the lines' styles.
    TLog TakeLog() {
        TLog log;
        for (std::size_t i = 0; i < Owner.Lines.size(); ++i) log.emplace_back(Owner.Lines[i], Owner.Styles[i]);
        // Text and style lie in two parallel vectors, which are cleared together so that their
        // indices keep matching.
        Owner.Lines.clear();
        Owner.Styles.clear();
        return log;
    }

    // Copied when the fixture is built, before a test can change Script. It holds One, Two and
    // Three with the values 0.1 to 0.6, two for each.
    const std::vector<TFixtureProgram> Factory = Script.Programs;
};
using State = Presets;

/// The words of a preset file's first head that follow "CcnK": byte size, kind, version, id, version, count.
std::vector<std::int32_t> HeadOf(const TBytes& file) {
    // Expects at least 28 bytes: the four that are skipped and six words of four.
    TByteReader reader(file);
    reader.Skip(sizeof(std::int32_t));
    std::vector<std::int32_t> words(6);
    for (std::int32_t& word : words) word = reader.ReadBigEndian<std::int32_t>();
    return words;
}

TEST_F(Presets, TheEnginesProgramBankAndStateComeBack) {
    TVSTPlugin& engine = Load({.FileName = EnginePath()});
    // Sixteenths from 0 to 1 are exact in a float and differ for each of the 17 parameters, so a
    // swapped or rounded value would show.
    for (int i = 0; i < 17; ++i) engine.SetParamValue(i, i / 16.0f);
    const std::vector<float> values = engine.Effect().GetParameters();
    const TBytes program = SavePreset(true);
    const TBytes bank = SavePreset(false);
    const TBytes state = SaveState();
    // A program is 7 words, a name of 28 bytes and 17 values: 28 + 28 + 68 = 124. A bank puts 156
    // bytes before its one program. The state has 17 bytes of marker, options and chunk size, then
    // program and value count (8), the values (68), the name count (4) and one name field (25),
    // together 122.
    EXPECT_EQ(program.size(), 124u);
    EXPECT_EQ(bank.size(), 156u + 124u);
    EXPECT_EQ(state.size(), 122u);
    const std::int32_t id = engine.Effect()->uniqueID;
    const std::int32_t version = engine.Effect()->version;
    // The size word leaves out "CcnK" and itself, 8 bytes: 124 - 8 = 116 here, and 280 - 8 = 272
    // for the bank.
    EXPECT_EQ(HeadOf(program), (std::vector{116, FourCC("FxCk"), 1, id, version, 17}));
    // The bank's size covers its own 148 bytes and its one program, 56 bytes and 17 values.
    EXPECT_EQ(HeadOf(bank), (std::vector{148 + 56 + 4 * 17, FourCC("FxBk"), 1, id, version, 1}));

    for (const TBytes* saved : {&program, &bank, &state}) {
        // Loaded anew for each, so that the values of the round before cannot stand in for a load
        // that did nothing.
        Load({.FileName = EnginePath()});
        // The state has its own reader. The cast to void gives both branches the same type.
        saved == &state ? void(RestoreState(state)) : LoadPreset(*saved);
        EXPECT_EQ(Plugin->Effect().GetParameters(), values);
    }
    EXPECT_EQ(Owner.Shown, TLines{});
}

TEST_F(Presets, ABankFillsTheProgramsThatThePluginHas) {
    Load().SetProgram(1);
    const TBytes bank = SavePreset(false);
    // The fourth program follows the bank's three as plain extra bytes; the bank's head is not
    // adjusted to it. It has to be ignored, and program 1 must stay chosen.
    const TBytes withOneTooMany = BytesOf(bank, SavePreset(true));
    Scramble();
    LoadPreset(withOneTooMany);
    EXPECT_EQ(Script.Programs, Factory);
    EXPECT_EQ(Script.Program, 1);
}

TEST_F(Presets, ABankNamesEveryProgramAsTheOwnerSeesIt) {
    Load().SetProgram(1);
    // The plug-in renames its current program by itself; outside bank mode that one keeps the name it was chosen by.
    Script.Programs[1].Name = "Deux";
    const TBytes bank = SavePreset(false);
    Scramble();
    LoadPreset(bank);
    std::vector<std::string> names;
    for (const TFixtureProgram& program : Script.Programs) names.push_back(program.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"One", "Two", "Three"}));
}

// The programs tried, -1 to 3, pass both ends of 0 and of 2 declared ones. Naming, choosing,
// backup, presets and state are all driven in and out of bank mode, and only then are the recorded
// calls examined.
TEST_F(Presets, NoProgramIsNamedToThePluginThatItDoesNotDeclare) {
    struct TCase {
        int Declared;
        std::intptr_t VstVersion;
        /// What it answers to effGetProgram.
        int Current;
    };
    // Each also from before VST 2, and at loading on a program beyond those that it declares.
    for (const auto [declared, version, current] : {TCase{0, 2400, 1}, {0, 1, 1}, {2, 2400, 2}, {2, 1, 2}}) {
        // Starts each case from a default script; only Misbehave is carried over.
        Script = {.Misbehave = Script.Misbehave};
        Script.NumPrograms = declared;
        Script.Answers[effGetVstVersion] = version;
        Script.Program = current;
        Load();
        for (const bool isBankMode : {false, true}) {
            Plugin->SetOption(poBankMode, isBankMode);
            for (int program = -1; program <= 3; ++program) {
                // Made anew for each program, because SetProgramName can put another name into its
                // argument.
                std::wstring name = L"Renamed";
                Plugin->SetProgramName(program, name, true);
                Plugin->SetProgram(program);
            }
            Plugin->StoreProgramBackup();
            Plugin->RecallProgramBackup();
            const TBytes program = SavePreset(true), bank = SavePreset(false), state = SaveState();
            LoadPreset(program);
            LoadPreset(bank);
            RestoreState(state);
        }
        const std::string row = std::to_string(declared) + " declared, version " + std::to_string(version) + ": ";
        int selections = 0;
        for (const TCall& call :
             TakeCalls({effSetProgram, effGetProgramNameIndexed, effSetProgramName, effGetProgramName})) {
            // effSetProgram carries the program in its value, effGetProgramNameIndexed in its
            // index. The other two opcodes speak of the current program, so for them it matters
            // only that the plug-in declares one at all.
            const std::intptr_t program = call.Opcode == effSetProgram ? call.Value : call.Index;
            if (call.Opcode == effSetProgram || call.Opcode == effGetProgramNameIndexed) {
                EXPECT_TRUE(program >= 0 && program < declared) << row << "opcode " << call.Opcode << " of " << program;
            } else {
                EXPECT_GT(declared, 0) << row << "opcode " << call.Opcode;
            }
            selections += call.Opcode == effSetProgram;
        }
        // Without this, the checks above would also pass if no program had been selected where
        // there are some.
        EXPECT_EQ(selections > 0, declared > 0) << row;
    }
}

TEST_F(Presets, AProgramSetsTheParametersThatBothHave) {
    // The plug-in has two parameters, and its first program starts at 0.1 and 0.2. A single value
    // leaves the 0.2 alone; of three values the 1.0 has nowhere to go.
    const std::pair<std::vector<float>, std::vector<float>> cases[] = {
        {{0.5f}, {0.5f, 0.2f}},
        {{0.5f, 0.75f, 1.0f}, {0.5f, 0.75f}},
    };
    for (const auto& [values, expected] : cases) {
        Load();
        Owner.Automated.clear();
        const auto count = static_cast<std::int32_t>(values.size());
        // The byte size and the plug-in's version are 0 here, which loading accepts. The id has to
        // be the fixture's own, "Fixt".
        TBytes preset = BytesOf("CcnK", 0, "FxCk", Big(1), "Fixt", 0, Big(count), Field("New", 28));
        // Values are stored as the big-endian words of their bits.
        for (const float value : values) preset = BytesOf(preset, Big(std::bit_cast<std::int32_t>(value)));
        LoadPreset(preset);
        EXPECT_EQ(Script.Programs[0], (TFixtureProgram{"New", expected}));
        // The owner hears of one value in the first case and of two in the second, not of the
        // dropped third.
        EXPECT_EQ(std::ssize(Owner.Automated), std::min(count, 2));
    }
}

TEST_F(Presets, OpenAndCloseTheirSectionsOfTheLog) {
    Load();
    // Drops what loading has logged, so that the comparisons begin with the save.
    TakeLog();
    const TBytes program = SavePreset(true);
    EXPECT_EQ(TakeLog(), (TLog{{"SaveCubasePreset", {.Verbose = false, .Indent = +1}},
                               {"uniqueid=Fixt", {.Verbose = false}},
                               {"Finished (SaveCubasePreset)", {.Verbose = false, .Indent = -1}}}));
    LoadPreset(program);
    EXPECT_EQ(TakeLog(), (TLog{{"LoadCubasePreset", {.Verbose = false, .Indent = +1}},
                               {"unique=Fixt magic=FxCk", {}},
                               {"id=Fixt", {}},
                               {"Finished (LoadCubasePreset)", {.Indent = -1}}}));
    LoadPreset(BytesOf("no preset"));
    EXPECT_EQ(TakeLog(), (TLog{{"LoadCubasePreset", {.Verbose = false, .Indent = +1}}}));

    const TBytes state = SaveState();
    EXPECT_EQ(TakeLog(), (TLog{{"TVSTPlugin - SAVE", {.Indent = +1}}, {"Finished (SAVE)", {.Indent = -1}}}));
    RestoreState(state);
    EXPECT_EQ(TakeLog(), (TLog{{"TVSTPlugin - RESTORE", {.Indent = +1}}, {"Finished (RESTORE)", {.Indent = -1}}}));
    // Four bytes that are no known layout. The section is still closed, by a line of its own.
    RestoreState(BytesOf(123456));
    EXPECT_EQ(TakeLog(), (TLog{{"TVSTPlugin - RESTORE", {.Indent = +1}}, {"Finished (early)", {.Indent = -1}}}));

    // Script.Flags takes effect at loading, so the plug-in is loaded again for the chunk path,
    // which logs one more line inside the section.
    Script.Flags |= effFlagsProgramChunks;
    Load();
    TakeLog();
    SaveState();
    EXPECT_EQ(
        TakeLog(),
        (TLog{{"TVSTPlugin - SAVE", {.Indent = +1}}, {"before effGetChunk", {}}, {"Finished (SAVE)", {.Indent = -1}}}));
}

TEST_F(Presets, ChunksGoToTheirOwnScope) {
    Script.Flags |= effFlagsProgramChunks;
    Load();
    const TBytes program = SavePreset(true);
    const TBytes bank = SavePreset(false);
    Scramble();
    LoadPreset(program);
    // The bank chunk is still the scrambled one: a program preset must not touch it.
    EXPECT_EQ(Script.Chunks[0] + Script.Chunks[1], "?program");
    // One byte is missing at the end of the chunk; the three that remain are handed over.
    LoadPreset({bank.begin(), bank.end() - 1});
    EXPECT_EQ(Script.Chunks[0], "ban");

    // Takes the chunk flag from the plug-in that is already loaded. A bank that holds a chunk is
    // then refused with a message, and the earlier "ban" stays.
    Script.Effect.flags = 0;
    LoadPreset(bank);
    EXPECT_EQ(Script.Chunks[0], "ban");
    EXPECT_EQ(Owner.Shown, TLines{"^eThis preset is not for this plugin"});
}

TEST_F(Presets, AForeignIdChangesNothingAndAMissingOneIsAskedAbout) {
    Load();
    int answer = 0;
    // Gives the scripted answer only to a request with flags 36, so that another kind of box
    // cannot be taken for consent.
    auto box = [&answer](const TMessageBoxRequest& request) { return request.Flags == 36 ? answer : 0; };
    RunMessageBox.Replace(Bind(box));
    // The foreign id 5 is paired with IDYES, so its refusal cannot come from the answer. The order
    // matters: nothing is loaded anew between the rounds, and the last one overwrites program 0,
    // which the first two compare with the factory's.
    for (const auto& [id, button, isLoaded] : {std::tuple{5, IDYES, false}, {0, IDNO, false}, {0, IDYES, true}}) {
        answer = button;
        LoadPreset(BytesOf("CcnK", 0, "FxCk", Big(1), id, 0, Big(3), Field("New", 28), 0, 0, 0));
        EXPECT_EQ(Script.Programs[0], (isLoaded ? TFixtureProgram{"New", {0, 0}} : Factory[0]));
    }
    // The box refers to the local answer, so it is taken out before the test returns.
    RunMessageBox.Replace({});
    EXPECT_EQ(Owner.Shown.size(), 2u);
}

TEST(HintMessageBox, ShowsTheShortPartAsCaptionAndTheLongPartAsText) {
    std::vector<std::pair<std::wstring, std::wstring>> shown;
    auto box = [&shown](const TMessageBoxRequest& request) {
        shown.emplace_back(request.Caption, request.Text);
        return request.Flags == MB_YESNO ? IDYES : IDNO;
    };
    RunMessageBox.Replace(Bind(box));
    // The box answers the two flags differently, which shows that flags and answer both pass
    // through. Without a bar the whole string serves as caption and as text.
    EXPECT_EQ(HintMessageBox(L"Preset|Load it anyway?", MB_YESNO), IDYES);
    EXPECT_EQ(HintMessageBox(L"Load it anyway?", MB_OK), IDNO);
    RunMessageBox.Replace({});
    EXPECT_EQ(shown, (std::vector<std::pair<std::wstring, std::wstring>>{{L"Preset", L"Load it anyway?"},
                                                                         {L"Load it anyway?", L"Load it anyway?"}}));
}

TEST_F(Presets, AVst3PresetIsTakenOnlyUnderThePluginsClassId) {
    Script.Texts[effGetEffectName] = "Chorus";
    const auto bankAfter = [this](const char* classId, const char* state, const char* chunkId = "Comp") {
        TMemoryStream stream(VstPreset(classId, state, chunkId));
        Load().LoadVstPreset(stream);
        return Script.Chunks[0];
    };
    // Differs from the id accepted below in a single digit of its fourth byte, 47 for 46.
    EXPECT_EQ(bankAfter("5653544769787463686F727573000000", "foreign"), "bank");
    // The class id matches here, but the state lies under "Cont" instead of "Comp" and is not
    // handed over as the bank.
    EXPECT_EQ(bankAfter("5653544669787463686F727573000000", "of the editor", "Cont"), "bank");
    EXPECT_EQ(bankAfter("5653544669787463686F727573000000", "derived"), "derived");

    // From here on the plug-in answers the vendor call and tells its id itself, which then counts
    // instead of the derived one.
    Script.Answers[effVendorSpecific] = 1;
    Script.OnCall = [](const TCall& call, void* ptr) {
        // In memory the first three fields of a Windows GUID are little-endian: the text 01020304
        // 0506 0708 becomes 4 3 2 1, 6 5, 8 7. The remaining eight bytes keep their order.
        if (call.Value == FourCC("FUID")) *static_cast<TUID*>(ptr) = {4, 3, 2, 1, 6, 5, 8, 7};
    };
    EXPECT_EQ(bankAfter("01020304050607080000000000000000", "told"), "told");
    EXPECT_EQ(Plugin->Info().ClassId[0], 4);
}

TEST_F(Presets, AVst3PresetIsNotUndoneByLeavingTheProgram) {
    Script.Flags |= effFlagsProgramChunks;
    Script.Texts[effGetEffectName] = "Chorus";
    // Setting the bank also changes the plug-in's current program, which is the one that the host
    // keeps a backup of.
    Script.OnCall = [this](const TCall& call, void*) {
        if (call.Opcode == effSetChunk && call.Index == kBankChunk) Script.Chunks[kProgramChunk] = "of the preset";
    };
    TMemoryStream stream(VstPreset("5653544669787463686F727573000000", "bank"));
    Load().LoadVstPreset(stream);
    // Outside bank mode the program that is left is put back from its backup. Loading must
    // therefore renew the backup, or the old chunk would overwrite what the preset brought.
    Plugin->SetProgram(1);
    EXPECT_EQ(Script.Chunks[kProgramChunk], "of the preset");
}

TEST_F(Presets, TheFakeComponentTradesTheBankChunk) {
    Load();
    const TUID classId{1, 2, 3};
    TVSTPresetFakeComponent component(Plugin->Effect(), classId);
    TMemoryStream file(BytesOf("skipped", "new bank"));
    const auto window = TBStream::Create(&file, 0, file.Size(), true);
    // "skipped" has 7 bytes, so the component has to read from where the stream stands, and take
    // the 8 bytes up to its end.
    window->Seek(7, kIBSeekSet, nullptr);
    EXPECT_EQ(component.SetState(window.get()), kResultOk);
    EXPECT_EQ(Script.Chunks[kBankChunk], "new bank");

    TMemoryStream written;
    EXPECT_EQ(component.GetState(TBStream::Create(&written, 0, 0, false).get()), kResultOk);
    EXPECT_TRUE(std::ranges::equal(written.Bytes(), BytesOf("new bank")));
    // With an empty chunk there is nothing to write, which is told by kResultFalse instead of an
    // empty success.
    Script.Chunks[kBankChunk].clear();
    EXPECT_EQ(component.GetState(TBStream::Create(&written, 0, 0, false).get()), kResultFalse);

    TUID told{};
    EXPECT_EQ(component.GetControllerClassId(told), kResultOk);
    EXPECT_EQ(told, classId);
    void* object = nullptr;
    EXPECT_EQ(component.queryInterface(IBStream::kId, &object), kResultOk);
    // A void pointer is not adjusted to a base class, so the address of the IComponent part is
    // compared.
    EXPECT_EQ(object, static_cast<IComponent*>(&component));
}

TEST_F(State, OfABankRestoresEveryProgramAndTheOptions) {
    Load().SetOption(poBankMode, true);
    Plugin->SetOption(poCyclePositions, false);
    Plugin->SetProgram(1);
    const TBytes state = SaveState();
    // -9 marks the layout. In the options byte, 1 stands for bank mode and 2 for cycle positions
    // switched off, as the states saved in the tests below show. -2 says that a 64-bit chunk size
    // follows, here 0. Then come program 1, the 6 values of 3 programs with 2 each, and 3 names.
    EXPECT_EQ(state, BytesOf(-9, std::uint8_t{7}, -2, std::int64_t{0}, 1, 6, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 3,
                             Field("One", 25), Field("Two", 25), Field("Three", 25)));

    Scramble();
    // Loaded anew, so that both options can be seen to come from the state and not from the
    // settings above.
    Load();
    // Data of the owner's follows in the same stream, so reading must stop exactly at the end of
    // the state.
    EXPECT_EQ(RestoreState(BytesOf(state, "the owner's own data")), std::ssize(state));
    EXPECT_EQ(Script.Programs, Factory);
    EXPECT_EQ(Script.Program, 1);
    EXPECT_TRUE(Plugin->GetOption(poBankMode));
    EXPECT_FALSE(Plugin->GetOption(poCyclePositions));
}

TEST_F(State, OfOneProgramGoesToThatProgramOrElseTheFirst) {
    Load();
    // Programs run from 0 to 2. The positions 3 and -1 fall outside, and their sound goes to
    // program 0.
    for (const auto& [stored, used] : {std::pair{2, 2}, {3, 0}, {-1, 0}}) {
        Scramble();
        // A plain 32-bit chunk size of 0 stands here where saving writes -2 and 64 bits. The third
        // value, 0.9, is beyond the two parameters and is dropped.
        RestoreState(BytesOf(-9, std::uint8_t{0}, 0, stored, 3, 0.7f, 0.8f, 0.9f, 1, Field("Solo", 25)));
        EXPECT_EQ(Script.Program, used);
        EXPECT_EQ(Script.Programs[used], (TFixtureProgram{"Solo", {0.7f, 0.8f}}));
        EXPECT_EQ(Plugin->GetProgramName(used), L"Solo");
    }
}

TEST_F(State, OfAnEarlierLayoutGoesWhereThatLayoutSays) {
    struct TCase {
        TBytes Bytes;
        // The program current afterwards. A layout that stores none leaves the 1 chosen before.
        int Program;
        // The bank chunk followed by the program chunk, where "?" is what Scramble left.
        std::string Chunks;
        TFixtureProgram First{"?", {0, 0}};
    };
    const TBytes values = BytesOf(2, 0.7f, 0.8f, 1, Field("Old", 25));
    const TFixtureProgram filled{"Old", {0.7f, 0.8f}};
    // A first number that is not negative is a value count; otherwise it marks the layout. -1 and
    // -2 have a chunk size and a chunk, the latter with values behind it. -4 has the program
    // before the size, -5 at the very end. In -6 the size comes before the program, and the 0 byte
    // sends the chunk to the program's scope.
    const TCase cases[] = {
        {values, 1, "??", filled},
        {BytesOf(-1, 3, "abc"), 1, "abc?"},
        {BytesOf(-2, 3, "abc", values), 1, "abc?", filled},
        {BytesOf(-4, 2, 3, "abc"), 2, "abc?"},
        {BytesOf(-5, 0, 0, values, 2), 2, "??", filled},
        {BytesOf(-6, std::uint8_t{0}, 3, 2, "abc"), 2, "?abc"},
    };
    for (const TCase& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        Load().SetProgram(1);
        Scramble();
        RestoreState(expected.Bytes);
        EXPECT_EQ(Script.Program, expected.Program);
        EXPECT_EQ(Script.Chunks[kBankChunk] + Script.Chunks[kProgramChunk], expected.Chunks);
        EXPECT_EQ(Script.Programs[0], expected.First);
    }
}

TEST_F(State, OfAnOldPluginHoldsItsCurrentSoundEvenInBankMode) {
    Script.Answers[effGetVstVersion] = 0;
    Load().SetProgram(2);
    Plugin->SetOption(poBankMode, true);
    // Bank mode is on, yet one program is written, and at position 0 although program 2 is chosen:
    // 0.5 and 0.6 are the values of Three.
    EXPECT_EQ(SaveState(), BytesOf(-9, std::uint8_t{5}, -2, std::int64_t{0}, 0, 2, 0.5f, 0.6f, 1, Field("Three", 25)));
}

TEST_F(State, OfAnEmptyChunkHoldsValuesOnlyOutsideBankMode) {
    Script.Flags |= effFlagsProgramChunks;
    Script.Chunks[kBankChunk].clear();
    Load().SetProgram(2);
    // The 8 in 12 stands for the chunk flag. As the chunk is empty, the values and name of the
    // current program are written in its place.
    EXPECT_EQ(SaveState(), BytesOf(-9, std::uint8_t{12}, -2, std::int64_t{0}, 2, 2, 0.5f, 0.6f, 1, Field("Three", 25)));
    Plugin->SetOption(poBankMode, true);
    // The 1 of bank mode is added. The chosen program is still stored, followed by no values and
    // no names.
    EXPECT_EQ(SaveState(), BytesOf(-9, std::uint8_t{13}, -2, std::int64_t{0}, 2, 0, 0));

    Scramble();
    Plugin->SetProgram(0);
    TakeCalls({});
    // A state without a sound, and without the bit of bank mode. It must choose program 2 and
    // leave bank mode, but send neither a chunk nor names, which would wipe what the plug-in
    // holds.
    RestoreState(BytesOf(-9, std::uint8_t{8}, -2, std::int64_t{0}, 2, 0, 0));
    EXPECT_EQ(TakeCalls({effSetChunk, effSetProgramName}), TCalls{});
    EXPECT_EQ(Script.Programs, std::vector<TFixtureProgram>(3, {"?", {0, 0}}));
    EXPECT_EQ(Script.Program, 2);
    EXPECT_FALSE(Plugin->GetOption(poBankMode));
}

TEST_F(State, ThatCannotBeWrittenIsReported) {
    // Refuses writes of 100 bytes or more, so the short fields go through and the chunk of 100
    // bytes fails.
    struct TFullDisk : TMemoryStream {
        std::int64_t Write(const void* buffer, std::int64_t count) override {
            return count < 100 ? TMemoryStream::Write(buffer, count) : 0;
        }
    } stream;
    Script.Flags |= effFlagsProgramChunks;
    Script.Chunks[kBankChunk].resize(100);
    Load().SaveRestoreState(stream, true);
    EXPECT_EQ(Owner.Shown, TLines{"Error|There was an error writing the settings for the vst plugin "
                                  "\"fixture_plugin\".\r\nThe settings may not have been saved."});
    EXPECT_EQ(Owner.Lines.back(), "Finished (SAVE)");
}

TEST_F(State, OfAChunkPostponesDisplayUpdates) {
    Script.Flags |= effFlagsProgramChunks;
    Load().SetProgram(2);
    Script.OnCall = [this](const TCall& call, void*) {
        // The update asks for the program, and many a plug-in answers both requests in the same memory.
        if (call.Opcode == effGetProgram && Owner.DisplayUpdates == 0) Script.Chunks[kBankChunk] = "gone";
        if ((call.Opcode != effGetChunk && call.Opcode != effSetChunk) || call.Index != 0) return;
        const int before = Owner.DisplayUpdates;
        // Two requests within one chunk call are held back and then delivered as a single update:
        // the count is 1 after saving and 2 after restoring.
        Script.AskHost(audioMasterUpdateDisplay);
        Script.AskHost(audioMasterUpdateDisplay);
        EXPECT_EQ(Owner.DisplayUpdates, before);
    };
    const TBytes state = SaveState();
    EXPECT_EQ(state, BytesOf(-9, std::uint8_t{12}, -2, std::int64_t{4}, 2, "bank"));
    EXPECT_EQ(Owner.DisplayUpdates, 1);
    Scramble();
    RestoreState(state);
    EXPECT_EQ(Script.Chunks[0], "bank");
    EXPECT_EQ(Owner.DisplayUpdates, 2);
}

TEST_F(State, ThatIsEmptyUnknownOrCutChangesNothing) {
    Load().SetProgram(2);
    const TBytes whole = SaveState();
    Plugin->SetProgram(1);
    RestoreState(BytesOf(123456));
    EXPECT_EQ(Owner.Lines.back(), "Finished (early)");
    EXPECT_FALSE(Plugin->GetOption(poBankMode));
    RestoreState(BytesOf(-10, whole));
    EXPECT_EQ(Owner.Shown, TLines{});

    // The state has 62 bytes. The last 29 are the name count (4) and one name (25), without which
    // it still counts as complete, so each size from 0 to 32 must give one error.
    const std::size_t untilTheOptionalNames = whole.size() - 29;
    for (std::size_t size = 0; size < untilTheOptionalNames; ++size)
        RestoreState({whole.begin(), whole.begin() + size});
    EXPECT_EQ(Owner.Shown,
              TLines(untilTheOptionalNames,
                     "Error|An error occurred reading the state of the plugin \"fixture_plugin\".\r\nThe project may "
                     "still work, but might be unstable. We suggest you revert to a backup of your project."));
    EXPECT_EQ(Owner.Lines.back(), "Finished (RESTORE)");
    // Some of the cuts come after the stored program number, 2. Program 1 is still chosen, so
    // nothing may be applied before the rest has been read.
    EXPECT_EQ(Script.Programs, Factory);
    EXPECT_EQ(Script.Program, 1);
}

TEST_F(State, APluginThatRaisesIsReportedAndLeftWorking) {
    Script.Flags |= effFlagsProgramChunks;
    Load().SetProgram(1);
    const TBytes state = SaveState();
    Script.RaisesAt = effGetChunk;
    // The five bytes are the layout marker and the options, written before the chunk is asked for.
    EXPECT_EQ(SaveState().size(), 5u);
    Script.RaisesAt = effSetChunk;
    RestoreState(state);
    Script.RaisesAt = TFixtureScript::kSetParameter;
    // The oldest layout with a single value, which reaches the parameter call without a chunk.
    RestoreState(BytesOf(1, 0.5f));

    ASSERT_EQ(Owner.Shown.size(), 3u);
    EXPECT_TRUE(Owner.Shown[0].starts_with("Error|There was an error retrieving the settings"));
    EXPECT_TRUE(Owner.Shown[1].ends_with("\r\nThe settings have not been loaded."));
    EXPECT_NE(Owner.Shown[2].find("not loaded.\r\nYou are advised to restart Morvane."), std::string::npos);
    EXPECT_EQ(Script.Program, 1);
    EXPECT_FALSE(Plugin->GetOption(poBankMode));
    // Updates are held back during chunk calls. This one is delivered, so the hold was lifted
    // although both calls raised.
    Script.AskHost(audioMasterUpdateDisplay);
    EXPECT_EQ(Owner.DisplayUpdates, 1);
}

TEST_F(State, NoDamageLeadsThePluginOutOfItsProgramsOrParameters) {
    Load().SetOption(poBankMode, true);
    const TBytes bank = SavePreset(false);
    ForEachDamage(SaveState(), [this](const TBytes& bytes) { RestoreState(bytes); });
    ForEachDamage(bank, [this](const TBytes& bytes) { EXPECT_NO_THROW(LoadPreset(bytes)); });
    // Damaged bytes may bring up messages about reading them; what must not appear is a message
    // that begins like this one.
    for (const std::string& text : Owner.Shown) EXPECT_FALSE(text.starts_with("Error|There was an error loading"));
}

}  // namespace
