// A sample's format and storage.
#include "dsp/sample/wav_sample.h"

#include <algorithm>
#include <utility>

#include "numeric/rounding.h"

TWAVSample::TWAVSample(int channels, TSampleFormat format, int64_t length) {
    // The format goes first, since Allocate turns the length into bytes with it.
    SetFormat(channels, format);
    Allocate(length);
}

void TWAVSample::Reset() {
    FreeData();
    FLayout = {};
    FSampleRate = kDefaultSampleRate;
    static_cast<TWAVMetadata&>(*this) = {};
}

void TWAVSample::SetFormat(int channels, TSampleFormat format) {
    // The size must be taken in the old layout. 100 frames of 16-bit stereo are 400 bytes, which
    // as float stereo make 50 frames; a change to smaller frames leaves the length at 100.
    const int64_t size = DataSize();
    FLayout = {std::clamp(channels, 1, 2), format};
    FLength = std::min(FLength, size / BytesPerFrame());
    Invalidate();
}

void TWAVSample::ChangeFormat(int channels, TSampleFormat format, bool onlyUpgrade, bool normalise) {
    // An upgrade raises the lower bound of the channels and takes the later format, which relies
    // on TSampleFormat being declared in order of size. Asking 16-bit stereo for mono float gives
    // stereo float.
    const TFrameLayout layout{std::clamp(channels, onlyUpgrade ? Channels() : 1, 2),
                              onlyUpgrade ? std::max(format, Format()) : format};
    if (layout == FLayout || !LoadIntoMemory()) return;

    // After FreeData(false) there is a length but no data, so nothing may be read.
    const int64_t length = FData ? FLength : 0;
    TSampleBlock block(length * layout.BytesPerFrame());
    ConvertSampleFrames(FData, block.data(), length, FLayout, layout, normalise);
    // AttachData works out how many frames the block holds from FLayout, so the new layout has to
    // be in place before it.
    FLayout = layout;
    AttachData(std::move(block), length);
}

TWaveFormat TWAVSample::GetWaveFormat() const {
    TWaveFormat record;
    const auto tag = Format() == TSampleFormat::Int16 ? TWaveFormatTag::Pcm : TWaveFormatTag::Float;
    FillFormatEx(record, tag, Round(FSampleRate), 8 * BytesPerSample(), Channels());
    return record;
}

void TWAVSample::Allocate(int64_t length) {
    FreeData();
    SetLength(length);
}

// Borrowed frames are told from owned ones by FData pointing outside FBlock. If loading fails the
// length is 0, and the block ends up empty.
void TWAVSample::OwnFrames() {
    LoadIntoMemory();
    if (FData && FData != FBlock.data()) FBlock.assign(FData, FData + DataSize());
    FBlock.resize(DataSize());
    FData = FBlock.data();
}

void TWAVSample::SetLength(int64_t length) {
    OwnFrames();
    length = std::clamp<int64_t>(length, 0, MaxLength());
    FBlock.resize(length * BytesPerFrame());
    FData = FBlock.data();
    // Growing only appends, so the peaks built so far still hold. The comparison needs the old
    // FLength and must precede its update.
    Invalidate(length >= FLength);
    FLength = length;
}

void TWAVSample::AttachData(TSampleBlock block, int64_t length) {
    FreeData();
    // The block decides when it is too short: 1000 bytes of 4-byte frames give 250 frames, even if
    // 300 are announced. Any surplus is trimmed below.
    FLength = std::clamp<int64_t>(length, 0, std::ssize(block) / BytesPerFrame());
    FBlock = std::move(block);
    FBlock.resize(DataSize());
    FData = FBlock.data();
}

void TWAVSample::BorrowData(void* frames, int64_t length) {
    FreeData();
    FData = static_cast<std::byte*>(frames);
    FLength = std::clamp<int64_t>(length, 0, MaxLength());
}

bool TWAVSample::AttachMappedFile(const std::wstring& path, int64_t dataOffset, int64_t length,
                                  std::unique_ptr<TWAVStreamReader> reader) {
    // Mapping comes before FreeData so that a failure leaves the present frames alone.
    TFileMapping mapping = MapFileForReading(path);
    if (!mapping || dataOffset < 0) return false;
    FreeData();
    FMapping = std::move(mapping);
    FDataOffset = dataOffset;
    FLength = std::clamp<int64_t>(length, 0, (INT64_MAX - dataOffset) / BytesPerFrame());
    FStreamReader = std::move(reader);
    return true;
}

TSampleBlock TWAVSample::Detach() {
    TSampleBlock block = std::move(FBlock);
    FreeData();
    return block;
}

void TWAVSample::FreeData(bool clearLength) {
    CloseMapping();
    // Assigning a fresh vector gives the memory back, whereas clear() would keep its capacity.
    FBlock = TSampleBlock();
    FData = nullptr;
    if (clearLength) FLength = 0;
    Invalidate();
}

void TWAVSample::CloseMapping() {
    FStreamReader.reset();
    FMapping.reset();
    ClearDataView(FView);
}

bool TWAVSample::LoadIntoMemory() {
    if (IsMemoryResident()) return true;
    // A length that the file does not hold fails here, before memory is asked for all of it.
    TWAVDataView view;
    if (!IsEmpty() && !MapFrames(view, FLength - 1, FLength - 1)) {
        FreeData();
        return false;
    }
    TSampleBlock block;
    block.reserve(DataSize());
    const bool complete = ForEachPiece(0, FLength - 1, [&](const std::byte* frames, int64_t, int count) {
        block.insert(block.end(), frames, frames + count * BytesPerFrame());
    });
    if (!complete) {
        FreeData();
        return false;
    }
    // The mapping can close only now that all frames are copied, and it must, since
    // IsMemoryResident goes by it. FreeData would not do here, as it would also reset the length.
    CloseMapping();
    FBlock = std::move(block);
    FData = FBlock.data();
    return true;
}

void TWAVSample::Invalidate(bool keepMipMaps) {
    if (!keepMipMaps) FreeMipMaps();
    ClearDataView(FView);
}
