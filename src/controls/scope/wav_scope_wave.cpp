// What the scope draws, and the waveform in particular.
#include "controls/scope/wav_scope.h"
#include "graphics/scope_span.h"

namespace {

/// A trace starts this many columns early, so that its first visible span is joined like the others.
constexpr int kLeadIn = 2;
constexpr int kPlainSpanStyle = 1;
constexpr float kFullScalePeak = 16383;

/// In blocks for each step: from where a peak map pays, and from where its whole blocks are exact enough.
constexpr double kBlocksForMap = 1.25;
constexpr int kBlocksForCoarsePeaks = 3;

}  // namespace

/// One channel's line through the scope.
struct THQWAVScope::TWavePass {
    TRect Rect;
    TPeakChannel Channel;
    float Center;
    float Amplitude;  ///< pixels at full scale
    double FramesPerPixel;
    TPixelColor Color;
};

/// Joins ranges of values, given from left to right, into a line.
class THQWAVScope::TWaveTrace {
public:
    // Target and pass are held by reference and must outlive the trace.
    TWaveTrace(const THQWAVScope& scope, TDIB& target, const TWavePass& pass, int firstColumn, bool softEnds)
        : FScope(scope), FTarget(target), FPass(pass), FFirstColumn(firstColumn), FSoftEnds(softEnds) {}

    void Add(int x, float low, float high) {
        // Only the first call carries the restart flag; each later one joins its span to the one
        // before. Columns therefore have to come in order from left to right.
        UpdateScopeColumnSpan(FSpan, RowOf(x, low), RowOf(x, high), kPlainSpanStyle, std::exchange(FFlags, {}));
        // Columns of the lead-in left of the rectangle only prepare the join and draw nothing.
        if (x < FPass.Rect.Left) return;
        if (FSoftEnds) {
            FTarget.DrawFadedVSpan(x, FSpan.PreviousTop, FSpan.Top, FSpan.PreviousBottom, FSpan.Bottom, FPass.Color,
                                   cvSlight, FScope.LineOpacity);
        } else {
            // The bottom is exclusive, hence the 1: a flat line at row 10.2 fills row 10 instead
            // of nothing.
            FTarget.FillRectAlpha({x, Round(FSpan.Top), x + 1, Round(FSpan.Bottom) + 1}, FPass.Color,
                                  FScope.LineOpacity);
        }
    }

private:
    float RowOf(int x, float value) const {
        const std::vector<float>& gains = FScope.ColumnGains;
        // Gain 0 belongs to the first column of the lead-in, so the first visible column normally
        // takes gain 2. Columns beyond the list use its last gain.
        if (!gains.empty()) value *= gains[std::clamp(x - FFirstColumn, 0, int(gains.size()) - 1)];
        const float row = FPass.Center - value * FPass.Amplitude * FScope.VerticalGain;
        return std::max(float(FPass.Rect.Top), std::min(row, FPass.Rect.Bottom - 1.0f));
    }

    const THQWAVScope& FScope;
    TDIB& FTarget;
    const TWavePass& FPass;
    int FFirstColumn;
    bool FSoftEnds;
    TScopeColumnSpan FSpan;
    TScopeSpanFlags FFlags = spanRestart;
};

void THQWAVScope::DrawContent() {
    TDIB* target = Target();
    if (!target || !Sample() || Sample()->IsEmpty()) return;

    // Nothing may spill into the image's background half.
    const TRect rect = ControlSizeRect(*this), clip = target->GetClipRect();
    if (target->IntersectClipRect(rect)) {
        DrawWave(*target, rect, SwapRedBlue(Opaque(LineColor())));
        DrawMarkers(*target, rect);
    }
    // Restored even when the rectangle was clipped away, since the intersection has changed the
    // target's clip.
    target->SetClipRect(clip);
}

void THQWAVScope::DrawMarkers(TDIB& target, const TRect& rect) const {
    if (!Sample() || Sample()->IsEmpty()) return;
    for (const TWAVRegion& region : Sample()->Regions) DrawRegion(target, rect, region, region.Kind);
    DrawRegion(target, rect, Sample()->Loop, TRegionKind::Loop);
}

