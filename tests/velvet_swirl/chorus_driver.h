#pragma once

#include <gtest/gtest.h>

#include "support/plugin/plug_driver.h"
#include "velvet_swirl/parameters.h"

inline constexpr int kRate = 48000;

using TSettings = std::vector<std::pair<TChorusParam, int>>;

/// The shipped Velvet Swirl, ready to render and without hiss, so that its sound can be compared.
class TChorusDriver : public TPlugDriver {
public:
    explicit TChorusDriver(const TSettings& settings = {}, int blockSize = kDefaultBlockSize)
        : TPlugDriver("VelvetSwirl") {
        SetParam(cpHiss, 0);
        for (const auto& [param, value] : settings) SetParam(param, value);
        Prepare(kRate, blockSize);
    }
};

/// Half a second that differs between the channels.
inline TSignal TestSound() { return Interleaved(Sawtooth(kRate / 2, 220, kRate), SineWave(kRate / 2, 660, kRate)); }

/// Every parameter but the hiss away from its default.
inline const TSettings kCustomSound = {
    {cpMode, cmCustom},    {cpLink, 1},      {cpSpeed, 150000},  {cpWave, 1},
    {cpStereoPhase, 1200}, {cpTime1, 900},   {cpTime2, 4800},    {cpMix, 4000},
    {cpMonoInput, 1},      {cpInvertWet, 1}, {cpFeedback, 2400}, {cpHighPass, 500},
    {cpGain, 1500},        {cpNoiseGate, 1}, {cpSync, 1},        {cpStartPhase, 700},
};
