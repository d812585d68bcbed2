#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "abi/flags.h"
#include "dsp/sample/file_mapping.h"
#include "dsp/sample/sample_format.h"
#include "dsp/sample/wav_metadata.h"
#include "dsp/sample/wav_peaks.h"
#include "dsp/sample/wave_format.h"
#include "platform/core/stream.h"

class TAudioRenderer;

/// Comes with a file-backed sample from whoever opened it, and hears how far playback has got.
class TWAVStreamReader {
public:
    virtual ~TWAVStreamReader() = default;
    virtual void FramesMapped(int64_t lastFrame) = 0;
};

enum TValidatedMarker : uint8_t { vmLoop = 0x01, vmRegions = 0xFE, vmAll = 0xFF };
FLAG_SET(TValidatedMarkers, TValidatedMarker);

/// The shapes of a fade. The first two push a linear fade ahead with a smoother whose shape is the tension.
enum TFadeCurve : int {
    fcOnePole = 0,
    fcThreeBranch = 1,
    fcLinear = 2,
    fcExponential = 3,  ///< Logarithmic for a negative tension.
    fcCosine = 4,
    fcCosineWhenShort = 0x100  ///< Added to a curve: a fade of up to 50 ms takes the cosine instead.
};

// The quality of a rate conversion is an interpolation setting, 1..10, or none.
inline constexpr int kNoConversion = 0;
inline constexpr int kSincConversion = 9;
/// Like kSincConversion, but lowers the rate behind a much steeper filter.
inline constexpr int kFilteredConversion = 10;

/// A run of mono or stereo frames, in memory or in a mapped file, with a sampler's metadata.
///
/// Ranges are first..last, inclusive, and none is an error: what lies outside the sample is left out or reads as
/// silence. Editing a file-backed sample loads it first. There is no lock; threads may share a sample that nobody
/// changes if they read it through MapFrames or ReadFrames, each with a view of its own.
class TWAVSample : public TObject, public TWAVMetadata {
public:
    /// Empty, stereo, 16-bit, 44100 Hz.
    TWAVSample() = default;
    /// `length` frames of silence.
    TWAVSample(int channels, TSampleFormat format, int64_t length);

    /// Back to how it was created.
    void Reset();

    // Format

    TFrameLayout Layout() const { return FLayout; }
    int Channels() const { return FLayout.Channels; }
    TSampleFormat Format() const { return FLayout.Format; }
    int BytesPerFrame() const { return FLayout.BytesPerFrame(); }
    int BytesPerSample() const { return FLayout.BytesPerSample(); }
    /// Converts nothing: the same bytes are read in the new way.
    void SetFormat(int channels, TSampleFormat format);
    /// Converts the frames; with `onlyUpgrade`, never to fewer channels or bits. See ConvertSampleFrames.
    void ChangeFormat(int channels, TSampleFormat format, bool onlyUpgrade = false, bool normalise = false);
    virtual TWaveFormat GetWaveFormat() const;

    double SampleRate() const { return FSampleRate; }
    double FramesToMs(double frames) const { return frames * 1000 / FSampleRate; }
    /// Resamples first, unless the quality is kNoConversion. False, with nothing changed, when that fails.
    bool SetSampleRate(double rate, int quality = kNoConversion);
    /// Resamples to `ratio` times the length, as floats, and moves the regions along; the rate stays. False, with
    /// nothing changed, when the frames cannot be read.
    bool ConvertRate(double ratio, int quality, const TAudioRenderer* context = nullptr);

    // Storage

    int64_t Length() const { return FLength; }
    bool IsEmpty() const { return FLength < 1; }
    int64_t DataSize() const { return FLength * BytesPerFrame(); }
    bool IsMemoryResident() const { return !FMapping; }

    /// Replaces the frames by `length` silent ones.
    void Allocate(int64_t length);
    /// Keeps the frames that still fit and appends silence. Allocates only when the sample grows past its largest size
    /// so far.
    void SetLength(int64_t length);
    /// Adopts a block of `length` frames.
    void AttachData(TSampleBlock block, int64_t length);
    /// Shows frames that stay their owner's, who keeps them alive until Detach.
    void BorrowData(void* frames, int64_t length);
    /// Reads `length` frames from byte `dataOffset` of a file on demand. False, with nothing changed, when the file
    /// cannot be mapped.
    bool AttachMappedFile(const std::wstring& path, int64_t dataOffset, int64_t length,
                          std::unique_ptr<TWAVStreamReader> reader = nullptr);
    TWAVStreamReader* StreamReader() const { return FStreamReader.get(); }

    /// Leaves the sample empty, and hands over the block if it owned one.
    TSampleBlock Detach();
    /// Without `clearLength` the sample keeps its length, though no frame can be read.
    void FreeData(bool clearLength = true);
    void CloseMapping();
    /// On failure the sample is left empty.
    bool LoadIntoMemory();
    /// To be called after writing through FramePtr.
    void Invalidate(bool keepMipMaps = false);

    // Reading

    /// Moves both ends into the sample, `last` not before `first`. An empty sample gives 0..-1.
    void ClampRange(int64_t& first, int64_t& last) const;

    /// Only for a memory-resident sample.
    template <class T = std::byte>
    T* FramePtr(int64_t index) {
        return reinterpret_cast<T*>(FData + index * BytesPerFrame());
    }
    template <class T = std::byte>
    const T* FramePtr(int64_t index) const {
        return reinterpret_cast<const T*>(FData + index * BytesPerFrame());
    }

