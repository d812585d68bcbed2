/*
 * Writes a range of a sample to a stream as a WAVE file, with its loop, regions, tuning, tempo and
 * texts in chunks after the audio. A writer object made for one save goes from front to back,
 * skipping the omitted parts. The header is first written with room to spare and patched at the
 * end, when the sizes are known. The metadata steps share state through the CueId of the loop and
 * the regions: early steps set it, later ones select by it. Their order therefore matters, and
 * saving changes those ids in the sample itself.
 */
#include "dsp/sample/wave_writer.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "dsp/sample/riff_writer.h"
#include "dsp/sample/wave_chunks.h"
#include "numeric/rounding.h"
#include "platform/core/text.h"

namespace {

constexpr double kCentsPerSemitone = 100;
constexpr int kHighestNote = 127;
// Has to be negative, as that is how HasCue tells a region without a cue.
constexpr int32_t kNoCue = -1;

// Chunk fields have 32 bits; larger values stop at the maximum instead of wrapping round.
uint32_t Saturated32(int64_t value) { return static_cast<uint32_t>(std::clamp<int64_t>(value, 0, UINT32_MAX)); }

// Tuning can push a note off the keyboard: root note 2 less 5 semitones would be -3 and becomes 0.
uint8_t MidiNote(int64_t note) { return static_cast<uint8_t>(std::clamp<int64_t>(note, 0, kHighestNote)); }

class TWaveWriter {
public:
    TWaveWriter(TWAVSample& sample, TStream& stream, int64_t first, int64_t last, TWaveOmissions omitted)
        : FSample(sample), FStream(stream), FRiff(stream), FFirst(first), FLast(last), FOmitted(omitted) {
        // From here on the range lies inside the sample. For an empty one it is 0 to -1, so Frames
        // gives 0.
        sample.ClampRange(FFirst, FLast);
    }

    void Write(bool as24Bit) {
        if (Wants(woHeader)) WriteHeader();
        const int64_t dataSize = Wants(woAudioChunks) ? WriteAudio(as24Bit) : 0;
        if (Wants(woMetadata)) WriteMetadata();
        if (Wants(woHeader)) FinishHeader(dataSize);
    }

private:
    static bool HasCue(const TWAVRegion& region) { return region.CueId >= 0; }
    // Filters anew at each call, so it follows the cue ids as they are set and cleared.
    auto CuedRegions() const { return FSample.Regions | std::views::filter(HasCue); }

    bool Wants(TWaveOmission part) const { return !FOmitted.Has(part); }
    int64_t Frames() const { return FLast - FFirst + 1; }
    bool Holds(int64_t frame) const { return frame >= FFirst && frame <= FLast; }
    // Positions in the file count from the start of the saved range: frame 1500 of a range from
    // 1000 is 500.
    uint32_t PositionOf(int64_t frame) const { return Saturated32(frame - FFirst); }
    // Both ends must lie in the range; a loop that is cut by it is left out altogether.
    bool HasLoop() const { return Wants(woLoop) && Holds(FSample.Loop.Start) && Holds(FSample.Loop.End); }
    /// Cents; a tuning that is not a number is none, in every chunk alike.
    double FineTune() const { return std::isnan(FSample.FineTune) ? 0 : FSample.FineTune; }

    template <class T>
    void WriteRecord(TChunkId id, const T& record) {
        FRiff.WriteChunk(id, &record, sizeof record);
    }

    void WriteHeader() {
        FRiff.Write(TChunkId("RIFF"), uint32_t{0}, TChunkId("WAVE"));
        // Must directly follow the first 12 bytes, since FinishHeader may write the ds64 chunk
        // over it.
        WriteRecord("JUNK", TLargeSizes{});
    }

