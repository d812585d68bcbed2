#include "dsp/resample/resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dsp/interpolation_quality.h"
#include "dsp/kernels/conversion.h"
#include "numeric/rounding.h"

namespace {

constexpr int kLinearPoints = 1;
constexpr int kHermitePoints = 3;
constexpr int kMostPoints = 512;
/// A sinc kernel that widens with the speed takes taps in whole vectors.
constexpr int kPointsStep = 4;
// Frames to spare for the rounding of positions that are not checked one by one.
constexpr int kSlack = 3;

// Limited so that sums of frame numbers cannot overflow, whatever the position.
int64_t FrameOf(double position) {
    constexpr int64_t kFarthest = int64_t{1} << 60;
    const int64_t whole = std::clamp(Trunc64(position), -kFarthest, kFarthest);
    return whole - (static_cast<double>(whole) > position);
}

TInterpolationKind InterpolationOf(int points) {
    if (points < kHermitePoints) return TInterpolationKind::Linear;
    return points == kHermitePoints ? TInterpolationKind::Hermite : TInterpolationKind::Sinc;
}

}  // namespace

void TResampler::SetQuality(int quality) {
    FRequestedPoints = quality < kHermitePoints ? kLinearPoints : std::min(quality, kMostPoints);
    SetSpeed(FSpeed);
}

void TResampler::SetSource(const TWAVSample& sample, bool loop, int64_t start, int64_t end, int64_t loopStart,
                           int64_t loopEnd) {
    FSource = &sample;
    ClearDataView(FView);
    if (end < 0) end = sample.Length() - 1;
    sample.ClampRange(start, end);
    FLoopStart = FStart = start;
    FLoopEnd = FEnd = end + 1;

    FLooping = loop && !sample.IsEmpty();
    FLoopCount = 0;
    if (FLooping) SetLoop(loopStart < 0 ? sample.Loop.Start : loopStart, loopEnd < 0 ? sample.Loop.End : loopEnd);
    FSpeed = 1;
    SetFormat(sample.Layout());
}

// Without a start the whole play range loops.
void TResampler::SetLoop(int64_t start, int64_t end) {
    if (start < 0) return;
    FLooping = end >= start;
    if (!FLooping) return;
    FLoopStart = std::clamp(start, FStart, FEnd - 1);
    FLoopEnd = std::clamp(end, FStart, FEnd - 1) + 1;
}

void TResampler::SetFormat(TFrameLayout layout) {
    FLayout = layout;
    FPosition = static_cast<double>(FStart);
    SetQuality(FRequestedPoints > 0 ? FRequestedPoints : InterpolationPoints());
    FExternalSource.reset();
    if (ExternalMode > 0) AttachExternalSource();
}

void TResampler::SetSpeed(double speed) {
    FSpeed = speed;
    int points = FRequestedPoints;
    if (InterpolationOf(points) == TInterpolationKind::Sinc) {
        const double stride = std::abs(speed);
        FCutoff = AntiAlias && stride > 1 ? std::numbers::pi / stride : std::numbers::pi;
        points = std::max(points, (std::min(Round(stride), kMostPoints) + kPointsStep - 1) / kPointsStep * kPointsStep);
    }
    SetPoints(points);
    UpdateKernel();
}

void TResampler::SetPoints(int points) {
    FPoints = points;
    if (InterpolationOf(points) == TInterpolationKind::Sinc) FSinc.Setup(points, FCutoff);
    FGathered.resize(2 * points * FLayout.BytesPerFrame());
    UpdateSafeRange();
}

void TResampler::UpdateSafeRange() {
    FSafeStart = (FLoopCount > 0 ? FLoopStart : FStart) + FPoints - 1;
    FSafeEnd = FLoopEnd - FPoints;
}

void TResampler::UpdateKernel() {
    const auto position = static_cast<float>(FPosition);
    FExact = FSpeed == 1 && position == std::floor(position);
    FKernel = ChooseKernel(FExact ? TInterpolationKind::Nearest : InterpolationOf(FPoints), FLayout);
}

void TResampler::Advance(double frames) {
    FPosition += FSpeed * frames;
    UpdateKernel();
    if (FExternalSource) FExternalSource->SetPosition(FPosition);
}

int TResampler::Render(float* destination, int count, bool stereo) {
    if (FStart >= FEnd) {
        RenderSilence(destination, count, stereo);
        return 0;
    }
    WrapIntoLoop();
    if (!MapSource(count)) return 0;

    int produced = 0, framesBeforeEnd = count;
    while (produced < count) {
        WrapIntoLoop();
        if (FrameOf(FPosition) >= FLoopEnd) {
            framesBeforeEnd = std::min(framesBeforeEnd, produced);
            if (!RunPastEnd) break;
        }
        produced += RenderStretch(destination + produced * FLayout.Channels, count - produced);
    }
    if (stereo && FLayout.Channels == 1) MonoToStereoInPlace(destination, produced);
    return std::min(framesBeforeEnd, produced);
}