    /// The first frame of the clamped range, valid through its last until the view is used again; null on failure.
    const std::byte* MapFrames(TWAVDataView& view, int64_t first, int64_t last) const;
    /// Converts the clamped range into `destination`. False, with nothing written, when it cannot be mapped.
    bool ReadFrames(TWAVDataView& view, void* destination, int64_t first, int64_t last, int channels,
                    TSampleFormat format) const;
    /// The same into a block of its own, which is empty when the range cannot be mapped.
    TSampleBlock ReadFrames(TWAVDataView& view, int64_t first, int64_t last, int channels, TSampleFormat format) const;
    /// Points into the sample if the range lies inside it; otherwise into `copy`, which is then not empty.
    const std::byte* GetFramesCopy(int64_t first, int64_t last, TSampleBlock& copy) const;
    /// Splits the range into one block for each channel, in the sample's own format.
    void ReadChannels(void* const* channels, int64_t first, int64_t last) const;
    float GetValue(int64_t frame, int channel) const;

    /// Writes the frames as they are stored, leaving out what cannot be mapped.
    virtual void WriteDataToStream(TStream& stream, int64_t first, int64_t last) const;
    /// Writes them as 24-bit integers, up to the first that cannot be mapped.
    void WriteData24ToStream(TStream& stream, int64_t first, int64_t last) const;
    /// Leaves the cue ids of the copied file in the loop and the regions.
    void CopyToClipboard(int64_t first, int64_t last);

    // Editing

    void SetValue(int64_t frame, int channel, float value);
    /// The reverse of ReadChannels: the blocks hold frames first..last, of which those that exist are written.
    void WriteChannels(const void* const* channels, int64_t first, int64_t last);
    /// Inserts frames before `position`, or deletes from there for a negative count. The new frames are silent with
    /// `zeroFill`; without, they keep whatever the frames moved up left there, for a caller who fills them anyway.
    /// Answers true when it refuses, because the sample would grow too long.
    bool InsertFrames(int64_t position, int64_t count, bool zeroFill);
    void DeleteRange(int64_t first, int64_t last, bool toClipboard = false);
    void ZeroRange(int64_t first, int64_t last);
    /// Makes the sample float.
    void ScaleRange(int64_t first, int64_t last, double gain);
    /// Fades the range along a TFadeCurve; what the gain takes away comes from `other`, if given, read from
    /// `otherStart` on. Makes the sample float, and stereo if `other` is.
    void Fade(const TWAVSample* other, int64_t otherStart, int64_t first, int64_t last, float startGain, float endGain,
              int curve, double tension);

    // Levels, over the clamped range and all channels

    float PeakLevel(int64_t first, int64_t last) const;
    double RmsLevel(int64_t first, int64_t last) const;

    /// Built or extended as needed. Valid until the frames change in any other way than by appending.
    const TWAVMipMap& GetMipMap(int blockSize, TPeakChannel kind);
    void FreeMipMaps() { FMipMaps.clear(); }
    /// Measures the frames themselves; empty when they cannot be mapped.
    TMinMax BlockMinMax(int64_t first, int64_t count, TPeakChannel kind) const;
    /// Merges the peaks of `count` frames into `peaks`. A map spares reading whole blocks; `roundOut` widens the range
    /// to its blocks, so that no frame is read.
    void GetPeaks(int64_t first, int64_t count, TPeakChannel kind, TMinMax& peaks, const TWAVMipMap* map = nullptr,
                  bool roundOut = false) const;

    // Regions

    void SetLoop(int64_t start, int64_t end);
    /// Index -1 is the loop; null for an index that is neither.
    TWAVRegion* GetRegion(int index);
    /// The last frame of a region, even if it is open; of the loop for a negative index.
    int64_t RegionEnd(int index) const;
    /// Sorts by Start; `selected`, an index, follows its region.
    void SortRegions(int& selected);
    /// Cuts the loop and the regions to the sample, drops regions that are empty or outside, and sorts them.
    void ValidateRegions(bool extendOpenEnds, bool removeDuplicates, TValidatedMarkers what = vmAll);
    virtual void ValidateMarkers() { ValidateRegions(false, false); }
    void ScaleRegions(double ratio);

private:
    using TPieceVisitor = std::function<void(const std::byte* frames, int64_t first, int count)>;

    int64_t MaxLength() const { return INT64_MAX / BytesPerFrame(); }
    /// Cuts the range to the frames that exist, and answers whether any are left.
    bool Intersect(int64_t& first, int64_t& last) const;
    /// Visits the frames of the range that exist, a piece at a time. False when a piece could not be mapped.
    bool ForEachPiece(int64_t first, int64_t last, const TPieceVisitor& visit) const;
    /// Brings mapped or borrowed frames into FBlock.
    void OwnFrames();
    /// Whether there are frames in memory to change; if so, drops what was derived from them.
    bool BeginEditing();
    void MoveRegions(int64_t position, int64_t count);

    TFrameLayout FLayout;
    double FSampleRate = kDefaultSampleRate;
    int64_t FLength = 0;

    std::byte* FData = nullptr;  ///< In FBlock, or borrowed; null while file-backed.
    TSampleBlock FBlock;

    TFileMapping FMapping;
    int64_t FDataOffset = 0;
    std::unique_ptr<TWAVStreamReader> FStreamReader;
    mutable TWAVDataView FView;

    TWAVMipMaps FMipMaps;
};
