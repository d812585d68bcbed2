/*
 * Runs recursive filters over blocks of mono or interleaved stereo samples. The public functions
 * fix the channel count, pick the coefficients a filter uses and hand over to a shared loop; the
 * mass-spring ones go to RunSpringFilter. Each loop here takes one channel at a time, copies its
 * state into locals, steps through every `channels`-th sample and writes the state back at the
 * end. Successive blocks therefore join up only if the caller passes the same states again, one
 * for each channel.
 */
#include "dsp/kernels/filters.h"

#include <cmath>

#include "dsp/kernels/levels.h"

namespace {

constexpr int kMono = 1;
constexpr int kStereo = 2;

template <class T>
void RunBiquad(const TFilterCoefs& coefs, TBiquadState* states, int channels, const T* src, T* dst, int frames) {
    for (int channel = 0; channel < channels; ++channel) {
        auto [x, y] = states[channel];
        for (int i = channel; i < frames * channels; i += channels) {
            const double input = src[i];
            const double output =
                coefs.B0 * input + coefs.B1 * x[0] + coefs.B2 * x[1] - coefs.A1 * y[0] - coefs.A2 * y[1];
            // The right side is built in full before it is assigned, so the old x[0] moves to
            // second place rather than the new input.
            x = {input, x[0]};
            y = {output, y[0]};
            dst[i] = static_cast<T>(output);
        }
        // Done once a block rather than once a sample; it keeps a fading tail from lingering in
        // denormal numbers, which can be very slow to compute with.
        FlushTinyDoubles(x.data(), 2);
        FlushTinyDoubles(y.data(), 2);
        states[channel] = {x, y};
    }
}

// Works on its own copy, so the caller's coefficients keep their B1.
TFilterCoefs WithoutB1(TFilterCoefs coefs) {
    coefs.B1 = 0;
    return coefs;
}

// One pass yields low, band and high outputs, each laid out like `src`. The ramp is added after
// every frame, and each channel starts again from `coefs`, so left and right follow the same
// course. `coefs` itself is not advanced: with a Frequency of 0.1 and a step of 0.001, the last of
// 64 frames uses 0.163, and the next block carries on smoothly only if its `coefs` start at 0.164.
void RunStateVariable(const TFilterCoefs& coefs, TStateVariableState* states, int channels, const float* src,
                      TStateVariableOutputs dst, int frames, TFilterRamp ramp) {
    for (int channel = 0; channel < channels; ++channel) {
        auto [low, band] = states[channel];
        double frequency = coefs.Frequency, damping = coefs.Q;
        for (int i = channel; i < frames * channels; i += channels) {
            // The order matters: low moves by the old band, high uses the new low and the old
            // band, and band then moves by the new high. From rest, with frequency 0.5, damping 1
            // and an input of 1, the first frame gives low 0, high 1, band 0.5, and the second low
            // 0.25, high 0.25, band 0.625.
            low += frequency * band;
            const double high = src[i] - low - damping * band;
            band += frequency * high;
            dst.Low[i] = static_cast<float>(low);
            dst.Band[i] = static_cast<float>(band);
            dst.High[i] = static_cast<float>(high);
            frequency += ramp.Frequency;
            damping += ramp.Q;
        }
        states[channel] = {low, band};
    }
}

// Close to tanh(u / 2).
float Saturate(float u) {
    // Using the absolute value keeps the curve odd and the divisor at 12 or more. The slope at 0
    // is 6 / 12, and the result nears 1 or -1 for large input; 2 gives 32 / 44, about 0.73.
    const float a = std::abs(u);
    const float polynomial = (a + 3) * a + 6;
    return u * polynomial / (a * polynomial + 12);
}

struct TLadderSettings {
    float Drive, Cutoff, Feedback;
};

// A chain of one-pole stages with a loop around it. The last stage's output from the frame before
// is scaled by Feedback and added to the input, so a negative Feedback opposes the input; Drive
// then scales the sum. The loop is closed through the stages and not through `dst`, so `dst` may
// be `src`.
template <class TCurve>
void RunLadder(TLadderSettings settings, TCurve curve, TLadderState* states, int channels, const float* src, float* dst,
               int frames) {
    for (int channel = 0; channel < channels; ++channel) {
        auto stages = states[channel].Stages;
        for (int i = channel; i < frames * channels; i += channels) {
            float signal = (src[i] + settings.Feedback * stages.back()) * settings.Drive;
            // Each stage moves towards its input by a share of the difference, and its new value
            // feeds the next stage within the same frame. With a linear curve, Cutoff 0.5 and no
            // feedback, an input of 1 from rest brings the first three stages to 0.5, 0.25 and
            // 0.125.
            for (float& stage : stages) signal = stage += settings.Cutoff * (curve(signal) - curve(stage));
            dst[i] = signal;
        }
        FlushTinyFloats(stages.data(), static_cast<int>(stages.size()));
        states[channel].Stages = stages;
    }
}

void RunLinearLadder(const TFilterCoefs& coefs, TLadderState* states, int channels, const float* src, float* dst,
                     int frames) {
    RunLadder(
        {1, coefs.SecondFrequency, coefs.Q}, [](float u) { return u; }, states, channels, src, dst, frames);
}

// Because Saturate has a slope of one half near 0, quiet signals see half the Cutoff: 0.4 moves a
// stage about as far as 0.2 does in the linear ladder.
void RunSaturatingLadder(const TFilterCoefs& coefs, TLadderState* states, int channels, const float* src, float* dst,
                         int frames) {
    const TLadderSettings settings{static_cast<float>(coefs.Drive), static_cast<float>(coefs.Cutoff), coefs.Q};
    RunLadder(settings, Saturate, states, channels, src, dst, frames);
}

}  // namespace