void TResampler::RenderSilence(float* destination, int count, bool stereo) const {
    if (RunPastEnd) std::fill_n(destination, count * (stereo ? 2 : FLayout.Channels), 0.0f);
}

// Makes every frame readable that the next `count` output frames can touch.
bool TResampler::MapSource(int count) {
    const auto [from, to] = std::minmax({FrameOf(FPosition), FrameOf(FPosition + FSpeed * count)});
    int64_t first = FLooping ? std::min(from, FLoopStart) : from;
    // After a wrap, what precedes the loop's start is its end.
    int64_t last = FLoopCount > 0 ? std::max(to, FLoopEnd) : to;
    first = std::clamp(first - FPoints - kSlack, FStart, FEnd - 1);
    last = std::clamp(last + FPoints + kSlack, FStart, FEnd - 1);
    if (last >= FSource->Length() || FSource->Layout() != FLayout) return false;

    FWindow = FSource->MapFrames(FView, first, last);
    FWindowStart = first;
    if (FWindow && FSource->StreamReader()) FSource->StreamReader()->FramesMapped(last);
    return FWindow;
}

void TResampler::WrapIntoLoop() {
    if (!FLooping || FrameOf(FPosition) < FLoopEnd) return;
    const int64_t length = FLoopEnd - FLoopStart;
    const int64_t passes = (FrameOf(FPosition) - FLoopStart) / length;
    FPosition -= static_cast<double>(passes * length);
    FLoopCount += std::min(passes, INT64_MAX - FLoopCount);
    UpdateSafeRange();
}

bool TResampler::StaysSafe(int count) const {
    const auto [lowest, highest] = std::minmax({FrameOf(FPosition), FrameOf(FPosition + FSpeed * count)});
    return IsSafe(lowest - kSlack) && IsSafe(highest + kSlack);
}

// Renders as many frames as can be had in one go, at least one, and answers how many.
int TResampler::RenderStretch(float* destination, int count) {
    count = std::min(count, TInterpolationBlock::kCapacity);
    if (StaysSafe(count)) {
        RenderInterior(destination, count);
        return count;
    }
    RenderNearEdge(destination, count);
    return FBlock.Count;
}

void TResampler::RenderInterior(float* destination, int count) {
    if (FExact) {
        ConvertSampleFrames(FrameAt(Round64(FPosition)), destination, count, FLayout,
                            {FLayout.Channels, TSampleFormat::Float32});
    } else {
        SplitPositions(count);
        FKernel(FBlock, FSinc, destination);
    }
    FPosition += FSpeed * count;
}

void TResampler::SplitPositions(int count) {
    FBlock.Count = count;
    for (int i = 0; i < count; ++i) {
        const double position = FPosition + FSpeed * i;
        const auto frame = static_cast<int64_t>(position);
        FBlock.Frames[i] = FrameAt(frame);
        FBlock.Fractions[i] = position - static_cast<double>(frame);
    }
}

// Stops after a frame whose neighbours had to be gathered, since there is one buffer for them, and before one that
// lies past the end of the loop or the range.
void TResampler::RenderNearEdge(float* destination, int count) {
    FBlock.Count = 0;
    int64_t frame = FrameOf(FPosition);
    bool safe = true;
    do {
        safe = IsSafe(frame);
        FBlock.Frames[FBlock.Count] = safe ? FrameAt(frame) : GatherEdgeFrames(frame);
        FBlock.Fractions[FBlock.Count] = FPosition - static_cast<double>(frame);
        ++FBlock.Count;
        FPosition += FSpeed;
        frame = FrameOf(FPosition);
    } while (safe && FBlock.Count < count && frame < FLoopEnd);
    FKernel(FBlock, FSinc, destination);
}

// Lines up what was played before `centre` and what will be played after it, and answers where `centre` itself lies.
const std::byte* TResampler::GatherEdgeFrames(int64_t centre) {
    const int frameSize = FLayout.BytesPerFrame();
    const int64_t loopLength = FLoopEnd - FLoopStart;
    std::byte* const middle = &FGathered[(FPoints - 1) * frameSize];

    int64_t frame = centre, passesLeft = FLoopCount;
    for (int offset = 0; offset > -FPoints; --offset, --frame) {
        if (frame < FLoopStart && passesLeft > 0) {
            const int64_t passes = std::min((FLoopEnd - 1 - frame) / loopLength, passesLeft);
            frame += passes * loopLength;
            passesLeft -= passes;
        }
        GatherFrame(frame, middle + offset * frameSize);
    }

    frame = centre;
    for (int offset = 1; offset <= FPoints; ++offset) {
        if (++frame >= FLoopEnd && FLooping) frame = FLoopStart;
        GatherFrame(frame, middle + offset * frameSize);
    }
    return middle;
}

void TResampler::GatherFrame(int64_t frame, std::byte* target) const {
    const int64_t nearest = std::clamp(frame, FStart, FEnd - 1);
    if (nearest != frame && ZeroOutside) {
        std::fill_n(target, FLayout.BytesPerFrame(), std::byte{0});
    } else {
        std::copy_n(FrameAt(nearest), FLayout.BytesPerFrame(), target);
    }
}
