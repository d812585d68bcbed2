/*
 * Derives each rate-dependent factor at once whenever the sample rate is set, so that the getters
 * only read stored values and agree with each other.
 */
#include "dsp/audio_renderer.h"

#include <numbers>

#include "dsp/audio_constants.h"
#include "dsp/smoothing.h"

namespace {

constexpr double kUsableShareOfRate = 0.4999;
constexpr double kParameterSmoothingMs = 15;

}  // namespace

TAudioRenderer::TAudioRenderer(const TAudioRenderer* source) {
    // Named with its class because a virtual call made during construction would not reach an
    // override anyway. Only the rate is taken from `source`, not its scratch buffers.
    TAudioRenderer::SetSampleRate(source ? source->SampleRate() : kDefaultSampleRate);
}

void TAudioRenderer::SetSampleRate(int rate) {
    FSampleRate = rate;
    FSamplePeriod = 1.0 / rate;
    FRateRatio = static_cast<double>(kDefaultSampleRate) / rate;
    FAngularStep = 2 * std::numbers::pi * FSamplePeriod;
    FNyquistLimit = static_cast<float>(rate * kUsableShareOfRate);
    FMillisecondStep = static_cast<float>(FRateRatio * 0.001);
    FSmoothingCoefficient = static_cast<float>(DecayCoefficient(MillisecondsToSamples(kParameterSmoothingMs)));
}
