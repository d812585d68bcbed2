// Two-pole filters modelled as a mass on a spring. See mixing.h for what all kernels share.
#pragma once

#include <array>

/// One channel: the mass, which the input pulls along. Its position is the low-pass output.
struct TSpringState {
    double Position = 0;
    double Velocity = 0;
};

/// How hard the input pulls, and the share of the velocity that survives a step; both move by their step per frame.
struct TSpringMotion {
    float Frequency;
    float Damping;
    float FrequencyStep = 0;
    float DampingStep = 0;
};

enum class TSpringOutput { LowPass, HighPass };

/// Filters `frames` frames of `channels` interleaved channels, each with its entry of `states`.
void RunSpringFilter(TSpringOutput output, TSpringMotion motion, TSpringState* states, int channels, const float* src,
                     float* dst, int frames);

/// A filter that carries its own settings.
struct TSpringFilter {
    float Frequency = 0;
    float Damping = 0;
    std::array<TSpringState, 2> Channels{};
};

/// Sweeps from `frequency`, leaving the filter's own aside.
void SpringLowPassStereo(TSpringFilter& filter, const float* src, float* dst, int frames, float frequency, float step);
void SpringHighPassStereo(TSpringFilter& filter, const float* src, float* dst, int frames);
void SpringHighPassMono(TSpringFilter& filter, const float* src, float* dst, int count);
