#pragma once

#include <array>
#include <vector>

#include "engines/pitch/engine_basics.h"

/// Records a signal in a ring and plays overlapping grains from it, each under a squared-sine window.
class TGrainPlayer {
public:
    /// `ringLength` in frames; it must exceed a run and every grain's step.
    explicit TGrainPlayer(int ringLength);

    /// The place in the ring that lies `lag` frames behind the write index once the next frame is recorded.
    float PlaceBehind(double lag) const;

    /// Starts a grain with the next frame. It reads on from `place` by `step` a frame, for `length` frames.
    /// Nothing happens when the grain is empty or all slots are busy.
    void Start(float place, float step, int length);

    /// Records each frame, and replaces it with the sum of the grains.
    void Process(TRun frames);

    /// Silences the ring; the grains play on.
    void Reset();

private:
    struct TGrain {
        float Place, Step;
        int Length, Remaining;
    };

    static constexpr int kSlots = 20;
    /// The ring's ends are repeated beyond each other, so that the four taps of a read need no wrapping.
    static constexpr int kGuardBefore = 1, kGuardAfter = 2;

    std::span<TGrain> Active() { return {FGrains.data(), FActiveCount}; }
    bool StaysClearOfRecording(const TGrain& grain, size_t frames) const;
    void Record(TConstRun frames);
    void Render(TRun frames);
    void AddGrain(TGrain& grain, int frames, TStereo* sum) const;

    const int FLength;
    std::vector<TStereo> FRing;
    int FWriteIndex = 0;
    std::array<TGrain, kSlots> FGrains{};  ///< the active ones first, oldest first
    size_t FActiveCount = 0;
};