    void FinishHeader(int64_t dataSize) {
        // The size field does not count itself or the identifier in front of it, 8 bytes together.
        const int64_t riffSize = FRiff.FileSize() - sizeof(TChunkId) - sizeof(uint32_t);
        if (riffSize <= UINT32_MAX) {
            FRiff.Patch(FRiff.Start(), TChunkId("RIFF"), static_cast<uint32_t>(riffSize));
        } else {
            // Overwrites exactly what WriteHeader put there: 12 bytes of file header, 8 of chunk
            // header and 28 of sizes. The 32-bit field gets a marker value, and the true sizes
            // stand in the ds64 chunk.
            FRiff.Patch(FRiff.Start(), TChunkId("RF64"), TRiffWriter::kOversized, TChunkId("WAVE"), TChunkId("ds64"),
                        uint32_t{sizeof(TLargeSizes)}, TLargeSizes{riffSize, dataSize});
        }
    }

    /// Answers the size of the data.
    int64_t WriteAudio(bool as24Bit) {
        TWaveFormat format = FSample.GetWaveFormat();
        // The sample's own format no longer fits: 24-bit stereo has 6 bytes a frame.
        if (as24Bit) FillPcmFormat(format, Round(FSample.SampleRate()), 24, FSample.Channels());
        // A format without extra bytes is stored as 16 bytes. The minimum keeps a large ExtraSize
        // from reading past the record.
        FRiff.WriteChunk("fmt ", &format, std::min(format.StoredSize(), sizeof format));
        // Formats other than PCM state their number of frames in a chunk of its own.
        if (format.FormatTag != TWaveFormatTag::Pcm) WriteRecord("fact", Saturated32(Frames()));

        FRiff.BeginList("data");
        if (!Wants(woAudioBytes)) {
            // The size the data would have had, in the format just written.
            FRiff.Omit(Frames() * format.BlockAlign);
        } else if (as24Bit) {
            FSample.WriteData24ToStream(FStream, FFirst, FLast);
        } else {
            FSample.WriteDataToStream(FStream, FFirst, FLast);
        }
        return FRiff.EndList();
    }

    // WriteSampler decides on the loop's cue and AssignCueIds on those of the regions, so both
    // precede the chunks that refer to them. WriteTriggers clears cues and so has to follow
    // slices, cue points and labels.
    void WriteMetadata() {
        WriteSampler();
        WriteInstrument();
        WriteBeatInfo();
        if (!FSample.Regions.empty()) {
            AssignCueIds();
            if (Wants(woCues) && Wants(woSlices) && !CuedRegions().empty()) WriteSlices();
            if (Wants(woCues)) WriteCuePoints();
        }
        WriteLabels();
        WriteTriggers();
        WriteTexts();
    }

    void WriteSampler() {
        // Floors by way of an offset, so that a tuning a hair below a semitone counts as that semitone. Far below the
        // offset, and far above, the count stops, where the unity note has long reached an end of the keyboard,
        // rather than overflow; the rest of a tuning beyond the top stop is no fraction of a semitone.
        constexpr int kOffset = 12000;
        constexpr double kTopStop = 0x1p52;
        // The fraction can only raise the pitch, hence the floor. A tuning of 150 cents gives 1
        // semitone and 50 cents over; -30 gives -1 and 70 over, so the unity note is one above the
        // root.
        const int64_t semitones =
            Trunc64(std::clamp(FineTune() / kCentsPerSemitone + kOffset, 0.0, kTopStop)) - kOffset;
        const double cents = FineTune() - kCentsPerSemitone * semitones;
        const double fraction = cents < kCentsPerSemitone ? cents * (kFixedPointScale / kCentsPerSemitone) : 0;
        constexpr double kNanosecondsPerSecond = 1e9;
        // WriteLabels later goes by this id to decide whether the loop gets a name and comment.
        FSample.Loop.CueId = HasLoop() ? kLoopCueId : kNoCue;
        FRiff.BeginList("smpl");
        FRiff.Write(TSamplerHeader{.SamplePeriodNs = Saturated32(Round64(kNanosecondsPerSecond / FSample.SampleRate())),
                                   .UnityNote = MidiNote(int64_t{FSample.RootNote} - semitones),
                                   .PitchFraction = Saturated32(Round64(fraction)),
                                   .LoopCount = HasLoop()});
        // The end remains the last frame inside the loop, not the one after it.
        if (HasLoop())
            FRiff.Write(TSamplerLoop{.Start = PositionOf(FSample.Loop.Start), .End = PositionOf(FSample.Loop.End)});
        FRiff.EndList();
    }

