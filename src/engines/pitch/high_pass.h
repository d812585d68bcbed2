// The engines' two fixed high-pass filters. Each has coefficients for the common rates; any other rate takes
// those of 44.1 kHz.
#pragma once

#include <array>

#include "numeric/stereo.h"

struct TSectionCoefficients {
    float B0, B1, B2, A1, A2;
};

/// A second-order section in transposed direct form II, for a float or a stereo frame.
template <class V>
class TSection {
public:
    TSection(const TSectionCoefficients& c)
        : FB0(V{} + c.B0), FB1(V{} + c.B1), FB2(V{} + c.B2), FA1(V{} + c.A1), FA2(V{} + c.A2) {}

    V Process(V x) {
        const V y = FB0 * x + FState1;
        FState1 = FB1 * x + FState2 - FA1 * y;
        FState2 = FB2 * x - FA2 * y;
        return y;
    }

    void Reset() { FState1 = FState2 = V{}; }

private:
    V FB0, FB1, FB2, FA1, FA2;
    V FState1{}, FState2{};
};

/// Second order, 50 Hz: keeps rumble out of the zero-crossing count.
TSection<float> VoicingHighPass(float rate);

/// Fifth order, 100 Hz: keeps repeats that are shifted down again and again from piling up as rumble.
class TFeedbackHighPass {
public:
    explicit TFeedbackHighPass(float rate);

    TStereo Process(TStereo x) { return FSections[2].Process(FSections[1].Process(FSections[0].Process(x))); }

    void Reset() {
        for (auto& section : FSections) section.Reset();
    }

private:
    std::array<TSection<TStereo>, 3> FSections;
};
