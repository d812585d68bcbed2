#include "engines/chorus/stereo_chorus.h"

namespace {

/// Delays, mix and gain cover this much of a change in this time.
constexpr double kSmoothingFraction = 0.9, kSmoothingSeconds = 0.05;
constexpr float kWetBandwidth = 7000, kWetLowPassQ = 0.707f, kInitialHighPass = 50;
constexpr float kHissPerAmplitude = 0.2f, kThresholdOverHiss = 8;

}  // namespace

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
    FWetLowPass2.copyCoefficients(FWetLowPass1);
}

void StereoChorus::setMix(float mix) { FMix = std::clamp(mix, 0.0f, 1.0f); }

void StereoChorus::setHiss(float amplitude) {
    FHissLevel = kHissPerAmplitude * amplitude;
    FGate.setThreshold(kThresholdOverHiss * FHissLevel);
}

[[gnu::flatten]] void StereoChorus::process(const float* const* inputs, float* const* outputs, int frames,
                                            SongTime time) {
    for (int i = 0; i < frames; ++i, time.Position += time.Step) {
        const TStereo output =
            processSample(time.Position, time.Tempo, Tamed(TStereo{inputs[kLeft][i], inputs[kRight][i]}));
        outputs[kLeft][i] = output[kLeft];
        outputs[kRight][i] = output[kRight];
    }
}

inline TStereo StereoChorus::processSample(double position, double tempo, TStereo input) {
    if (FMonoInput) input = BothSides((input[kLeft] + input[kRight]) * 0.5f);
    const TStereo lfo = FLfo.next(position, tempo);
    TStereo wet = delayed(input, lfo);
    if (FHissLevel > 0) wet += FHissLevel * FHiss.next(lfo);
    TStereo output = mixed(input, FOutputLowPass.process(wet));
    if (FGateOn) output = FGate.process(output);
    FSmoothedGain += (FGain - FSmoothedGain) * FSmoothing;
    return output * FSmoothedGain;
}

inline TStereo StereoChorus::delayed(TStereo input, TStereo lfo) {
    const TStereo highPassed = FWetHighPass.process(input + FFeedback * FLastDelayed);
    const TStereo recorded = Tamed(FWetLowPass2.processShared(FWetLowPass1.processShared(highPassed)));
    FLeftLine.write(recorded[kLeft]);
    FRightLine.write(recorded[kRight]);

    FSmoothedDelay += (FLowerDelay + (FUpperDelay - FLowerDelay) * lfo - FSmoothedDelay) * FSmoothing;
    const TStereo samples = FSampleRate * FSmoothedDelay;
    return FLastDelayed =
               TStereo{FLeftLine.readInterpolated(samples[kLeft]), FRightLine.readInterpolated(samples[kRight])};
}

inline TStereo StereoChorus::mixed(TStereo dry, TStereo wet) {
    FSmoothedMix += (FMix - FSmoothedMix) * FSmoothing;
    return wet * (std::sqrt(FSmoothedMix) * FWetPolarity) + dry * std::sqrt(1 - FSmoothedMix);
}
