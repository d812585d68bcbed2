#pragma once

#include <cstdint>
#include <string>

#include "dsp/sample/wav_sample.h"
#include "dsp/spectrum/fft.h"

enum class TFilterGainMode { Fixed = 0, MatchLevel = 2 };

/// What may be adjusted between designing a kernel and running it.
struct TFFTFilterSettings {
    float DryGain = 0;
    float WetGain = 1;
    float GainFactor = 1;  ///< A further gain, in the Fixed mode.
    TFilterGainMode GainMode = TFilterGainMode::Fixed;
    bool ScaleLatencyTail = true;  ///< The gain also covers Latency() frames of the output past the range.
    bool ZeroBefore = true;        ///< What precedes the range counts as silence.
    bool ZeroAfter = true;         ///< So does what follows it.
};

/// Filters a range of a sample with a long kernel, by fast convolution and without delaying it. It serves one job:
/// SetSource, SetResponse, any settings, then Process and Apply over the same range. Not for the audio thread.
class TFFTFilter : public TObject, public TFFTFilterSettings {
public:
    std::wstring Caption;  ///< Goes in front of the progress captions.
    /// When positive, Process stops once the output reaches it, and leaves -1 here; otherwise it leaves the peak.
    float PeakLimit = -1;

    /// Restores the settings and forgets the latency.
    void Reset();

    /// The sample is borrowed.
    void SetSource(TWAVSample* sample) { FSource = sample; }

    /// Designs the kernel from 2^k + 1 bins up to half the source's rate: magnitudes in channel 0 and, if there is a
    /// second channel, phases in radians. Resets the settings and clears their three switches. `smooth` blurs the
    /// response itself first.
    void SetResponse(TWAVSample& response, bool smooth);

    /// Floats; a stereo kernel filters each channel with its own half.
    TWAVSample& Kernel() { return FKernel; }
    /// How far ahead of the range filtering starts, in frames, so that the kernel's centre meets it.
    int Latency() const { return FLatency; }

    /// Filters first..last into Output(). The source becomes float, with at least the kernel's channels and rate, and
    /// the range follows it.
    void Process(int64_t& first, int64_t& last);
    const TWAVSample& Output() const { return FOutput; }

    /// Applies the gains and writes the result over first..last of the source.
    void Apply(int64_t first, int64_t last);

private:
    bool MatchRate(int64_t& first, int64_t& last);
    void Convolve(int64_t first, int64_t last);
    float OutputGain(int64_t first, int64_t last) const;

    TWAVSample* FSource = nullptr;
    TWAVSample FKernel;
    TWAVSample FOutput;
    TFFT FTransform;
    int FLatency = 0;
};

/// Blurs a whole sample with a Gaussian low-pass, whose `width` (1/256 at least) is in eighths of the sample rate.
/// The sample becomes float; its ends keep their level.
void SmoothSample(TWAVSample& sample, double width);
