/*
 * Saves samples as wave files in memory, splits the bytes into chunks again and compares the
 * order, sizes and contents of those chunks with literal values. Most checks pass through
 * SaveBytes and TChunks: an outline string shows which chunks were written, and the bodies are
 * read as 32-bit words. The fixture adds a loop, markers and texts for the metadata tests. Sizes
 * beyond 32 bits are tested with a stream that stores just the header. The last tests use the
 * system clipboard, which they share with each other and with other programs.
 */
#include "dsp/sample/wave_writer.h"

#include <climits>
#include <cstring>
#include <filesystem>
#include <future>
#include <limits>
#include <map>
#include <thread>

#include "base/file_tools.h"
#include "dsp/sample/audio_clipboard.h"
#include "dsp/samples.h"
#include "platform/ui/clipboard.h"

namespace {

using namespace std::string_literals;
using TWords = std::vector<uint32_t>;

// Packs four characters with the first in the lowest byte, as WordsOf reads them on a
// little-endian machine: Id("data") is 0x61746164. The array size of 5 admits just literals of
// four characters.
constexpr uint32_t Id(const char (&id)[5]) { return id[0] | id[1] << 8 | id[2] << 16 | id[3] << 24; }

std::string TextOf(TByteSpan bytes) { return {bytes.begin(), bytes.end()}; }

// Copies because the bytes need not be aligned for 32-bit access. One to three bytes left over at
// the end are ignored.
TWords WordsOf(const std::string& bytes) {
    TWords words(bytes.size() / 4);
    std::memcpy(words.data(), bytes.data(), 4 * words.size());
    return words;
}

// The chunks of a file, with those of its lists in line.
struct TChunks {
    explicit TChunks(const std::string& file) {
        // The step runs after the body has moved on and skips the pad byte behind a chunk of odd
        // size, which its size field does not count.
        for (size_t at = 0; at < file.size(); at += at % 2) {
            const std::string id = file.substr(at, 4);
            const uint32_t size = WordsOf(file.substr(at + 4, 4)).at(0);
            // For a container just the 12 bytes of id, size and type are passed, so the loop goes
            // on with the chunks inside it. In the outline its type replaces its id, as in
            // "adtl:84 labl:9".
            const bool opens = id == "RIFF" || id == "LIST";
            EXPECT_LE(at + 8 + size, file.size());
            if (id == "RIFF") {
                EXPECT_EQ(8 + size, file.size());
            }
            Outline += (opens ? file.substr(at + 8, 4) : id) + ":" + std::to_string(size) + " ";
            Bodies[id] += file.substr(at + 8, size);
            at += 8 + (opens ? 4 : size);
        }
    }

