/*
 * Runs the chorus one stereo frame at a time. The dry input, joined by feedback, is filtered and
 * written to the delay line, then read back at a delay that the LFO moves; hiss and a last
 * low-pass complete the wet signal, which is mixed with the dry one, gated and scaled. process()
 * chooses once per block between a loop that smooths mix and gain and one that takes them as
 * constant. Filters, LFO, delay line and smoothed values carry over from block to block.
 */
#include "engines/chorus/stereo_chorus.h"

namespace {

/// Delays, mix and gain cover this much of a change in this time.
constexpr double kSmoothingFraction = 0.9, kSmoothingSeconds = 0.05;
constexpr float kWetBandwidth = 7000, kWetLowPassQ = 0.707f, kInitialHighPass = 50;
constexpr float kHissPerAmplitude = 0.2f, kThresholdOverHiss = 8;

void storeFrame(TStereo frame, float* const* outputs, int index) {
    outputs[kLeft][index] = frame[kLeft];
    outputs[kRight][index] = frame[kRight];
}

}  // namespace

/// The settings that every frame of a block reads, and what each frame hands on to the next.
struct StereoChorus::BlockState {
    // The delays are in seconds; SampleRate turns them into frames only at the moment of reading.
    TStereo Feedback, LowerDelay, DelayRange, Smoothing, SampleRate, HissLevel;
    TStereo SmoothedDelay, LastDelayed;
};

void StereoChorus::setSampleRate(double rate) {
    FSampleRate = float(rate);
    FSmoothing = float(smoothingCoefficient(kSmoothingSeconds, kSmoothingFraction, rate));
    FLfo.setSampleRate(FSampleRate);
    FHiss.setSampleRate(rate);
    FWetHighPass.setSampleRate(rate);
    FWetHighPass.setHighPass(kInitialHighPass);
    FOutputLowPass.setSampleRate(rate);
    FOutputLowPass.setLowPass(kWetBandwidth);
    FWetLowPass1.setSampleRate(rate);
    FWetLowPass1.designLeft(BiquadType::LowPass, kWetBandwidth, kWetLowPassQ);
    // The two low-passes run in series with the same coefficients, so one design serves both. Only
    // the left set matters, since processShared() applies it to both sides.
    FWetLowPass2.copyCoefficients(FWetLowPass1);
}

// The limits keep both square roots of the mix real.
void StereoChorus::setMix(float mix) { FMix = std::clamp(mix, 0.0f, 1.0f); }

void StereoChorus::setHiss(float amplitude) {
    FHissLevel = kHissPerAmplitude * amplitude;
    // An amplitude of 0.05 gives a hiss level of 0.01 and a threshold of 0.08. At 0 the threshold
    // is 0 too, which even silence reaches, so the gate stays open.
    FGate.setThreshold(kThresholdOverHiss * FHissLevel);
}

[[gnu::flatten]] void StereoChorus::process(const float* const* inputs, float* const* outputs, int frames,
                                            SongTime time) {
    if (levelsSettled())
        run<true>(inputs, outputs, frames, time);
    else
        run<false>(inputs, outputs, frames, time);
}

bool StereoChorus::levelsSettled() const {
    // Tests whether a step is lost in rounding, not whether the target is reached, because
    // smoothing can stall short of it. On the way up to 0.5 at 44100 Hz, steps vanish from about
    // 0.000014 away.
    return FSmoothedMix + (FMix - FSmoothedMix) * FSmoothing == FSmoothedMix &&
           FSmoothedGain + (FGain - FSmoothedGain) * FSmoothing == FSmoothedGain;
}

// Both versions must compute the same levels: a change to the settled formulas here belongs in
// mixed() as well, or the sound would jump when a block switches version.
template <bool kSettled>
void StereoChorus::run(const float* const* inputs, float* const* outputs, int frames, SongTime time) {
    // What every frame reads is taken out of the members once, so that it can stay in registers; so is what a frame
    // hands on to the next.
    BlockState block{.Feedback = BothSides(FFeedback),
                     .LowerDelay = BothSides(FLowerDelay),
                     .DelayRange = BothSides(FUpperDelay - FLowerDelay),
                     .Smoothing = BothSides(FSmoothing),
                     .SampleRate = BothSides(FSampleRate),
                     .HissLevel = BothSides(FHissLevel),
                     .SmoothedDelay = FSmoothedDelay,
                     .LastDelayed = FLastDelayed};
    // Levels that have settled are the same for every frame, so their square roots are taken once.
    const TStereo wetLevel = BothSides(std::sqrt(FSmoothedMix) * FWetPolarity),
                  dryLevel = BothSides(std::sqrt(1 - FSmoothedMix)), settledGain = BothSides(FSmoothedGain);
    const bool hiss = FHissLevel > 0, gate = FGateOn;
    for (int i = 0; i < frames; ++i, time.Position += time.Step) {
        // Both input channels are read before this frame is stored, which lets the outputs share
        // the input buffers.
        const TStereo dry = dryInput(inputs, i), lfo = FLfo.next(time.Position, time.Tempo);
        TStereo wet = delayed(block, dry, lfo);
        // LastDelayed was saved before this, so the hiss does not enter the feedback.
        if (hiss) wet += block.HissLevel * FHiss.next(lfo);
        wet = FOutputLowPass.process(wet);
        TStereo output = kSettled ? wet * wetLevel + dry * dryLevel : mixed(dry, wet);
        if (gate) output = FGate.process(output);
        if constexpr (!kSettled) FSmoothedGain += (FGain - FSmoothedGain) * FSmoothing;
        storeFrame(output * (kSettled ? settledGain : BothSides(FSmoothedGain)), outputs, i);
    }
    // Without this the next block would start from an old delay and an old feedback frame.
    FSmoothedDelay = block.SmoothedDelay;
    FLastDelayed = block.LastDelayed;
}

inline TStereo StereoChorus::dryInput(const float* const* inputs, int index) const {
    const TStereo input = Tamed(TStereo{inputs[kLeft][index], inputs[kRight][index]});
    // The half keeps the sum in range: 0.8 and 0.4 become 0.6 on both sides.
    return FMonoInput ? BothSides((input[kLeft] + input[kRight]) * 0.5f) : input;
}

inline TStereo StereoChorus::delayed(BlockState& block, TStereo input, TStereo lfo) {
    // The feedback is the previous frame's delayed output, taken ahead of the hiss, output
    // low-pass and mix.
    const TStereo highPassed = FWetHighPass.process(input + block.Feedback * block.LastDelayed);
    // Writing comes before reading, so that a delay of 0 means the current frame.
    FLine.write(Tamed(FWetLowPass2.processShared(FWetLowPass1.processShared(highPassed))));
    // Smoothing the finished sum rounds off jumps of the LFO as well as changed settings. With
    // delays of 0.00108 and 0.00523 s, an LFO value of 0.5 aims at 0.003155 s, about 139 frames at
    // 44100 Hz.
    block.SmoothedDelay += (block.LowerDelay + block.DelayRange * lfo - block.SmoothedDelay) * block.Smoothing;
    return block.LastDelayed = FLine.readInterpolated(block.SampleRate * block.SmoothedDelay);
}

inline TStereo StereoChorus::mixed(TStereo dry, TStereo wet) {
    FSmoothedMix += (FMix - FSmoothedMix) * FSmoothing;
    // The squares of the two factors add up to 1: a mix of 0.25 gives 0.5 wet and about 0.866 dry.
    // Polarity turns only the wet part.
    return wet * (std::sqrt(FSmoothedMix) * FWetPolarity) + dry * std::sqrt(1 - FSmoothedMix);
}