void BiquadMono(const TFilterCoefs& coefs, TBiquadState* states, const float* src, float* dst, int frames) {
    RunBiquad(coefs, states, kMono, src, dst, frames);
}

void BiquadStereo(const TFilterCoefs& coefs, TBiquadState* states, const float* src, float* dst, int frames) {
    RunBiquad(coefs, states, kStereo, src, dst, frames);
}

void BiquadStereoDouble(const TFilterCoefs& coefs, TBiquadState* states, const double* src, double* dst, int frames) {
    RunBiquad(coefs, states, kStereo, src, dst, frames);
}

void BandBiquadStereo(const TFilterCoefs& coefs, TBiquadState* states, const float* src, float* dst, int frames) {
    RunBiquad(WithoutB1(coefs), states, kStereo, src, dst, frames);
}

void BandBiquadStereoDouble(const TFilterCoefs& coefs, TBiquadState* states, const double* src, double* dst,
                            int frames) {
    RunBiquad(WithoutB1(coefs), states, kStereo, src, dst, frames);
}

void MassSpringLowPassMono(const TFilterCoefs& coefs, TSpringState* states, const float* src, float* dst, int frames,
                           TFilterRamp ramp) {
    const TSpringMotion motion{coefs.Frequency, coefs.Q, ramp.Frequency, ramp.Q};
    RunSpringFilter(TSpringOutput::LowPass, motion, states, kMono, src, dst, frames);
}

// The high-pass starts from SecondFrequency where the low-pass starts from Frequency, so the
// frequency step in `ramp` has to be worked out for that coefficient.
void MassSpringHighPassMono(const TFilterCoefs& coefs, TSpringState* states, const float* src, float* dst, int frames,
                            TFilterRamp ramp) {
    const TSpringMotion motion{coefs.SecondFrequency, coefs.Q, ramp.Frequency, ramp.Q};
    RunSpringFilter(TSpringOutput::HighPass, motion, states, kMono, src, dst, frames);
}

void MassSpringLowPassStereo(const TFilterCoefs& coefs, TSpringState* states, const float* src, float* dst,
                             int frames) {
    RunSpringFilter(TSpringOutput::LowPass, {coefs.Frequency, coefs.Q}, states, kStereo, src, dst, frames);
}

void MassSpringHighPassStereo(const TFilterCoefs& coefs, TSpringState* states, const float* src, float* dst,
                              int frames) {
    RunSpringFilter(TSpringOutput::HighPass, {coefs.SecondFrequency, coefs.Q}, states, kStereo, src, dst, frames);
}

void StateVariableMono(const TFilterCoefs& coefs, TStateVariableState* states, const float* src,
                       TStateVariableOutputs dst, int frames) {
    RunStateVariable(coefs, states, kMono, src, dst, frames, {});
}

void StateVariableMonoRamp(const TFilterCoefs& coefs, TStateVariableState* states, const float* src,
                           TStateVariableOutputs dst, int frames, TFilterRamp ramp) {
    RunStateVariable(coefs, states, kMono, src, dst, frames, ramp);
}

void StateVariableStereo(const TFilterCoefs& coefs, TStateVariableState* states, const float* src,
                         TStateVariableOutputs dst, int frames) {
    RunStateVariable(coefs, states, kStereo, src, dst, frames, {});
}

void StateVariableStereoRamp(const TFilterCoefs& coefs, TStateVariableState* states, const float* src,
                             TStateVariableOutputs dst, int frames, TFilterRamp ramp) {
    RunStateVariable(coefs, states, kStereo, src, dst, frames, ramp);
}

void OnePoleCascadeMono(const TFilterCoefs& coefs, TLadderState* states, const float* src, float* dst, int frames) {
    RunLinearLadder(coefs, states, kMono, src, dst, frames);
}

void OnePoleCascadeStereo(const TFilterCoefs& coefs, TLadderState* states, const float* src, float* dst, int frames) {
    RunLinearLadder(coefs, states, kStereo, src, dst, frames);
}

void LadderMono(const TFilterCoefs& coefs, TLadderState* states, const float* src, float* dst, int frames) {
    RunSaturatingLadder(coefs, states, kMono, src, dst, frames);
}

void LadderStereo(const TFilterCoefs& coefs, TLadderState* states, const float* src, float* dst, int frames) {
    RunSaturatingLadder(coefs, states, kStereo, src, dst, frames);
}