    std::string Outline;
    std::map<std::string, std::string> Bodies;  ///< Of all chunks with that id, joined.
};

std::string SaveBytes(TWAVSample& sample, TWaveOmissions omitted = {}, bool as24Bit = false, int64_t first = 0) {
    TMemoryStream stream;
    stream.WriteValue('x');  // Padding counts from the file's start, not the stream's.
    SaveWAVToStream(sample, stream, first, INT64_MAX, omitted, as24Bit);
    // Wherever the writer went back to, it has to leave the stream at its end, so that a caller
    // can go on writing.
    EXPECT_EQ(stream.Position(), stream.Size());
    return TextOf(stream.Bytes().subspan(1));
}

TChunks Save(TWAVSample& sample, TWaveOmissions omitted = {}, bool as24Bit = false, int64_t first = 0) {
    return TChunks(SaveBytes(sample, omitted, as24Bit, first));
}

// Also leaves the files in out/waves, for sox_reads_waves.sh.
TEST(WaveWriter, SavesEveryFormat) {
    // The RIFF size counts chunk headers and pad bytes: for int16, 4 + 36 + 24 + 20 for the audio
    // part and 44 + 16 + 32 + 12 + 12 for the metadata make 200. The last format word joins the
    // frame size and the bits per value: 0x180006 is 6 bytes and 24 bits.
    const struct {
        std::wstring Name;
        TSampleFormat Format;
        bool As24Bit;
        std::string Outline;
        TWords FormatChunk;
    } cases[] = {
        {L"int16", TSampleFormat::Int16, false, "WAVE:200 JUNK:28 fmt :16 data:12", {0x20001, 48000, 192000, 0x100004}},
        {L"int24",
         TSampleFormat::Float32,
         true,
         "WAVE:206 JUNK:28 fmt :16 data:18",
         {0x20001, 48000, 288000, 0x180006}},
        {L"float32",
         TSampleFormat::Float32,
         false,
         "WAVE:224 JUNK:28 fmt :16 fact:4 data:24",
         {0x20003, 48000, 384000, 0x200008}},
        {L"float64",
         TSampleFormat::Float64,
         false,
         "WAVE:248 JUNK:28 fmt :16 fact:4 data:48",
         {0x20003, 48000, 768000, 0x400010}},
    };
    std::filesystem::create_directories("out/waves");
    for (const auto& [name, format, as24Bit, outline, formatChunk] : cases) {
        const auto sample = MakeSample({2, format}, {0, 0.5, -1, 0.25, -0.125, 0.03125});
        sample->SetSampleRate(48000);
        TChunks chunks = Save(*sample, {}, as24Bit);
        EXPECT_EQ(chunks.Outline, outline + " smpl:36 inst:7 acid:24 adtl:4 INFO:4 ");
        EXPECT_EQ(WordsOf(chunks.Bodies["fmt "]), formatChunk);

        TFileStream file(L"out/waves/" + name + L".wav", fmCreate);
        SaveWAVToStream(*sample, file, 0, 2, {}, as24Bit);
    }
    // The largest 16-bit value becomes the largest 24-bit one, 0x7FFFFF, where a plain shift by 8
    // bits would give 0x7FFF00.
    EXPECT_EQ(Save(*MakeSample(kMono16, {1, -1, 0}), {}, true).Bodies["data"], "\xFF\xFF\x7F\0\0\x80\0\0\0"s);
    TWAVSample empty;
    EXPECT_EQ(Save(empty, woMetadata).Outline, "WAVE:72 JUNK:28 fmt :16 data:0 ");
}

struct WaveMetadata : testing::Test {
    WaveMetadata() {
        Sample.SetLoop(1000, 1999);
        Sample.Loop.Name = "loop";
        Sample.Regions = {{.Start = 100, .TriggerNote = 1},
                          {.Start = 600, .Name = "hit", .TriggerNote = 64},
                          {.Start = 700, .End = 799, .Comment = "soft", .Kind = TRegionKind::Region}};
        Sample.Title = L"Caf\u00E9";
    }

