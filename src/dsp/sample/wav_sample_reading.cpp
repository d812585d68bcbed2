// Reading a sample's frames, wherever they are kept.
#include <algorithm>
#include <vector>

#include "base/vector_primitives.h"
#include "dsp/kernels/mixing.h"
#include "dsp/sample/wav_sample.h"

namespace {

// Bounds how much of a file is mapped at a time, however long the range is.
constexpr int kFramesPerPiece = 65536;

}  // namespace

// Leaves at least one frame of a sample that has any. With 100 frames, -5 to 200 becomes 0 to 99,
// 150 to 160 becomes 99 to 99, and 40 to 10 becomes 40 to 40. An empty sample gets 0 to -1, a
// range of no frames.
void TWAVSample::ClampRange(int64_t& first, int64_t& last) const {
    first = std::max<int64_t>(std::min(first, FLength - 1), 0);
    last = std::min(std::max(last, first), FLength - 1);
}

// Unlike ClampRange it can find nothing: 150 to 160 of 100 frames answers false. The arguments are
// changed even then.
bool TWAVSample::Intersect(int64_t& first, int64_t& last) const {
    first = std::max<int64_t>(first, 0);
    last = std::min(last, FLength - 1);
    return first <= last;
}

// Answers frames in the sample's own format, or null if it is empty or they cannot be had.
// Resident data is pointed at directly and leaves the view unused; otherwise the pointer depends
// on what the view maps.
const std::byte* TWAVSample::MapFrames(TWAVDataView& view, int64_t first, int64_t last) const {
    if (IsEmpty()) return nullptr;
    ClampRange(first, last);
    if (IsMemoryResident()) return FData ? FramePtr(first) : nullptr;
    const auto offsetOf = [this](int64_t frame) { return FDataOffset + frame * BytesPerFrame(); };
    // The end offset is exclusive, hence last + 1. With data at byte 44 and 4 bytes a frame,
    // frames 10 to 19 are bytes 84 to 124.
    return view.Map(FMapping, offsetOf(first), offsetOf(last + 1), offsetOf(FLength));
}

// Visits the part of the range that exists, in order. A piece that cannot be mapped is left out
// and makes the answer false, but later ones still come. One view serves all pieces, so a visitor
// must not keep the pointer.
bool TWAVSample::ForEachPiece(int64_t first, int64_t last, const TPieceVisitor& visit) const {
    if (!Intersect(first, last)) return true;
    TWAVDataView view;
    bool complete = true;
    for (; first <= last; first += kFramesPerPiece) {
        const int count = static_cast<int>(std::min<int64_t>(kFramesPerPiece, last - first + 1));
        const std::byte* frames = MapFrames(view, first, first + count - 1);
        if (frames) visit(frames, first, count);
        complete = complete && frames;
    }
    return complete;
}

// The destination begins with the first frame after clamping and needs room for the clamped range
// in the requested layout.
bool TWAVSample::ReadFrames(TWAVDataView& view, void* destination, int64_t first, int64_t last, int channels,
                            TSampleFormat format) const {
    ClampRange(first, last);
    const std::byte* frames = MapFrames(view, first, last);
    if (frames) ConvertSampleFrames(frames, destination, last - first + 1, FLayout, {channels, format});
    return frames;
}

TSampleBlock TWAVSample::ReadFrames(TWAVDataView& view, int64_t first, int64_t last, int channels,
                                    TSampleFormat format) const {
    ClampRange(first, last);
    TSampleBlock frames(std::max<int64_t>(last - first + 1, 0) * TFrameLayout{channels, format}.BytesPerFrame());
    // Cleared on failure, so that callers can tell by an empty block.
    if (!ReadFrames(view, frames.data(), first, last, channels, format)) frames.clear();
    return frames;
}

// A range inside the sample is answered in place and leaves copy empty; one that reaches outside
// is put together in copy. The caller has to keep copy alive while it uses the answer.
const std::byte* TWAVSample::GetFramesCopy(int64_t first, int64_t last, TSampleBlock& copy) const {
    copy.clear();
    if (first >= 0 && last < FLength) return MapFrames(FView, first, last);
    copy.resize(std::max<int64_t>(last - first + 1, 0) * BytesPerFrame());
    ForEachPiece(first, last, [&](const std::byte* frames, int64_t from, int count) {
        // Places count from the start of the range: for -2 to 1, frame 0 goes to place 2.
        std::copy_n(frames, count * BytesPerFrame(), &copy[(from - first) * BytesPerFrame()]);
    });
    return copy.data();
}

// Splits interleaved frames into one buffer per channel, without changing the format. Each buffer
// needs room for the whole range, including the frames that lie outside the sample.
void TWAVSample::ReadChannels(void* const* channels, int64_t first, int64_t last) const {
    // Zeroed first, since frames outside the sample and pieces that cannot be read are never
    // written below.
    for (int channel = 0; channel < Channels(); ++channel)
        ZeroBytes(channels[channel], (last - first + 1) * BytesPerSample());
    ForEachPiece(first, last, [&](const std::byte* frames, int64_t from, int count) {
        VisitSamples(Format(), frames, [&, stride = Channels()]<class T>(const T* values) {
            for (int channel = 0; channel < stride; ++channel) {
                T* const target = static_cast<T*>(channels[channel]) + (from - first);
                for (int i = 0; i < count; ++i) target[i] = values[i * stride + channel];
            }
        });
    });
}

// Frames and channels that do not exist read as 0, so callers may step past either end.
float TWAVSample::GetValue(int64_t frame, int channel) const {
    const bool exists = frame >= 0 && frame < FLength && channel >= 0 && channel < Channels();
    const std::byte* stored = exists ? MapFrames(FView, frame, frame) : nullptr;
    if (!stored) return 0;
    return VisitSamples(Format(), stored, [=](const auto* values) { return SampleToFloat(values[channel]); });
}

void TWAVSample::WriteDataToStream(TStream& stream, int64_t first, int64_t last) const {
    ForEachPiece(first, last, [&](const std::byte* frames, int64_t, int count) {
        stream.WriteBuffer(frames, count * BytesPerFrame());
    });
}

void TWAVSample::WriteData24ToStream(TStream& stream, int64_t first, int64_t last) const {
    constexpr int kBytesPerValue = 3;
    // The conversion multiplies by 2 to the power 23, so 1.0 would be 8388608 and saturates at
    // 8388607.
    constexpr int kTimesFullScale = -23;
    // The largest 16-bit value becomes the largest 24-bit one.
    constexpr float kStretchOf16Bits = 32768.0f / 32767;

    std::vector<float> values;
    TBytes packed;
    // Starts where Intersect will start, so that a negative first frame is not taken for a gap.
    int64_t next = std::max<int64_t>(first, 0);
    ForEachPiece(first, last, [&](const std::byte* frames, int64_t from, int count) {
        // After a piece that could not be read, next no longer matches and everything later is
        // dropped. The data ends early rather than closing up over the gap.
        if (from != next) return;
        next += count;
        const int valueCount = count * Channels();
        values.resize(valueCount);
        packed.resize(valueCount * kBytesPerValue);
        ConvertSampleFrames(frames, values.data(), count, FLayout, {Channels(), TSampleFormat::Float32});
        if (Format() == TSampleFormat::Int16) ScaleBlock(values.data(), values.data(), valueCount, kStretchOf16Bits);
        ippsConvert_32f24s_Sfs(values.data(), packed.data(), valueCount, kTimesFullScale);
        stream.WriteBytes(packed);
    });
}
