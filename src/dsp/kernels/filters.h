// Block filters. The caller computes the coefficients and keeps one state per channel: `states` points at one for a
// mono kernel and at two for a stereo kernel. See mixing.h for what all kernels share.
#pragma once

#include <array>

#include "dsp/audio_constants.h"
#include "dsp/kernels/spring.h"

/// For coefficient curves over a control of 0..128: the exponent of 51^x at a setting of 80.
inline constexpr float kLn51At80Of128 = kLn51 * 80 / 128;

/// Each family of kernels reads its own fields.
struct TFilterCoefs {
    float SecondFrequency = 0;  ///< Takes the place of Frequency in the spring high-pass and the one-pole cascades.
    float Frequency = 0;
    float Q = 0;  ///< Damping; in the cascades and ladders the feedback, which resonates when negative.
    double B0 = 1, B1 = 0, B2 = 0, A1 = 0, A2 = 0;  ///< y = b0 x + b1 x1 + b2 x2 - a1 y1 - a2 y2
    double Drive = 1, Cutoff = 0;                   ///< Ladders.
};

/// What a ramping kernel adds to its frequency and to Q after each frame.
struct TFilterRamp {
    float Frequency = 0;
    float Q = 0;
};

struct TBiquadState {
    std::array<double, 2> Inputs{};  ///< The newest first.
    std::array<double, 2> Outputs{};
};

void BiquadMono(const TFilterCoefs& coefs, TBiquadState* states, const float* src, float* dst, int frames);
void BiquadStereo(const TFilterCoefs& coefs, TBiquadState* states, const float* src, float* dst, int frames);
void BiquadStereoDouble(const TFilterCoefs& coefs, TBiquadState* states, const double* src, double* dst, int frames);
/// Without the B1 term, as band-pass sections are.
void BandBiquadStereo(const TFilterCoefs& coefs, TBiquadState* states, const float* src, float* dst, int frames);
void BandBiquadStereoDouble(const TFilterCoefs& coefs, TBiquadState* states, const double* src, double* dst,
                            int frames);

void MassSpringLowPassMono(const TFilterCoefs& coefs, TSpringState* states, const float* src, float* dst, int frames,
                           TFilterRamp ramp);
void MassSpringHighPassMono(const TFilterCoefs& coefs, TSpringState* states, const float* src, float* dst, int frames,
                            TFilterRamp ramp);
void MassSpringLowPassStereo(const TFilterCoefs& coefs, TSpringState* states, const float* src, float* dst, int frames);
void MassSpringHighPassStereo(const TFilterCoefs& coefs, TSpringState* states, const float* src, float* dst,
                              int frames);

struct TStateVariableState {
    double Low = 0;
    double Band = 0;
};

/// Three blocks laid out like the source.
struct TStateVariableOutputs {
    float* Low;
    float* Band;
    float* High;
};

void StateVariableMono(const TFilterCoefs& coefs, TStateVariableState* states, const float* src,
                       TStateVariableOutputs dst, int frames);
void StateVariableMonoRamp(const TFilterCoefs& coefs, TStateVariableState* states, const float* src,
                           TStateVariableOutputs dst, int frames, TFilterRamp ramp);
void StateVariableStereo(const TFilterCoefs& coefs, TStateVariableState* states, const float* src,
                         TStateVariableOutputs dst, int frames);
void StateVariableStereoRamp(const TFilterCoefs& coefs, TStateVariableState* states, const float* src,
                             TStateVariableOutputs dst, int frames, TFilterRamp ramp);

/// Four low-pass stages in a row; the last is both the output and the feedback tap.
struct TLadderState {
    std::array<float, 4> Stages{};
};

void OnePoleCascadeMono(const TFilterCoefs& coefs, TLadderState* states, const float* src, float* dst, int frames);
void OnePoleCascadeStereo(const TFilterCoefs& coefs, TLadderState* states, const float* src, float* dst, int frames);
/// With saturation in every stage.
void LadderMono(const TFilterCoefs& coefs, TLadderState* states, const float* src, float* dst, int frames);
void LadderStereo(const TFilterCoefs& coefs, TLadderState* states, const float* src, float* dst, int frames);