    TWAVSample Sample{1, TSampleFormat::Int16, 88700};
};

TEST_F(WaveMetadata, EveryChunkCountsFromTheFirstFrameWritten) {
    Sample.FineTune = -30;
    Sample.KeyLow = 12;
    // These texts are shared by all saves, so they are reset right after this one. The sample has
    // a title, so the first goes unused; the others fill ICMT and ISFT.
    WaveDefaultTexts() = {L"unused", L"note", L"tool"};
    auto bodies = Save(Sample, {}, false, 500).Bodies;
    WaveDefaultTexts() = {};

    // A tuning of -30 cents puts the root at 60.3, written as note 61 less a fraction of 0.7, and
    // 0.7 * 2^32 is 3006477107. The loop at 1000..1999 becomes 500..1499. The instrument chunk
    // instead keeps note 60 and -30 as a signed byte, 0xE2.
    EXPECT_EQ(WordsOf(bodies["smpl"]), (TWords{0, 0, 22676, 61, 3006477107, 0, 0, 1, 0, 0x20000, 0, 500, 1499, 0, 0}));
    EXPECT_EQ(bodies["inst"], "\x3C\xE2\0\x0C\x7F\0\x7F"s);
    EXPECT_EQ(WordsOf(bodies["acid"]), (TWords{1, 0x80003C, 0, 4, 0x40004, 0}));
    EXPECT_EQ(WordsOf(bodies["strc"]),
              (TWords{28, 3, 0, 0, 1, 10, 0, 2, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 200, 0, 0, 0, 0}));
    // The marker at 100 lies before the first frame written and is left out, yet the others keep
    // ids 2 and 3, their places in the list counted from 1. Their positions are 600 - 500 and 700
    // - 500.
    EXPECT_EQ(WordsOf(bodies["cue "]), (TWords{2, 2, 100, Id("data"), 0, 0, 100, 3, 200, Id("data"), 0, 0, 200}));
    EXPECT_EQ(bodies["labl"], "\0\0\2\0loop\0\2\0\0\0hit\0"s);
    EXPECT_EQ(bodies["note"], "\3\0\0\0soft\0"s);
    EXPECT_EQ(WordsOf(bodies["ltxt"]), (TWords{3, 100, Id("rgn "), 0, 0}));
    // The trigger names its marker by the cue id less one, and 0x40 in the middle of 0x9040FF is
    // the trigger note 64.
    EXPECT_EQ(WordsOf(bodies["tlst"]), (TWords{1, Id("cue "), 1, 1, 0x9040FF, 0, 0}));
    EXPECT_EQ(bodies["INAM"] + bodies["ICMT"] + bodies["ISFT"], "Caf\xE9\0note\0tool\0"s);

    Sample.Tempo = 128;
    Sample.Looped = true;
    EXPECT_EQ(WordsOf(Save(Sample).Bodies["acid"]),
              (TWords{4, 0x80003C, 0, 4, 0x40004, std::bit_cast<uint32_t>(128.f)}));
    Sample.NoTempo = true;
    EXPECT_EQ(WordsOf(Save(Sample).Bodies["acid"]), (TWords{0, 0x80003C, 0, 4, 0x40004, 0}));

    // A hair below the root note is the root note, not a semitone above it less a hair, and a hair below the next
    // semitone is nearly all of this one; tunings far out of range reach the ends of the keyboard in whole
    // semitones, also from a root note far below it, and the instrument chunk's fine tune stops at half a semitone.
    // A tuning that is not a number is no tuning at all.
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct TTuning {
        double FineTune;
        int RootNote;
        uint32_t UnityNote, PitchFraction;
        int UnshiftedNote, InstrumentFineTune;
    };
    // The pitch is the root note less the tuning in cents: 99.9999 gives 59.000001, which the
    // sampler chunk writes as 60 less 0.999999 and the instrument chunk rounds to 59.
    const TTuning tunings[] = {
        {0, 60, 60, 0, 60, 0},
        {-1e-12, 60, 60, 0, 60, 0},
        {99.9999, 60, 60, 4294963001, 59, 0},
        {-99.9999, 60, 61, 4295, 61, 0},
        {-1e12, 60, 127, 0, 127, -50},
        {1e12, 60, 0, 0, 0, 50},
        {1e300, 60, 0, 0, 0, 50},
        {-kInfinity, 60, 127, 0, 127, -50},
        {kInfinity, 60, 0, 0, 0, 50},
        {kInfinity, INT_MIN, 0, 0, 0, 50},
        {kNaN, 60, 60, 0, 60, 0},
    };
    for (const TTuning& tuning : tunings) {
        Sample.FineTune = tuning.FineTune;
        Sample.RootNote = tuning.RootNote;
        const auto chunks = Save(Sample).Bodies;
        const TWords sampler = WordsOf(chunks.at("smpl"));
        const std::string& instrument = chunks.at("inst");
        EXPECT_EQ(sampler.at(3), tuning.UnityNote) << tuning.FineTune << ' ' << tuning.RootNote;
        EXPECT_EQ(sampler.at(4), tuning.PitchFraction) << tuning.FineTune << ' ' << tuning.RootNote;
        EXPECT_EQ(int{static_cast<uint8_t>(instrument.at(0))}, tuning.UnshiftedNote) << tuning.FineTune;
        EXPECT_EQ(int{static_cast<int8_t>(instrument.at(1))}, tuning.InstrumentFineTune) << tuning.FineTune;
    }
}

std::vector<int32_t> CueIdsOf(const TWAVSample& sample) {
    std::vector<int32_t> ids{sample.Loop.CueId};
    for (const TWAVRegion& region : sample.Regions) ids.push_back(region.CueId);
    return ids;
}

// The id stays with a region only where the file also names it in a trigger.
TEST_F(WaveMetadata, TheCueIdsOfASaveStayInTheSample) {
    auto bodies = Save(Sample, {}, false, 500).Bodies;
    // The loop comes first, and -1 means no id. The region at 700 has id 3 in the file but no
    // trigger, so it does not keep it.
    EXPECT_EQ(CueIdsOf(Sample), (std::vector{0x20000, -1, 2, -1}));

    const TWords sampler = WordsOf(bodies["smpl"]), cues = WordsOf(bodies["cue "]), triggers = WordsOf(bodies["tlst"]);
    EXPECT_EQ(static_cast<int32_t>(sampler.at(9)), Sample.Loop.CueId);
    EXPECT_EQ(static_cast<int32_t>(triggers.at(2)) + 1, Sample.Regions[1].CueId);
    EXPECT_EQ(static_cast<int32_t>(cues.at(1)), Sample.Regions[1].CueId);
    EXPECT_EQ(cues.at(2), Sample.Regions[1].Start - 500);

    // A save that leaves the loop and cues out also clears the ids of the save before, which would
    // no longer match a file.
    Save(Sample, woLoop | woCues);
    EXPECT_EQ(CueIdsOf(Sample), (std::vector{-1, -1, -1, -1}));
    Save(Sample);
    EXPECT_EQ(CueIdsOf(Sample), (std::vector{0x20000, 1, 2, -1}));
}

// The fixture's audio is 88700 mono 16-bit frames; each row's RIFF size is that of the chunks it keeps.
TEST_F(WaveMetadata, FlagsLeavePartsOut) {
    const std::string audio = "fmt :16 data:177400 ", info = "INFO:18 INAM:5 ";
    const std::string cuesAndLabels = "cue :76 adtl:84 labl:9 labl:8 note:9 ltxt:20 tlst:52 ";
    const std::string metadata = "smpl:60 inst:7 acid:24 strc:124 " + cuesAndLabels + info;
    // Leaving out the cues also drops the strc and tlst chunks, so adding woSlices changes
    // nothing; just the loop's label stays in the adtl list. Without the loop its label of 9 bytes
    // goes, with header and pad byte, and the list shrinks from 84 to 66.
    const std::pair<TWaveOmissions, std::string> cases[] = {
        {{}, "WAVE:177982 JUNK:28 " + audio + metadata},
        {woMetadata, "WAVE:177472 JUNK:28 " + audio},
        {woLoop, "WAVE:177940 JUNK:28 " + audio + "smpl:36 inst:7 acid:24 strc:124 cue :76 adtl:66 labl:8 note:9 " +
                     "ltxt:20 tlst:52 " + info},
        {woCues, "WAVE:177644 JUNK:28 " + audio + "smpl:60 inst:7 acid:24 adtl:22 labl:9 " + info},
        {woCues | woSlices, "WAVE:177644 JUNK:28 " + audio + "smpl:60 inst:7 acid:24 adtl:22 labl:9 " + info},
        {woSlices, "WAVE:177850 JUNK:28 " + audio + "smpl:60 inst:7 acid:24 " + cuesAndLabels + info},
        {woAudioChunks, "WAVE:550 JUNK:28 " + metadata},
        {woHeader, audio + metadata},
        {woHeader | woAudioChunks | woLoop | woCues, "smpl:36 inst:7 acid:24 adtl:4 " + info},
        {woHeader | woAudioChunks | woMetadata, ""},
    };
    for (const auto& [omitted, outline] : cases)
        EXPECT_EQ(Save(Sample, omitted).Outline, outline) << int{omitted.Bits()};
}

TEST(WaveWriter, AudioBytesLeftOutAreCountedAsIfWritten) {
    const struct {
        TFrameLayout Layout;
        int Frames;
        bool As24Bit;
        TWaveOmissions Omitted;
        uint32_t DataSize;
    } cases[] = {
        {kStereo16, 10, false, woAudioBytes, 40},
        {kMono16, 3, true, woAudioBytes, 9},
        {kMono16, 3, true, woAudioBytes | woHeader, 9},
    };
    for (const auto& [layout, frames, as24Bit, omitted, dataSize] : cases) {
        const auto sample = MakeSample(layout, Noise(frames * layout.Channels));
        // Putting the audio back into the counted file must give the whole one. Three 24-bit
        // frames make 9 bytes, so this also checks that the pad byte is still written when the
        // audio is not.
        const std::string whole = SaveBytes(*sample, omitted.Without(woAudioBytes), as24Bit);
        const std::string counted = SaveBytes(*sample, omitted, as24Bit);
        const size_t audio = whole.find("data") + 8;
        EXPECT_EQ(WordsOf(whole.substr(audio - 4, 4)), TWords{dataSize});
        EXPECT_EQ(counted.substr(0, audio) + whole.substr(audio, dataSize) + counted.substr(audio), whole);
    }
}

TEST(WaveWriter, TheExtensibleRecordDescribesFloatsOnTheFrontPair) {
    TWaveFormat format;
    FillFormatEx(format, TWaveFormatTag::Extensible, 48000, 32, 2);
    ASSERT_EQ(format.StoredSize(), 40u);
    std::string bytes(40, '\0');
    std::memcpy(bytes.data(), &format, bytes.size());
    EXPECT_EQ(WordsOf(bytes),
              (TWords{0x2FFFE, 48000, 384000, 0x200008, 0x200016, 3, 3, 0x100000, 0xAA000080, 0x719B3800}));

    // Filling the same record again must also clear the extra size of 22 that the extensible form
    // left in it.
    FillFormatEx(format, TWaveFormatTag::Float, 48000, 32, 2);
    EXPECT_EQ(format.ExtraSize, 0);
    EXPECT_EQ(format.StoredSize(), 16u);
}

// Keeps the header of a file and only counts the rest.
struct TCountingStream : TStream {
    int64_t Read(void*, int64_t) override { return 0; }
    int64_t Write(const void* buffer, int64_t count) override {
        // A write is kept only if it fits whole into the first 80 bytes; writes after seeking back
        // correct the sizes there.
        if (At + count <= std::ssize(Head)) std::memcpy(&Head[At], buffer, count);
        End = std::max(End, At += count);
        return count;
    }
    int64_t Seek(int64_t offset, TSeekOrigin origin) override {
        // Indexes the bases by origin, so it relies on the order start, current, end.
        return At = offset + std::array<int64_t, 3>{0, At, End}[origin];
    }

