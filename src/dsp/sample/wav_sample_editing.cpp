// Changing a sample's frames.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/vector_primitives.h"
#include "dsp/sample/audio_clipboard.h"
#include "dsp/sample/wav_sample.h"
#include "dsp/smoothing.h"
#include "numeric/rounding.h"

namespace {

constexpr double kShortFadeMs = 50;

// Bends the progress of a fade, 0..1. It is asked once for each frame, in order.
class TFadeShape {
public:
    TFadeShape(TFadeCurve curve, double tension, bool falling, double steps)
        : FCurve(curve), FTension(tension), FFalling(falling) {
        SetupSmoother(FCoefs, curve == fcOnePole ? TSmootherMode::OnePole : TSmootherMode::ThreeBranch, steps, tension);
    }

    double operator()(double t) {
        switch (FCurve) {
            case fcOnePole:
            // The smoother covers part of the distance left to 1: at t = 0.5 a step of 0.2 gives
            // 0.6. Its state moves on with each call, so the frames cannot be asked for out of
            // order or twice.
            case fcThreeBranch: return t + SmootherStep(FCoefs, FState, 1) * (1 - t);
            // A falling fade is mirrored in time, so that a fade from 1 to 0 runs through the
            // gains of a fade from 0 to 1 backwards.
            case fcExponential: return FFalling ? 1 - Exponential(1 - t) : Exponential(t);
            case fcCosine: return (1 - std::cos(t * std::numbers::pi)) / 2;
            default: return t;
        }
    }

private:
    // Maps 0 to 0 and 1 to 1 and bends what lies between. With a bend of 10, t = 0.5 gives about
    // 0.23, or about 0.75 for a negative tension. Zero tension takes the default, as a bend of 0
    // would divide by zero.
    double Exponential(double t) const {
        constexpr double kDefaultTension = 10;
        const double bend = FTension == 0 ? kDefaultTension : std::abs(FTension);
        return FTension < 0 ? std::log1p(t * bend) / std::log1p(bend) : std::expm1(t * std::log1p(bend)) / bend;
    }

    TFadeCurve FCurve;
    double FTension;
    bool FFalling;
    TSmootherCoefs FCoefs;
    TSmootherState FState;
};

TFadeCurve CurveFor(int requested, double milliseconds) {
    if ((requested & fcCosineWhenShort) && milliseconds <= kShortFadeMs) return fcCosine;
    // The mask strips the flag: 0x103 at 80 ms becomes 3, fcExponential.
    return static_cast<TFadeCurve>(requested & (fcCosineWhenShort - 1));
}

}  // namespace

// Call it before taking any FramePtr, because loading a mapped file creates the block. Borrowed
// frames are not copied, so edits made in place reach their owner's memory.
bool TWAVSample::BeginEditing() {
    if (!LoadIntoMemory() || !FData || IsEmpty()) return false;
    Invalidate();
    return true;
}

void TWAVSample::SetValue(int64_t frame, int channel, float value) {
    // The arguments are checked first, so a call that is out of range does not load a mapped file.
    if (frame < 0 || frame >= FLength || channel < 0 || channel >= Channels() || !BeginEditing()) return;
    switch (Format()) {
        case TSampleFormat::Int16:
            FramePtr<int16_t>(frame)[channel] =
                static_cast<int16_t>(std::clamp(Round(value / kInt16Scale), INT16_MIN, INT16_MAX));
            break;
        case TSampleFormat::Float32: FramePtr<float>(frame)[channel] = value; break;
        case TSampleFormat::Float64: FramePtr<double>(frame)[channel] = value; break;
    }
}

void TWAVSample::WriteChannels(const void* const* channels, int64_t first, int64_t last) {
    // Intersect may move `first`, but the blocks still begin at the frame asked for. With first =
    // -10 writing starts at frame 0, which is values[10].
    const int64_t wanted = first;
    if (!Intersect(first, last) || !BeginEditing()) return;
    for (int channel = 0; channel < Channels(); ++channel) {
        VisitSamples(Format(), channels[channel], [&, stride = Channels()]<class T>(const T* values) {
            T* const target = FramePtr<T>(first) + channel;
            values += first - wanted;
            for (int64_t i = 0; i <= last - first; ++i) target[i * stride] = values[i];
        });
    }
}

