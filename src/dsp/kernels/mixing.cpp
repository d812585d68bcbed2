/*
 * Applies gains to blocks of floats, either overwriting the destination or adding to it, and
 * computes the channel gains for a pan. Ramping loops take their gain from RampAt, so frame 0 gets
 * the start gain and nothing is handed back: a caller that continues a ramp advances the gain
 * itself. The two matrix kernels share ApplyMatrix and differ in the store operation they pass in;
 * several other kernels forward to a more general one.
 */
#include "dsp/kernels/mixing.h"

#include <cmath>
#include <numbers>

namespace {

// Computed from the index, so that long ramps do not drift and the loops vectorise.
float RampAt(int index, float start, float step) { return start + static_cast<float>(index) * step; }

template <class TStore>
bool ApplyMatrix(const float* src, float* dst, int frames, const TStereoMatrix& matrix, TStore store) {
    const auto [gains, steps] = matrix;
    const auto mix = [&](auto gainAt) {
        for (int i = 0; i < frames; ++i) {
            // Both channels are read before the first store, because with src == dst that store
            // would overwrite the left input which the right output still needs.
            const float left = src[2 * i], right = src[2 * i + 1];
            // With gains {1, 1, 0.5, 0}, the frame (0.2, 0.4) gives left 0.2 + 0.4 * 0.5 = 0.4 and
            // right 0.4.
            store(dst[2 * i], left * gainAt(0, i) + right * gainAt(2, i));
            store(dst[2 * i + 1], right * gainAt(1, i) + left * gainAt(3, i));
        }
    };
    // One step that is not zero sends all four entries through the ramp.
    const bool ramps = steps != std::array<float, 4>{};
    if (ramps) {
        mix([&](int entry, int frame) { return RampAt(frame, gains[entry], steps[entry]); });
    } else if (gains[2] != 0 || gains[3] != 0) {
        mix([&](int entry, int) { return gains[entry]; });
    } else {
        // Without cross gains the channels stay apart. Multiplying by the zero entries instead
        // would let an infinity in one channel turn the other into not-a-number.
        for (int i = 0; i < frames; ++i) {
            store(dst[2 * i], src[2 * i] * gains[0]);
            store(dst[2 * i + 1], src[2 * i + 1] * gains[1]);
        }
    }
    return ramps;
}

}  // namespace

void MixGain(const float* src, float* dst, int count, float gain) {
    for (int i = 0; i < count; ++i) dst[i] += src[i] * gain;
}

void MixGainRamp(const float* src, float* dst, int count, float gain, float step) {
    // A gain of 0.5 with step 0.1 over three values uses 0.5, 0.6 and 0.7; the next block has to
    // start at 0.8.
    for (int i = 0; i < count; ++i) dst[i] += src[i] * RampAt(i, gain, step);
}

void MixStereoGains(const float* src, float* dst, int frames, float left, float right) {
    // Passing dst as the second input as well turns the three-operand mix into an addition in
    // place.
    MixTwoStereoGains(src, dst, dst, frames, left, right);
}

void MixStereoGainRamp(const float* src, float* dst, int frames, float gain, float step) {
    MixStereoGainRamps(src, dst, frames, gain, gain, step, step);
}

void MixStereoGainRamps(const float* src, float* dst, int frames, float left, float right, float leftStep,
                        float rightStep) {
    for (int i = 0; i < frames; ++i) {
        dst[2 * i] += src[2 * i] * RampAt(i, left, leftStep);
        dst[2 * i + 1] += src[2 * i + 1] * RampAt(i, right, rightStep);
    }
}

void MixMonoToStereoGains(const float* mono, float* stereo, int frames, float left, float right) {
    for (int i = 0; i < frames; ++i) {
        // Frame i writes up to stereo[2i + 1] before mono[i + 1] is read, so the mono block must
        // lie apart from the stereo one.
        stereo[2 * i] += mono[i] * left;
        stereo[2 * i + 1] += mono[i] * right;
    }
}