    std::string Head = std::string(80, '\0');
    int64_t At = 0, End = 0;
};

TEST(WaveWriter, SwitchesToRF64WhenEitherSizeDoesNotFit) {
    constexpr int64_t kFourGigabytes = int64_t{1} << 32;
    constexpr int kOverhead = 188;
    // The RIFF size is the data size plus 188. The first case gives 2^32 - 4, which still fits; in
    // the second just the RIFF size overflows, and in the third both do.
    for (const int64_t dataSize : {kFourGigabytes - kOverhead - 4, kFourGigabytes - kOverhead, kFourGigabytes}) {
        for (const TWaveOmissions omitted : {TWaveOmissions{}, TWaveOmissions{woAudioBytes}}) {
            std::byte neverRead;
            TWAVSample sample;
            sample.BorrowData(&neverRead, dataSize / 4);
            TCountingStream stream;
            SaveWAVToStream(sample, stream, 0, INT64_MAX, omitted);
            EXPECT_EQ(stream.End, 8 + kOverhead + (omitted.IsEmpty() ? dataSize : 0));

            const int64_t riffSize = dataSize + kOverhead;
            const auto low = [](int64_t size) { return static_cast<uint32_t>(size); };
            const TWords plain{Id("RIFF"), low(riffSize), Id("WAVE"), Id("JUNK"), 28, 0, 0, 0, 0};
            // The ds64 chunk takes the place of the JUNK chunk and has the same 28 bytes, so
            // nothing after it moves. Its 64-bit sizes are stored low word first.
            const TWords large{Id("RF64"),    UINT32_MAX, Id("WAVE"),    Id("ds64"),         28,
                               low(riffSize), 1,          low(dataSize), low(dataSize >> 32)};
            EXPECT_EQ(WordsOf(stream.Head.substr(0, 36)), riffSize < kFourGigabytes ? plain : large);
            // The header is exactly 80 bytes long, so its last word is the size field of the data
            // chunk.
            EXPECT_EQ(WordsOf(stream.Head).back(), std::min<int64_t>(dataSize, UINT32_MAX));
        }
    }
}

std::string ClipboardContents(UINT format) {
    const TOpenClipboard open(Clipboard());
    // The text is a copy, made before the lock and then the clipboard are released.
    return TextOf(TGlobalLock(Clipboard().GetAsHandle(format)).Bytes());
}

TEST(AudioClipboard, CuttingLeavesAWaveAndNothingElse) {
    Clipboard().SetAsText(L"older");
    const auto sample = MakeSample(kMono16, {0, 0.5, 0.25, 0});
    sample->DeleteRange(1, 2, true);
    EXPECT_EQ(sample->Length(), 2);
    // The cut has to empty the clipboard first, or the older text would still be counted.
    EXPECT_EQ(CountClipboardFormats(), 1);
    EXPECT_EQ(TChunks(ClipboardContents(CF_WAVE)).Bodies["data"], "\0\x40\0\x20"s);
}

TEST(AudioClipboard, FallsBackOnAFile) {
    const std::wstring path = GetTempFolder() + L"Audio clipboard.wav";
    DeleteFileW(path.c_str());
    {
        std::promise<void> blocked, copied;
        // Holding the clipboard open on another thread makes the copy below fail to open it. One
        // promise makes sure that it is held before the copy starts, the other that it is released
        // only afterwards; leaving the block joins the thread, so the clipboard is free again for
        // the next part.
        const std::jthread blocker([&] {
            EXPECT_TRUE(OpenClipboard(nullptr));
            blocked.set_value();
            copied.get_future().wait();
            CloseClipboard();
        });
        blocked.get_future().wait();
        MakeSample(kMono16, {0.5})->CopyToClipboard(0, 0);
        copied.set_value();
    }
    EXPECT_EQ(TChunks(TextOf(ReadFileBytes(path))).Bodies["data"], "\0\x40"s);

    ASSERT_TRUE(WaveFileToClipboard(THugeMemoryStream()));
    // The expected record is four zero bytes and the path, filled up with zeros to 268 bytes. One
    // byte per character is enough only while the temporary path is plain ASCII.
    std::string record = std::string(4, '\0') + std::string(path.begin(), path.end());
    record.resize(268);
    EXPECT_EQ(ClipboardContents(RegisterClipboardFormatW(L"Audio clipboard file")), record);
}

}  // namespace
