// The chorus's two filters. Each takes one stereo frame at a time and keeps its state across a change of rate.
#pragma once

#include "engines/chorus/filter_design.h"
#include "numeric/stereo.h"

/// A first-order low-pass or high-pass.
class OnePoleFilter {
public:
    OnePoleFilter() { setLowPass(kFirstCutoffHertz); }

    void setLowPass(float hertz) { design(BiquadType::FirstOrderLowPass, hertz); }
    void setHighPass(float hertz) { design(BiquadType::FirstOrderHighPass, hertz); }

    void setSampleRate(double rate) {
        FSampleRate = rate;
        design(FType, FCutoff);
    }

    void reset() { FInput = FOutput = TStereo{}; }

    TStereo process(TStereo input) {
        FOutput = FB1 * FInput + FB0 * input + FA1 * FOutput;
        FInput = input;
        return FOutput;
    }

private:
    static constexpr float kFirstCutoffHertz = 100;  ///< until the owner designs it

    void design(BiquadType type, float cutoff) {
        FType = type;
        FCutoff = cutoff;
        const BiquadCoefficients set = designBiquad(type, cutoff, FSampleRate);
        FB0 = BothSides(set.B0);
        FB1 = BothSides(set.B1);
        FA1 = BothSides(set.C1);
    }

    TStereo FB0, FB1, FA1, FInput{}, FOutput{};
    BiquadType FType;
    float FCutoff;
    double FSampleRate = kDefaultSampleRate;
};

/// A second-order section with a set of coefficients for each side. It is silent until it has one.
class StereoBiquad {
public:
    /// Both sides' sets, each coefficient with the left side's value in the first lane.
    struct PairedCoefficients {
        TStereo B0, B1, B2, C1, C2;
    };

    /// Counts from the next design on.
    void setSampleRate(double rate = kDefaultSampleRate) { FSampleRate = rate; }

    void designLeft(BiquadType type, float frequency, float q, float gain = 1) {
        setLeft(designBiquad(type, frequency, FSampleRate, q, gain));
    }

    void designRightPeak(float frequency, float q, float gain) {
        setRight(designBiquad(BiquadType::Peaking, frequency, FSampleRate, q, gain));
    }

    void setLeft(const BiquadCoefficients& set) { setSides(set, FRight); }
    void setRight(const BiquadCoefficients& set) { setSides(FLeft, set); }

    void setSides(const BiquadCoefficients& left, const BiquadCoefficients& right) {
        FLeft = left;
        FRight = right;
        FShared = paired(left, left);
        FSplit = paired(left, right);
    }

    void setSides(const PairedCoefficients& sides) {
        const auto side = [&](int lane) {
            return BiquadCoefficients{sides.B0[lane], sides.B1[lane], sides.B2[lane], sides.C1[lane], sides.C2[lane]};
        };
        FLeft = side(kLeft);
        FRight = side(kRight);
        FShared = paired(FLeft, FLeft);
        FSplit = sides;
    }

    /// Takes over the other's left set.
    void copyCoefficients(const StereoBiquad& other) { setLeft(other.FLeft); }

    /// Both sides through the left set.
    TStereo processShared(TStereo input) { return process(input, FShared); }
    /// Each side through its own set.
    TStereo processSplit(TStereo input) { return process(input, FSplit); }

private:
    static PairedCoefficients paired(const BiquadCoefficients& l, const BiquadCoefficients& r) {
        return {TStereo{l.B0, r.B0}, TStereo{l.B1, r.B1}, TStereo{l.B2, r.B2}, TStereo{l.C1, r.C1},
                TStereo{l.C2, r.C2}};
    }

    TStereo process(TStereo x, const PairedCoefficients& set) {
        // The newest values are added last, so that the others can be summed while those are on their way.
        const TStereo y = set.B1 * FX1 + set.B2 * FX2 + set.C2 * FY2 + set.C1 * FY1 + set.B0 * x;
        FX2 = FX1;
        FX1 = x;
        FY2 = FY1;
        FY1 = y;
        return y;
    }

    BiquadCoefficients FLeft{}, FRight{};
    PairedCoefficients FShared{}, FSplit{};
    TStereo FX1{}, FX2{}, FY1{}, FY2{};
    double FSampleRate = kDefaultSampleRate;
};
