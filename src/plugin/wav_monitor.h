#pragma once

#include <memory>
#include <mutex>

#include "dsp/sample/wav_sample.h"

/// Carries rendered audio to a display, which sees it as a series of windows: each `Capacity` frames long, and
/// `BlockSize` frames after the one before. A display that falls behind skips to the latest `kBlockCount` of them.
///
/// `Write` runs on the audio thread and allocates nothing. All else is for the UI thread, and may run meanwhile.
class TWAVMonitor {
public:
    static constexpr int kBlockCount = 3;

    /// Stereo, 16-bit, with windows of 4096 frames that do not overlap.
    TWAVMonitor();

    /// Forgets all frames, as do the three setters.
    void Reset();
    void SetFormat(int channels, TSampleFormat format);
    int Capacity() const { return FShape.Capacity; }
    void SetCapacity(int frames);
    /// At most `Capacity`.
    int BlockSize() const { return FShape.BlockSize; }
    void SetBlockSize(int frames);

    /// Appends frames in the monitor's format. Answers whether `Read` would find a window.
    bool Write(const void* source, int frames);

    /// Drops the windows of the last call, and takes over those that have been completed since.
    void Read();
    int ReadyBlocks() const { return FReadyBlocks; }
    /// Window b begins at its frame b * `BlockSize`. The frames stay where they are until the next `Read` or reset.
    TWAVSample& DisplayBuffer() { return FDisplayBuffer; }

private:
    struct TShape {
        TFrameLayout Layout;
        int Capacity = 4096;
        int BlockSize = 4096;

        int WriteLimit() const { return Capacity + BlockSize * (kBlockCount - 1); }
    };

    void Reshape(TShape shape);
    void DropReadyBlocks();

    /// Guards the fields down to `FOverflow`. Nothing is allocated under it.
    std::mutex FLock;
    TShape FShape;
    std::unique_ptr<TWAVSample> FWriteBuffer;
    int FWritePos = 0;
    /// The `FWritePos` at which the next window is complete.
    int FThreshold = 0;
    bool FOverflow = false;

    std::unique_ptr<TWAVSample> FSwapBuffer;
    TWAVSample FDisplayBuffer;
    int FReadyBlocks = 0;
};