    void WriteInstrument() {
        constexpr int kMostCents = 50;
        // Rounds to the nearest semitone, unlike the sampler chunk, because the rest has a sign
        // here: 170 cents gives 2 semitones and -30 cents.
        const int semitones = Round(FineTune() / kCentsPerSemitone);
        // The clamp in the record also keeps the rest of an extreme tuning within int8_t.
        const int cents = Round(FineTune() - kCentsPerSemitone * semitones);
        WriteRecord("inst", TInstrument{.UnshiftedNote = MidiNote(int64_t{FSample.RootNote} - semitones),
                                        .FineTune = static_cast<int8_t>(std::clamp(cents, -kMostCents, kMostCents)),
                                        .KeyLow = static_cast<uint8_t>(FSample.KeyLow),
                                        .KeyHigh = static_cast<uint8_t>(FSample.KeyHigh),
                                        .VelocityLow = static_cast<uint8_t>(FSample.VelocityLow),
                                        .VelocityHigh = static_cast<uint8_t>(FSample.VelocityHigh)});
    }

    void WriteBeatInfo() {
        constexpr double kAssumedTempo = 120, kSecondsPerMinute = 60;
        constexpr int kFramesOffTheBeat = 3;
        const double beatsPerFrame =
            (FSample.Tempo > 0 ? FSample.Tempo : kAssumedTempo) / (FSample.SampleRate() * kSecondsPerMinute);
        // At 120 beats a minute and 44100 frames a second, 88200 frames are 4 beats.
        const int64_t beats = Round64(static_cast<double>(Frames()) * beatsPerFrame);
        // Turns the whole beats back into frames and compares: 90000 frames also round to 4 beats
        // but miss them by 1800, so they are off the beat. Up to 2 frames are allowed for
        // rounding.
        const bool offTheBeat =
            std::abs(Round64(static_cast<double>(beats) / beatsPerFrame) - Frames()) >= kFramesOffTheBeat;

        uint32_t flags = FSample.Looped ? 0 : TBeatInfo::kOneShot;
        if (offTheBeat && !FSample.NoTempo) flags |= TBeatInfo::kStretch;
        // A sample without tempo is stored with 0, though the beats were still counted with its
        // tempo or the assumed one.
        const float tempo = FSample.NoTempo ? 0 : static_cast<float>(FSample.Tempo);
        WriteRecord("acid", TBeatInfo{.Flags = flags, .Beats = Saturated32(beats), .Tempo = tempo});
    }

    /// Numbers the regions from 1, and leaves those out that start outside the range.
    void AssignCueIds() {
        // Regions that are left out use up a number too: if the second of three starts outside the
        // range, the ids are 1 and 3.
        int32_t id = 0;
        for (TWAVRegion& region : FSample.Regions) {
            ++id;
            // Without cue points no region has an id, so their labels and triggers are left out as
            // well.
            region.CueId = Wants(woCues) && Holds(region.Start) ? id : kNoCue;
        }
    }

    void WriteSlices() {
        const auto count = static_cast<int32_t>(std::ranges::distance(CuedRegions()));
        FRiff.BeginList("strc");
        // The opening slice comes before those of the regions, hence the 1 added to the count.
        FRiff.Write(TSliceHeader{.Count = 1 + count}, TSlice{.Type = TSlice::kOpening});
        for (const TWAVRegion& region : CuedRegions()) FRiff.Write(TSlice{.Position = region.Start - FFirst});
        FRiff.EndList();
    }