bool TWAVSample::InsertFrames(int64_t position, int64_t count, bool zeroFill) {
    // Subtracting avoids the overflow that FLength + count could run into.
    if (count > MaxLength() - FLength) return true;
    // Has to precede reading FLength, which a failed load sets to 0.
    OwnFrames();
    const int64_t oldLength = FLength;
    position = std::clamp<int64_t>(position, 0, oldLength);
    // A deletion stops at the last frame: from position 90 of 100, a count of -30 becomes -10.
    count = std::max(count, position - oldLength);

    if (count < 0) {
        // The tail moves down before the block shrinks, or its end would be lost. Deleting 30 of
        // 100 frames at 20 moves the 50 frames from 50 on to 20.
        MoveBytes(FramePtr(position - count), FramePtr(position), (oldLength - position + count) * BytesPerFrame());
        SetLength(oldLength + count);
    } else {
        // Growing comes first because it makes the room for the tail and may move the block, which
        // would leave earlier pointers dangling.
        SetLength(oldLength + count);
        MoveBytes(FramePtr(position), FramePtr(position + count), (oldLength - position) * BytesPerFrame());
        if (zeroFill) ZeroBytes(FramePtr(position), count * BytesPerFrame());
    }

    if (!FixedRegions) MoveRegions(position, count);
    ValidateRegions(false, false);
    // SetLength keeps the peaks when the sample grows, which is right only for appending; after an
    // insertion further in they must go.
    Invalidate(position == oldLength);
    return false;
}

void TWAVSample::CopyToClipboard(int64_t first, int64_t last) { CopySampleToClipboard(*this, first, last); }

void TWAVSample::DeleteRange(int64_t first, int64_t last, bool toClipboard) {
    if (!Intersect(first, last)) return;
    if (toClipboard) CopyToClipboard(first, last);
    // Both ends are inclusive, so 10..19 gives a count of -10.
    InsertFrames(first, first - last - 1, true);
}

void TWAVSample::ZeroRange(int64_t first, int64_t last) {
    if (Intersect(first, last) && BeginEditing()) ZeroBytes(FramePtr(first), (last - first + 1) * BytesPerFrame());
}

void TWAVSample::ScaleRange(int64_t first, int64_t last, double gain) {
    if (!Intersect(first, last) || !BeginEditing()) return;
    // The conversion can replace the block, so the pointer is taken only afterwards.
    ChangeFormat(Channels(), TSampleFormat::Float32);
    MulSingles(static_cast<float>(gain), FramePtr<float>(first), (last - first + 1) * Channels());
}

void TWAVSample::Fade(const TWAVSample* other, int64_t otherStart, int64_t first, int64_t last, float startGain,
                      float endGain, int curve, double tension) {
    if (!BeginEditing()) return;
    ChangeFormat(std::max(Channels(), other ? other->Channels() : 1), TSampleFormat::Float32);

    // Subtracting as doubles keeps extreme ends, such as an INT64_MAX for `last`, from
    // overflowing.
    const double frames = static_cast<double>(last) - static_cast<double>(first) + 1;
    TFadeShape shape(CurveFor(curve, FramesToMs(frames)), tension, endGain < startGain, frames - 1);
    // Only existing frames are visited, but progress is measured over the whole range: for
    // -10..88, frame 0 starts at 11/100.
    for (int64_t frame = std::max<int64_t>(first, 0); frame <= std::min(last, FLength - 1); ++frame) {
        // The two gains belong to the frames just outside the range.
        const double progress = shape(static_cast<double>(frame - first + 1) / (frames + 1));
        const double gain = startGain + progress * (endGain - startGain);
        float* const values = FramePtr<float>(frame);
        for (int channel = 0; channel < Channels(); ++channel) {
            // A mono `other` feeds both channels. At a gain of 0.25 the result takes 0.75 of it.
            const float incoming =
                other ? other->GetValue(otherStart + (frame - first), std::min(channel, other->Channels() - 1)) : 0;
            values[channel] = static_cast<float>(values[channel] * gain + incoming * (1 - gain));
        }
    }
}
