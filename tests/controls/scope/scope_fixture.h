/*
 * Gives scope tests a scope that is already connected to a sample, which they refill through Load.
 */
#pragma once

#include <gtest/gtest.h>

#include "controls/scope/wav_scope.h"
#include "support/controls/environment.h"
#include "support/signals.h"

/// A scope without a parent, on a float sample at 44100 Hz.
class TScopeTest : public testing::Test {
protected:
    static constexpr double kRate = 44100;

    TScopeTest() { Scope->SetSample(&Sample); }

    void Load(const TSignal& values, int channels = 1) {
        Sample.SetFormat(channels, TSampleFormat::Float32);
        Sample.Allocate(values.size() / channels);
        std::ranges::copy(values, Sample.FramePtr<float>(0));
        Sample.Invalidate();
    }

    // Declared before the scope, so it is destroyed after it and the scope's pointer stays valid.
    TWAVSample Sample;
    TOwned<THQWAVScope> Scope = CreateOwned<THQWAVScope>();
};
