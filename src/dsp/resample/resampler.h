#pragma once

#include <cstdint>

#include "dsp/audio_renderer.h"
#include "dsp/resample/interpolation.h"
#include "dsp/resample/time_stretch_binding.h"
#include "dsp/sample/wav_sample.h"

/// Plays a sample at any speed, forwards or backwards, into float frames. The order of calls is SetQuality, SetSource,
/// SetSpeed, perhaps Advance, then Render for each block; rendering allocates nothing. One thread at a time.
class TResampler final : public TElastiqueResampleSourceInputProvider {
public:
    bool ZeroOutside = false;  ///< Outside the play range lies silence, not its first and last frame.
    bool RunPastEnd = false;   ///< Rendering goes on past the end of the play range.
    bool AntiAlias = true;     ///< SetSpeed lowers the sinc's cut-off for speeds above 1.

    /// When positive, SetSource has the time-stretch library do the work of RenderMapped, if it is there.
    int ExternalMode = 0;
    int ExternalOffset = 0;                         ///< How many frames the library may read past the end.
    const TAudioRenderer* RenderContext = nullptr;  ///< Its rate is the library's output rate.

    /// Below 3 linear, 3 Hermite, above that a windowed sinc of so many frames on each side, at most 512.
    void SetQuality(int quality);
    /// How many frames on each side are read. A sinc grows with the speed once that exceeds its length.
    int Points() const { return FPoints; }

    /// Borrows the sample, goes to `start` and to speed 1. Ends are inclusive; a negative `end` is the last frame, and
    /// negative loop points are the sample's own. Call it again after the sample's length or format has changed.
    void SetSource(const TWAVSample& sample, bool loop = false, int64_t start = 0, int64_t end = -1,
                   int64_t loopStart = -1, int64_t loopEnd = -1);

    /// Source frames per output frame. At 1, from a whole position, frames are copied as they are.
    void SetSpeed(double speed);
    double Speed() const { return FSpeed; }

    /// Skips so many output frames.
    void Advance(double frames);
    /// In source frames.
    double Position() const { return FPosition; }
    int64_t LoopCount() const { return FLoopCount; }

    /// Writes `count` frames, with the source's channels or with two if `stereo` is set. Answers how many lay before
    /// the end of the play range, which without RunPastEnd is all that were written; 0 when the source cannot be read.
    int Render(float* destination, int count, bool stereo = false);
    /// Like Render, but through the time-stretch library when a source of it is attached.
    int RenderMapped(float* destination, int count, bool stereo = false);

    /// Replaces the library's source by a new one for the current sample.
    void AttachExternalSource();
    void ProvideInput(int64_t position, int32_t count, float* const* channels) noexcept override;

private:
    void SetFormat(TFrameLayout layout);
    void SetLoop(int64_t start, int64_t end);
    void SetPoints(int points);
    void UpdateSafeRange();
    void UpdateKernel();

    bool MapSource(int count);
    const std::byte* FrameAt(int64_t frame) const { return FWindow + (frame - FWindowStart) * FLayout.BytesPerFrame(); }
    bool IsSafe(int64_t frame) const { return frame >= FSafeStart && frame < FSafeEnd; }
    bool StaysSafe(int count) const;
    void WrapIntoLoop();

    int RenderStretch(float* destination, int count);
    void RenderInterior(float* destination, int count);
    void RenderNearEdge(float* destination, int count);
    void SplitPositions(int count);
    const std::byte* GatherEdgeFrames(int64_t centre);
    void GatherFrame(int64_t frame, std::byte* target) const;

    int RenderExternal(float* destination, int count, bool stereo);
    void RenderSilence(float* destination, int count, bool stereo) const;

    const TWAVSample* FSource = nullptr;
    TFrameLayout FLayout;
    TWAVDataView FView;
    const std::byte* FWindow = nullptr;  ///< Frame FWindowStart, during a call of Render.
    int64_t FWindowStart = 0;

    // Ends are exclusive here. Without a loop its range is the play range.
    int64_t FStart = 0, FEnd = 0;
    int64_t FLoopStart = 0, FLoopEnd = 0;
    int64_t FSafeStart = 0, FSafeEnd = 0;  ///< The frames whose neighbours can all be read in place.
    bool FLooping = false;
    int64_t FLoopCount = 0;

    double FPosition = 0;
    double FSpeed = 1;
    bool FExact = true;

    int FRequestedPoints = 0;
    int FPoints = 0;
    double FCutoff = 0;
    TSincTable FSinc;
    TInterpolationKernel FKernel = nullptr;
    TInterpolationBlock FBlock;
    TSampleBlock FGathered;

    TResampleSourcePtr FExternalSource;
};
