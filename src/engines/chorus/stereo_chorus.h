#pragma once

#include "engines/chorus/chorus_lfo.h"
#include "engines/chorus/delay_line.h"
#include "engines/chorus/filters.h"
#include "engines/chorus/hiss.h"
#include "engines/chorus/noise_gate.h"

/// Where the song is at the start of a block.
struct SongTime {
    double Position;  ///< quarter notes; negative while the transport stands
    double Step;      ///< quarter notes per frame
    double Tempo;     ///< quarter notes per minute
};

/// The whole signal path: a modulated, band-limited delay for each side with feedback and hiss, mixed with the dry
/// signal at equal power, then the gate and the gain. It starts silent and fades in. One thread at a time.
class StereoChorus {
public:
    StereoChorus() { setSampleRate(kDefaultSampleRate); }

    /// Returns the wet high-pass to 50 Hz and leaves the LFO's step per frame as it is: set both again afterwards.
    void setSampleRate(double rate);

    void setMonoInput(bool on) { FMonoInput = on; }
    void setLfoSync(bool on) { FLfo.setSync(on); }
    void setSyncPeriod(double quarterNotes) { FLfo.setSyncPeriod(quarterNotes); }
    void setStartPhase(float cycles) { FLfo.setStartPhase(cycles); }
    void setLfoWave(LfoWave wave) { FLfo.setWave(wave); }
    void setLfoRate(float hertz) { FLfo.setRate(hertz); }
    void setStereoPhase(float cycles) { FLfo.setStereoPhase(cycles); }
    /// The delays at the LFO's lowest and highest value; either may be the longer.
    void setMinDelay(float seconds) { FLowerDelay = seconds; }
    void setMaxDelay(float seconds) { FUpperDelay = seconds; }
    /// The wet share, 0..1.
    void setMix(float mix);
    void setWetPolarity(bool inverted) { FWetPolarity = inverted ? -1 : 1; }
    void setFeedback(float factor) { FFeedback = factor; }
    void setWetHighPass(float hertz) { FWetHighPass.setHighPass(hertz); }
    void setGain(float factor) { FGain = factor; }
    /// Also sets the gate's threshold, just above the hiss.
    void setHiss(float amplitude);
    void setNoiseGate(bool on) { FGateOn = on; }

    /// Two channels in, two out; they may be the same buffers. Allocates nothing.
    void process(const float* const* inputs, float* const* outputs, int frames, SongTime time);

private:
    struct BlockState;

    /// Whether a step of smoothing leaves the mix and the gain as they are, which it then does for the whole block.
    bool levelsSettled() const;
    template <bool kSettled>
    void run(const float* const* inputs, float* const* outputs, int frames, SongTime time);
    TStereo dryInput(const float* const* inputs, int index) const;
    TStereo delayed(BlockState& block, TStereo input, TStereo lfo);
    TStereo mixed(TStereo dry, TStereo wet);

    float FSampleRate, FSmoothing;
    bool FMonoInput = true, FGateOn = false;
    float FLowerDelay = 0.00108f, FUpperDelay = 0.00523f;
    float FFeedback = 0, FHissLevel = 0.01f, FWetPolarity = 1, FMix = 0.5f, FGain = 1;
    float FSmoothedMix = 0, FSmoothedGain = 0;
    TStereo FSmoothedDelay = BothSides(0.01f);  ///< seconds
    TStereo FLastDelayed{};

    ChorusLfo FLfo;
    OnePoleFilter FWetHighPass, FOutputLowPass;
    StereoBiquad FWetLowPass1, FWetLowPass2;
    StereoDelayLine FLine;
    Hiss FHiss;
    NoiseGate FGate;
};
