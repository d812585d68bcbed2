#include <gtest/gtest.h>

#include "vsthost/bytes.h"
#include "vsthost/formats/export_table.h"
#include "vsthost/formats/fx_chunks.h"
#include "vsthost/formats/hosted_state.h"
#include "vsthost/formats/vst_preset_file.h"
#include "vsthost/formats/window_stream.h"

namespace {

using TNames = std::vector<std::string>;
constexpr char kClassId[] = "00112233445566778899aabbccddeeff";

TBytes FxHead(const char* kind, int byteSize, int count) {
    return BytesOf("CcnK", Big(byteSize), kind, Big(1), "Fixt", Big(7), Big(count));
}
const TBytes kProgram = BytesOf(FxHead("FxCk", 56, 2), Field("Warm", 28), Big(0x3F000000), Big(0x3F800000));
const TBytes kBank = BytesOf(FxHead("FxBk", 148 + 2 * 64, 2), Field("", 128), kProgram, kProgram);
const TBytes kProgramChunk = BytesOf(FxHead("FPCh", 57, 1), Field("", 28), Big(5), "hello");
const TBytes kBankChunk = BytesOf(FxHead("FBCh", 157, 3), Field("", 128), Big(5), "hello");

TEST(FxChunks, AllFourKindsComeBackByteForByte) {
    for (const TBytes& file : {kProgram, kBank, kProgramChunk, kBankChunk}) {
        std::vector<FxChunkRecord> records = ReadFxChunks(file);
        for (FxChunkRecord& record : records) record.ByteSize = 0;
        SetFxByteSizes(records);
        TMemoryStream written;
        WriteFxChunks(written, records);
        EXPECT_TRUE(std::ranges::equal(written.Bytes(), file));
    }
    EXPECT_EQ(ReadFxChunks(kProgram).at(0),
              (FxChunkRecord{56, fxProgram, 1, FourCC("Fixt"), 7, 0, "Warm", {0.5f, 1.0f}}));
}

TEST(FxChunks, PassOverJunkAndHoldOnlyWhatIsInTheFile) {
    EXPECT_EQ(ReadFxChunks(BytesOf("junkCcnK", 0, "What", kProgram)), ReadFxChunks(kProgram));
    for (const int declaredSize : {0, 0x7FFFFFFF}) {
        const TBytes file = BytesOf(FxHead("FPCh", 0, 1), Field("", 28), Big(declaredSize), "rest");
        EXPECT_EQ(ReadFxChunks(file).at(0).Chunk, BytesOf("rest"));
    }
    for (const TBytes& whole : {kBank, kProgramChunk, kBankChunk}) {
        ForEachDamage(whole, [](const TBytes& file) {
            for (const FxChunkRecord& record : ReadFxChunks(file)) {
                EXPECT_LE(record.Chunk.size() + 4 * record.Values.size() + record.Name.size(), file.size());
            }
        });
    }
}

TEST(ClassIds, AreMadeFromNameAndIdAndReadInBothWays) {
    EXPECT_EQ(MakeVST3ClassId(L"Chorus", 0x12345678, false, false), "{56535412-3456-7863-686f-727573000000}");
    EXPECT_EQ(MakeVST3ClassId(L"\u0161BCDEFGHIJK", -1, true, true), "565345ffffffff616263646566676869");

    FUID id;
    ASSERT_TRUE(id.FromString("C3BF6EA2309947529B6BF9901EE33E9B", fsm32BitBlocks));
    for (const std::size_t length : {31, 33}) EXPECT_FALSE(id.FromString(std::string(length, '0'), fsm32BitBlocks));
    EXPECT_EQ(id.ToTUID(), IBStream::kId);
    EXPECT_EQ(std::vector({id.Word1(), id.Word2(), id.Word3(), id.Word4()}),
              std::vector({0xC3BF6EA2u, 0x30994752u, 0x90F96B9Bu, 0x9B3EE31Eu}));
    id.FromString("00112233445566778899aabbccdd1xff", fsm16BitBlocks);
    EXPECT_EQ(id.ToTUID(),
              (TUID{0x33, 0x22, 0x11, 0, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0, 0xFF}));
}

TEST(VstPresetHeader, ListsAtMost128ChunksAndNoneOutsideTheFile) {
    TBytes crowded = BytesOf("VST3", 1, kClassId, std::int64_t{48}, "List", 200);
    for (int i = 0; i < 200; ++i) crowded = BytesOf(crowded, "Info", std::int64_t{0}, std::int64_t{4});
    EXPECT_EQ(ParseVstPresetHeader(crowded).value().Entries.size(), 128u);

    ForEachDamage(VstPreset(kClassId, "state"), [](const TBytes& file) {
        const TVstPresetHeader header = ParseVstPresetHeader(file).value_or(TVstPresetHeader{});
        for (const TVstPresetEntry& entry : header.Entries) {
            EXPECT_TRUE(entry.Offset >= 0 && entry.Size >= 0 && entry.Offset + entry.Size <= std::ssize(file));
        }
    });
}

/// Notes each state that it is handed, and answers as it is told.
struct TRecordingController final : IEditController {
    TVst3Result queryInterface(const TUID&, void**) override { return kResultFalse; }
    std::uint32_t addRef() override { return 1; }
    std::uint32_t release() override { return 1; }
    TVst3Result Initialize(FUnknown*) override { return kResultOk; }
    TVst3Result Terminate() override { return kResultOk; }
    TVst3Result SetComponentState(IBStream* stream) override { return SetState(stream); }
    TVst3Result SetState(IBStream* stream) override {
        char state[16]{};
        stream->Read(state, sizeof state - 1, nullptr);
        States.push_back(state);
        return Answer;
    }