void MixMonoToStereoGainRamps(const float* mono, float* stereo, int frames, float left, float right, float leftStep,
                              float rightStep) {
    for (int i = 0; i < frames; ++i) {
        stereo[2 * i] += mono[i] * RampAt(i, left, leftStep);
        stereo[2 * i + 1] += mono[i] * RampAt(i, right, rightStep);
    }
}

void AddMonoToStereo(const float* mono, float* stereo, int frames) { MixMonoToStereoGains(mono, stereo, frames, 1, 1); }

void AddStereo(const float* src, float* dst, int frames) { MixGain(src, dst, 2 * frames, 1); }

void MixTwoStereoGains(const float* a, const float* b, float* dst, int frames, float left, float right) {
    for (int i = 0; i < frames; ++i) {
        dst[2 * i] = a[2 * i] * left + b[2 * i];
        dst[2 * i + 1] = a[2 * i + 1] * right + b[2 * i + 1];
    }
}

void ScaleBlock(const float* src, float* dst, int count, float gain) {
    for (int i = 0; i < count; ++i) dst[i] = src[i] * gain;
}

void ScaleBlockRamp(const float* src, float* dst, int count, float gain, float step) {
    for (int i = 0; i < count; ++i) dst[i] = src[i] * RampAt(i, gain, step);
}

void ScaleStereo(const float* src, float* dst, int frames, float gain) { ScaleBlock(src, dst, 2 * frames, gain); }

void ScaleStereoRamp(const float* src, float* dst, int frames, float gain, float step) {
    // The ramp index is the frame, so both channels get the same gain; ScaleBlockRamp over the
    // interleaved values would step between left and right.
    for (int i = 0; i < frames; ++i) {
        dst[2 * i] = src[2 * i] * RampAt(i, gain, step);
        dst[2 * i + 1] = src[2 * i + 1] * RampAt(i, gain, step);
    }
}

void MultiplyAdd(const float* a, float* dst, int count, const float* b) {
    for (int i = 0; i < count; ++i) dst[i] += a[i] * b[i];
}

void MultiplyBlocks(const float* a, float* dst, const float* b, int count) {
    for (int i = 0; i < count; ++i) dst[i] = a[i] * b[i];
}

void MultiplyStereoByMono(const float* src, float* dst, const float* gains, int frames) {
    for (int i = 0; i < frames; ++i) {
        // gains[i] is read again after this store, so the gains must not overlap the destination.
        dst[2 * i] = src[2 * i] * gains[i];
        dst[2 * i + 1] = src[2 * i + 1] * gains[i];
    }
}

bool StereoMatrix(const float* src, float* dst, int frames, const TStereoMatrix& matrix) {
    constexpr TStereoMatrix kIdentity;
    // The shortcut holds only in place: with another destination, the identity still has to copy.
    // False is also the right answer here, as no step is set.
    if (src == dst && matrix.Gains == kIdentity.Gains && matrix.Steps == kIdentity.Steps) return false;
    return ApplyMatrix(src, dst, frames, matrix, [](float& target, float value) { target = value; });
}

bool StereoMatrixAdd(const float* src, float* dst, int frames, const TStereoMatrix& matrix) {
    return ApplyMatrix(src, dst, frames, matrix, [](float& target, float value) { target += value; });
}

void PanEqualPower(float& left, float& right, float pan, float volume) {
    // Maps -1..1 to 0..pi/2, so the squares of the two gains add up to volume squared. At pan 0
    // both are about 0.707 * volume.
    const double angle = (1.0 + pan) * std::numbers::pi / 4;
    left = static_cast<float>(std::cos(angle) * volume);
    right = static_cast<float>(std::sin(angle) * volume);
}

void PanLinear(float& left, float& right, float pan, float volume) {
    // A pan of 0.25 at volume 1 gives left 0.75 and right 1.
    left = pan > 0 ? (1 - pan) * volume : volume;
    right = pan < 0 ? (1 + pan) * volume : volume;
}
