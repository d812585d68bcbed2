#include "plugin/wav_monitor.h"

#include <algorithm>
#include <utility>

#include "base/vector_primitives.h"

namespace {

void MoveFrames(const void* source, TWAVSample& dest, int at, int64_t frames) {
    MoveBytes(source, dest.FramePtr(at), frames * dest.BytesPerFrame());
}

}  // namespace

TWAVMonitor::TWAVMonitor() { Reset(); }

void TWAVMonitor::Reset() { Reshape(FShape); }

void TWAVMonitor::SetFormat(int channels, TSampleFormat format) {
    Reshape({{channels, format}, Capacity(), BlockSize()});
}

void TWAVMonitor::SetCapacity(int frames) { Reshape({FShape.Layout, frames, BlockSize()}); }

void TWAVMonitor::SetBlockSize(int frames) { Reshape({FShape.Layout, Capacity(), frames}); }

void TWAVMonitor::Reshape(TShape shape) {
    shape.Capacity = std::max(shape.Capacity, 1);
    shape.BlockSize = std::clamp(shape.BlockSize, 1, shape.Capacity);
    const auto [channels, format] = shape.Layout;
    auto writeBuffer = std::make_unique<TWAVSample>(channels, format, shape.WriteLimit());
    FSwapBuffer = std::make_unique<TWAVSample>(channels, format, shape.WriteLimit());
    FDisplayBuffer.FreeData();
    FDisplayBuffer.SetFormat(channels, format);
    FReadyBlocks = 0;

    const std::lock_guard lock(FLock);
    FShape = shape;
    FWriteBuffer.swap(writeBuffer);
    FWritePos = 0;
    FThreshold = shape.Capacity;
    FOverflow = false;
}

bool TWAVMonitor::Write(const void* source, int frames) {
    const std::lock_guard lock(FLock);
    TWAVSample& buffer = *FWriteBuffer;
    const int limit = FShape.WriteLimit();
    const int taken = std::clamp(frames, 0, limit);

    if (frames > limit - FWritePos) {
        const int kept = limit - taken;
        MoveFrames(buffer.FramePtr(FWritePos - kept), buffer, 0, kept);
        FWritePos = kept;
        FThreshold = FShape.Capacity;
        FOverflow = true;
    }
    if (taken > 0) {
        const auto* latest = static_cast<const std::byte*>(source) + int64_t{frames - taken} * buffer.BytesPerFrame();
        MoveFrames(latest, buffer, FWritePos, taken);
        FWritePos += taken;
    }
    return FWritePos >= FThreshold;
}

void TWAVMonitor::DropReadyBlocks() {
    const int dropped = std::exchange(FReadyBlocks, 0) * BlockSize();
    const int64_t rest = FDisplayBuffer.Length() - dropped;
    if (dropped > 0) MoveFrames(FDisplayBuffer.FramePtr(dropped), FDisplayBuffer, 0, rest);
    FDisplayBuffer.SetLength(rest);
}

void TWAVMonitor::Read() {
    DropReadyBlocks();

    std::unique_lock lock(FLock);
    const int kept = std::exchange(FOverflow, false) ? 0 : int(FDisplayBuffer.Length());
    const int taken = std::exchange(FWritePos, 0);
    FWriteBuffer.swap(FSwapBuffer);
    const int length = kept + taken;
    FReadyBlocks = length < Capacity() ? 0 : (length - Capacity()) / BlockSize() + 1;
    FThreshold = FReadyBlocks * BlockSize() + Capacity() - length;
    lock.unlock();

    FDisplayBuffer.SetLength(length);
    MoveFrames(FSwapBuffer->FramePtr(0), FDisplayBuffer, kept, taken);
}