    TVst3Result Answer = kResultOk;
    TNames States;
};

TEST(VstPresetFile, HandsAControllerTheComponentsStateAndItsOwn) {
    TRecordingController controller;
    TMemoryStream stream(BytesOf("VST3", 1, kClassId, std::int64_t{57}, "soundview", "List", 2, "Cont",
                                 std::int64_t{53}, std::int64_t{4}, "Comp", std::int64_t{48}, std::int64_t{5}));
    TVSTPresetFile file(stream);
    ASSERT_TRUE(file.ReadHeader());
    controller.Answer = kNotImplemented;
    EXPECT_TRUE(file.ApplyComponentChunkToController(controller));
    controller.Answer = kResultFalse;
    EXPECT_FALSE(file.ApplyControllerChunk(controller));
    EXPECT_EQ(controller.States, (TNames{"sound", "view"}));
}

TEST(WindowStream, StaysInsideItsWindow) {
    TMemoryStream source(BytesOf("0123456789"));
    const auto window = TBStream::Create(&source, 2, 5, true);
    std::int64_t position = -1;
    window->Seek(10, kIBSeekEnd, &position);
    EXPECT_EQ(position, 5);
    window->Seek(-10, kIBSeekSet, nullptr);
    window->Seek(1, kIBSeekCur, nullptr);
    char text[10]{};
    EXPECT_EQ(window->Read(text, 9, nullptr), kResultOk);
    EXPECT_STREQ(text, "3456");
    EXPECT_EQ(window->Write("x", 1, nullptr), kNotImplemented);

    const auto writable = TBStream::Create(&source, 0, 10, false);
    writable->Seek(-1, kIBSeekEnd, nullptr);
    writable->Write("abc", 3, nullptr);
    EXPECT_TRUE(std::ranges::equal(source.Bytes(), BytesOf("012345678abc")));
}

TEST(HostedState, EveryLayoutIsReadToItsEnd) {
    struct TCase {
        TBytes Bytes;
        std::optional<int> Program;
        std::string Chunk;
        bool HasValues = false;
        bool IsProgramChunk = false;
        bool PluginHasChunks = true;
    };
    const TBytes values = BytesOf(2, 0.25f, 0.5f, 1, Field("Name", 25));
    const auto wide = [](std::int64_t size) { return BytesOf(-2, size); };
    const std::uint8_t single = 0;
    const std::uint8_t bank = 1;
    const TCase cases[] = {
        {values, {}, "", true},
        {BytesOf(-1, 3, "abc"), {}, "abc"},
        {BytesOf(-3, wide(3), "abc"), {}, "abc"},
        {BytesOf(-2, 3, "abc", values), {}, "abc", true},
        {BytesOf(-4, 2, 3, "abc"), 2, "abc"},
        {BytesOf(-5, wide(3), 2, "abc"), 2, "abc"},
        {BytesOf(-5, -1, 2, values, 1), 1, "", true},
        {BytesOf(-6, single, wide(3), 2, "abc"), 2, "abc", false, true},
        {BytesOf(-6, bank, wide(3), 2, "abc"), 2, "abc"},
        {BytesOf(-7, single, wide(0), 99, 2, values), 2, "", true},
        {BytesOf(-7, single, wide(0), 2, values), 2, "", true, false, false},
        {BytesOf(-8, single, wide(3), 2, "abc"), 2, "abc"},
        {BytesOf(-9, single, wide(0), 2, values), 2, "", true},
    };
    for (const TCase& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        TByteReader reader(expected.Bytes);
        const HostedPluginState state = ReadHostedState(reader, expected.PluginHasChunks);
        EXPECT_EQ(reader.Remaining(), 0u);
        EXPECT_EQ(state.Program, expected.Program);
        EXPECT_EQ(state.Chunk, BytesOf(expected.Chunk));
        EXPECT_EQ(state.IsProgramChunk, expected.IsProgramChunk);
        const THostedValues part = state.ValuePart.value_or(THostedValues{});
        EXPECT_EQ(part.Values, expected.HasValues ? std::vector({0.25f, 0.5f}) : std::vector<float>());
        EXPECT_EQ(part.Names, expected.HasValues ? TNames{"Name"} : TNames{});

        ForEachDamage(expected.Bytes, [](const TBytes& bytes) {
            TByteReader damaged(bytes);
            try {
                EXPECT_LE(ReadHostedState(damaged, true).Chunk.size(), bytes.size());
            } catch (const EStreamError&) {
                // The one failure that is allowed.
            }
        });
    }
}

TEST(ExportTable, IsReadAsFarAsItMakesSense) {
    constexpr int kAddress = 0x1000;
    constexpr int kFileOffset = 64 + 24 + 120 + 40;
    const auto image = [&](std::uint16_t magic, int nameCount) {
        const TBytes headers = BytesOf(Field("MZ", 60), 64, Field("PE", 6), short{1}, Field("", 12), 120, magic,
                                       Field("", 106), 1, kAddress, 0);
        const TBytes section = BytesOf(Field(".edata", 12), kAddress, 62, kFileOffset, Field("", 16));
        const TBytes directory = BytesOf(Field("", 24), nameCount, 0, kAddress + 50, 0);
        return BytesOf(headers, section, directory, Field("main", 5), Field("Aux", 5), kAddress + 45, 0x9000,
                       kAddress + 40);
    };
    EXPECT_EQ(ReadExportNames(image(0x20B, 3)), (TNames{"Aux", "main"}));
    EXPECT_EQ(ReadExportNames(image(0x20B, -1)), (TNames{"Aux", "main"}));
    EXPECT_EQ(ReadExportNames(image(0x10B, 3)), TNames{});
    ForEachDamage(image(0x20B, 3), [](const TBytes& file) { EXPECT_LE(ReadExportNames(file).size(), 3u); });
}

}  // namespace
