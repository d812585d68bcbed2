#pragma once

#include "engines/pitch/latency_ring.h"

/// Holds what the PSOLA shifter hears until its pitch is known: the dry signal, the voiced share of each frame, and
/// what a delay loop fed the shifter in place of the dry signal. That last is written and read only while it may
/// differ, so that without a loop a run touches 12 bytes a frame, not 20; its room is taken all the same.
/// Each run goes Input and Shares, then Shares and Record, then AlignDry.
class TLatencyLine {
public:
    explicit TLatencyLine(int capacity) : FDry(capacity), FShares(capacity), FLooped(capacity) { Restart(capacity); }

    /// From 1 to the capacity. The line starts again from silence.
    void SetLength(int frames);
    void Reset();

    /// How many of `frames` lie in a row.
    size_t Limit(size_t frames) const { return FDry.Limit(frames); }

    /// What the shifter heard a latency ago, for as many frames as `room` holds, which it may use.
    TConstRun Input(TRun room);
    /// The voiced shares of the frames that are due, to be read and then overwritten with the newest.
    std::span<float> Shares(size_t frames) { return FShares.Due(frames); }
    /// Takes what the shifter hears now; `isDry` when that is the dry signal.
    void Record(TConstRun input, bool isDry);
    /// Swaps the dry frames for those of a latency ago, and moves on.
    void AlignDry(TRun frames);

private:
    void Restart(int frames);

    TLatencyRing<TStereo> FDry;
    TLatencyRing<float> FShares;
    TLatencyRing<TStereo> FLooped;
    size_t FLength = 0;
    size_t FCovered = 0;    ///< how many of the latest frames FLooped holds
    size_t FSinceLoop = 0;  ///< frames since the shifter last heard anything but the dry signal, up to the length
};