void THQWAVScope::DrawWave(TDIB& target, const TRect& rect, TPixelColor color) {
    if (!Sample() || Sample()->IsEmpty() || !target.ClipIntersects(rect)) return;
    const double framesPerPixel = double(Sample()->Length()) / rect.Width();
    if (DisplayMode == TScopeDisplayMode::Spectrum) return DrawSpectrumImage(target, rect, framesPerPixel);

    const auto draw = [&](TPeakChannel channel, float center, float amplitude) {
        const TWavePass pass{rect, channel, center, amplitude, framesPerPixel, color};
        // A threshold of 0 always leads to peaks.
        framesPerPixel < ResampleThreshold ? DrawResampledWave(target, pass) : DrawPeakWave(target, pass);
    };
    // A height of 100 gives a half of 49. Split, each channel gets 24 rows either way: the left
    // covers rows 0 to 48 around 24, the right 51 to 99 around 75, and two rows stay free between
    // them.
    const auto half = float((rect.Height() - 1) / 2);
    if (!SplitChannels || Sample()->Channels() != 2) return draw(TPeakChannel::Both, rect.Top + half, half);
    const float quarter = (half - 1) / 2;
    draw(TPeakChannel::Left, rect.Top + quarter, quarter);
    draw(TPeakChannel::Right, rect.Bottom - 1 - quarter, quarter);
}

void THQWAVScope::DrawResampledWave(TDIB& target, const TWavePass& pass) {
    const TRect visible = pass.Rect.Intersect(target.GetClipRect());
    // The lead-in stops at the rectangle's left edge, where the sample begins, so no frame before
    // it is asked for.
    const int start = std::max(visible.Left - kLeadIn, pass.Rect.Left), count = visible.Right - start;
    std::vector<float> frames(2 * count);
    FResampler.SetSource(*Sample());
    FResampler.SetSpeed(pass.FramesPerPixel);
    // The distance is in columns, not frames, so the speed has to be set first.
    FResampler.Advance(start - pass.Rect.Left);
    FResampler.Render(frames.data(), count, true);

    TWaveTrace trace(*this, target, pass, visible.Left - kLeadIn, Antialiasing);
    for (int i = 0; i < count; ++i) {
        const float* const frame = &frames[2 * i];
        // The rendered frames hold two interleaved channels, and the channel's value serves as the
        // index, which relies on Left and Right being 0 and 1.
        const float value = pass.Channel == TPeakChannel::Both ? (frame[0] + frame[1]) / 2 : frame[int(pass.Channel)];
        trace.Add(start + i, value, value);
    }
}

void THQWAVScope::DrawPeakWave(TDIB& target, const TWavePass& pass) {
    const int stepsPerColumn = HalfResolution ? 2 : 1, blockSize = std::abs(PeakLevel);
    const double framesPerStep = pass.FramesPerPixel / stepsPerColumn;
    // With blocks of 96 the map is used from 120 frames a step and whole blocks alone from 288. At
    // half resolution a column has two steps, so that is 240 and 576 frames a pixel. A PeakLevel
    // of 0 rules out both.
    const bool usesMap = blockSize > 0 && Round64(framesPerStep) >= Trunc64(kBlocksForMap * blockSize);
    const bool coarse = PeakLevel < 0 && Round64(framesPerStep) >= int64_t{kBlocksForCoarsePeaks} * blockSize;
    const TWAVMipMap* map = usesMap ? &Sample()->GetMipMap(blockSize, pass.Channel) : nullptr;

    const TRect visible = pass.Rect.Intersect(target.GetClipRect());
    // Starting at the rectangle's edge also makes the gains count from there, at the cost of
    // walking through columns that the clip hides.
    const int firstColumn = (FOptions.Has(scopePeaksFromLeft) ? pass.Rect.Left : visible.Left) - kLeadIn;
    TWaveTrace trace(*this, target, pass, firstColumn, Antialiasing && (!HalfResolution || HalfResolutionAntialiasing));

    // Each step ends one frame before the next begins, so no frame is missed or taken twice. At
    // 2.6 frames a step, step 1 covers frames 2 to 4 and step 2 covers 5 and 6. Multiplying afresh
    // keeps rounding errors from adding up.
    const auto frameAt = [&](int step) { return Round64(step * framesPerStep - 0.5); };
    for (int x = firstColumn; x < visible.Right; ++x) {
        for (int part = 0; part < stepsPerColumn; ++part) {
            // Counted from the rectangle and not from the clip, so a column shows the same frames
            // however much of the scope is redrawn. In the lead-in the step may be negative, which
            // is why the range is clamped.
            const int step = (x - pass.Rect.Left) * stepsPerColumn + part;
            int64_t first = frameAt(step), last = frameAt(step + 1) - 1;
            Sample()->ClampRange(first, last);
            TMinMax peaks;
            Sample()->GetPeaks(first, last - first + 1, pass.Channel, peaks, map, coarse);
            // Nothing is added when Min lies above Max, and the next span then joins the last one
            // that was added.
            if (peaks.Min <= peaks.Max) trace.Add(x, peaks.Min / kFullScalePeak, peaks.Max / kFullScalePeak);
        }
    }
}
