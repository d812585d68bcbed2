// The chorus engine's parameters: one row each for its name, its text and what it does. Values are 0..1.
#pragma once

#include <array>
#include <string>

#include "engines/chorus/stereo_chorus.h"

enum ChorusParam {
    cpMode,
    cpLink,
    cpLfoSpeed,
    cpLfoWave,
    cpLfoStereoPhase,
    cpDelayTime1,
    cpDelayTime2,
    cpMix,
    cpMonoInput,
    cpWetPolarity,
    cpFeedback,
    cpWetHighPass,
    cpGain,
    cpHiss,
    cpNoiseGate,
    cpLfoSync,
    cpLfoStartPhase,
};
constexpr int kChorusParamCount = cpLfoStartPhase + 1;

using ChorusValues = std::array<float, kChorusParamCount>;

/// The host's texts are in code page 1252.
const char* parameterName(ChorusParam index);
const char* parameterLabel(ChorusParam index);
std::string parameterDisplay(ChorusParam index, const ChorusValues& values);
float parameterDefault(ChorusParam index);

/// Brings the chorus up to date after this one value has changed. What a preset mode covers has effect only in
/// the mode Custom, and all of it takes effect when that mode is chosen.
void applyParameter(ChorusParam index, const ChorusValues& values, StereoChorus& chorus);