    void WriteCuePoints() {
        FRiff.BeginList("cue ");
        // The count must match the records that follow, so both come from CuedRegions.
        FRiff.Write(static_cast<int32_t>(std::ranges::distance(CuedRegions())));
        for (const TWAVRegion& region : CuedRegions()) {
            FRiff.Write(TCuePoint{
                .Id = region.CueId, .Position = PositionOf(region.Start), .SampleOffset = PositionOf(region.Start)});
        }
        FRiff.EndList();
    }

    void WriteNameAndComment(int32_t cueId, const TWAVRegion& region) {
        FRiff.WriteLabelChunk("labl", cueId, region.Name);
        FRiff.WriteLabelChunk("note", cueId, region.Comment);
    }

    void WriteLabels() {
        FRiff.BeginList("adtl");
        if (HasCue(FSample.Loop)) WriteNameAndComment(FSample.Loop.CueId, FSample.Loop);
        for (const TWAVRegion& region : CuedRegions()) {
            WriteNameAndComment(region.CueId, region);
            // That is what readers take a bare cue point for.
            if (region.IsOpen() && region.Kind == TRegionKind::Beat) continue;
            // The start lies in the range, or there would be no cue, but the end may not: a region
            // from 100 to 500 in a range that ends at 299 is 200 frames long. An open region has
            // length 0.
            const int64_t length = region.IsOpen() ? 0 : std::min(region.End, FLast) - region.Start + 1;
            // The kind is the index into the purposes; at() throws for one beyond the table.
            FRiff.WriteLtxtChunk(region.CueId, Saturated32(length), kPurposes.at(static_cast<size_t>(region.Kind)));
        }
        FRiff.EndList();
    }

    /// Only the regions that have a trigger keep their cue.
    void WriteTriggers() {
        // This takes the ids from the sample's regions for good, so nothing that needs the full
        // set of cues may run later.
        for (TWAVRegion& region : FSample.Regions) {
            if (region.TriggerNote < 0) region.CueId = kNoCue;
        }
        if (CuedRegions().empty()) return;
        FRiff.BeginList("tlst");
        FRiff.Write(static_cast<int32_t>(std::ranges::distance(CuedRegions())));
        // Notes are not negative here, as the loop above has taken the cue from regions whose note
        // is.
        for (const TWAVRegion& region : CuedRegions())
            FRiff.Write(TTrigger{.CueIndex = region.CueId - 1, .Note = static_cast<uint8_t>(region.TriggerNote)});
        FRiff.EndList();
    }

    void WriteTexts() {
        // Title and comment fall back to the defaults when empty; the software name always comes
        // from them.
        const TWaveDefaultTexts& defaults = WaveDefaultTexts();
        FRiff.BeginList("INFO");
        FRiff.WriteTextChunk("INAM", ToSystemCodePage(FSample.Title.empty() ? defaults.Title : FSample.Title));
        FRiff.WriteTextChunk("ICMT", ToSystemCodePage(FSample.Comment.empty() ? defaults.Comment : FSample.Comment));
        FRiff.WriteTextChunk("ISFT", ToSystemCodePage(defaults.Software));
        FRiff.EndList();
    }

    TWAVSample& FSample;
    TStream& FStream;
    TRiffWriter FRiff;
    int64_t FFirst;
    int64_t FLast;
    TWaveOmissions FOmitted;
};

}  // namespace

// One set for the whole program, made at the first call. The reference can be written through, and
// a change applies to every later save.
TWaveDefaultTexts& WaveDefaultTexts() {
    static TWaveDefaultTexts texts;
    return texts;
}

// The range is clamped to the sample. The sample is not const because its cue ids are rewritten.
void SaveWAVToStream(TWAVSample& sample, TStream& stream, int64_t first, int64_t last, TWaveOmissions omitted,
                     bool as24Bit) {
    TWaveWriter(sample, stream, first, last, omitted).Write(as24Bit);
}
