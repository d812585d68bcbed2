/*
 * Maps the chorus parameters to texts and to settings of the engine. The table kRows pairs each
 * parameter with two functions, and both get its value together with all the others, because some
 * depend on the mode or the sync switch. applyParameter skips a custom-only row while a preset
 * mode is on; choosing a mode either loads a preset or runs the skipped rows through
 * applyParameter again. Frequencies, delays and levels use one mapping for both text and effect,
 * so the two agree.
 */
#include "engines/chorus/chorus_parameters.h"

#include <fmt/printf.h>

namespace {

// The order counts: the first two index kPresets, and all three index the names in modeText.
enum Mode { kChorus1, kChorus2, kCustom };
constexpr int kModeCount = kCustom + 1;
/// Keeps a value of 1 in the last mode.
constexpr float kModeMargin = 0.9999f;
/// Synced periods are counted in ticks, and shown as sixteenth notes and ticks.
constexpr int kTicksPerSixteenth = 48;
constexpr int kSixteenthsPerQuarter = 4;
/// The synced period spans this many octaves, from 128 sixteenth notes down to one tick.
constexpr double kSyncOctaves = 7;
/// 128 / 127 in single precision, which stretches 2^7 - 1 to 128 sixteenth notes.
constexpr double kSyncStretch = 1.0078740119934082;
/// 128 sixteenth notes. The mapping shortens it by a tick, which the tick added back restores; the tenth over that
/// guards the truncation.
constexpr float kLongestSyncTicks = 6144, kSyncTicksAdded = 1.1f;

constexpr float kFastestLfoHertz = 10;
constexpr float kShortestDelayMs = 0.2f, kDelayRangeMs = 9.8f, kSecondsPerMs = 0.001f;
constexpr float kLowestHighPassHertz = 10, kHighPassRangeHertz = 160;
constexpr float kMostGainDecibels = 12;
constexpr float kQuietestHissDecibels = -90, kHissRangeDecibels = 50;
constexpr float kMostFeedback = 0.63f;
constexpr float kDegreesPerCycle = 360, kMsPerSecond = 1000, kPercent = 100;

int modeOf(float v) { return Trunc(v * kModeCount * kModeMargin); }
bool isOn(float v) { return v >= 0.5f; }
// Squaring spends more of the travel on slow rates: 0.2 gives 0.4 Hz and 0.5 gives 2.5 Hz.
float lfoHertz(float v) { return v * v * kFastestLfoHertz; }
float delaySeconds(float v) { return (v * kDelayRangeMs + kShortestDelayMs) * kSecondsPerMs; }
float highPassHertz(float v) { return v * v * kHighPassRangeHertz + kLowestHighPassHertz; }
float gainDecibels(float v) { return v * kMostGainDecibels; }
float hissDecibels(float v) { return v * kHissRangeDecibels + kQuietestHissDecibels; }
float amplitude(float decibels) { return float(std::pow(10.0, decibels / 20.0)); }

int syncTicks(float v) {
    const float sixteenths = float((std::exp2((1.0 - v) * kSyncOctaves) - 1) * kSyncStretch);
    return std::max(
        Trunc(sixteenths * kTicksPerSixteenth * (kLongestSyncTicks - 1) / kLongestSyncTicks + kSyncTicksAdded), 1);
}

struct Preset {
    float LfoHertz;
    LfoWave Wave;
    float StereoPhase, LowerDelay, UpperDelay;
};

constexpr Preset kPresets[] = {
    {0.4f, LfoWave::Triangle, 0.5f, 0.00108f, 0.00523f},
    {0.6f, LfoWave::Triangle, 0.5f, 0.00108f, 0.00523f},
};
constexpr Preset kLinkedPreset = {8, LfoWave::Sine, 0.028611112f, 0.00285f, 0.00337f};

// Sets the same ten things as the rows marked kCustomOnly, so that nothing of the mode Custom
// stays behind. A new row of that kind needs its counterpart here.
void applyPreset(const Preset& preset, StereoChorus& chorus) {
    chorus.setLfoRate(preset.LfoHertz);
    chorus.setLfoWave(preset.Wave);
    chorus.setStereoPhase(preset.StereoPhase);
    chorus.setMinDelay(preset.LowerDelay);
    chorus.setMaxDelay(preset.UpperDelay);
    chorus.setMix(0.5f);
    chorus.setWetPolarity(false);
    chorus.setFeedback(0);
    chorus.setWetHighPass(0.5f);
    chorus.setLfoSync(false);
}

/// A parameter's own value, among those of all the others.
struct Setting {
    float Value;
    const ChorusValues& All;

    operator float() const { return Value; }
};

void applyMode(StereoChorus& chorus, Setting v) {
    const int mode = modeOf(v.All[cpMode]);
    if (mode == kChorus1 || mode == kChorus2) applyPreset(isOn(v.All[cpLink]) ? kLinkedPreset : kPresets[mode], chorus);
    // Brings in the rows that a preset had masked. The loop has to start behind cpMode and cpLink,
    // since both lead back to this function and would recurse without end.
    if (mode == kCustom)
        for (int index = cpLfoSpeed; index < kChorusParamCount; ++index)
            applyParameter(ChorusParam(index), v.All, chorus);
}

// Serves both the speed and the sync row, so it reads the two values from All; `v` may be either
// of them.
void applySpeed(StereoChorus& chorus, Setting v) {
    const float speed = v.All[cpLfoSpeed];
    chorus.setLfoSync(isOn(v.All[cpLfoSync]));
    chorus.setLfoRate(lfoHertz(speed));
    // In quarter notes: 48 ticks make one sixteenth, hence 0.25.
    chorus.setSyncPeriod(double(syncTicks(speed)) / kTicksPerSixteenth / kSixteenthsPerQuarter);
}

// Texts follow the C formatting rules, the same on every platform.
std::string switchText(Setting v) { return isOn(v) ? "On" : "Off"; }
std::string waveText(Setting v) { return isOn(v) ? "Sine" : "Triangle"; }
std::string phaseText(Setting v) { return fmt::sprintf("%.1f", v * kDegreesPerCycle); }
std::string delayText(Setting v) { return fmt::sprintf("%.2f", delaySeconds(v) * kMsPerSecond); }
std::string mixText(Setting v) { return fmt::sprintf("%.0f%% Dry/%.0f%% Wet", (1 - v) * kPercent, v * kPercent); }
std::string feedbackText(Setting v) { return fmt::sprintf("%.1f", v * kPercent); }
std::string highPassText(Setting v) { return fmt::sprintf("%.2f", highPassHertz(v)); }
std::string gainText(Setting v) { return fmt::sprintf("%.2f", gainDecibels(v)); }

std::string modeText(Setting v) {
    constexpr const char* kNames[kModeCount] = {"Chorus 1", "Chorus 2", "Custom"};
    const int mode = modeOf(v);
    return mode >= 0 && mode < kModeCount ? kNames[mode] : "";
}

std::string speedText(Setting v) {
    if (!isOn(v.All[cpLfoSync])) return fmt::sprintf("%.2f", lfoHertz(v));
    const int ticks = syncTicks(v);
    // 499 ticks read 10:19, ten sixteenths and 19 ticks.
    return fmt::sprintf("%i:%i", ticks / kTicksPerSixteenth, ticks % kTicksPerSixteenth);
}

std::string hissText(Setting v) {
    constexpr float kSilentDecibels = -300;
    // Zero itself means no hiss, although the mapping gives -90 dB there; the row's Apply makes
    // the same exception.
    return v != 0 && hissDecibels(v) > kSilentDecibels ? fmt::sprintf("%.2f", hissDecibels(v)) : "-inf";
}

enum Scope { kAlways, kCustomOnly };
constexpr char kDegrees[] = "\xB0";

// Indexed directly by ChorusParam, so the rows must keep its order. A row left out would still
// compile, and leave null pointers at the end.
constexpr struct {
    const char* Name;
    const char* Label;
    float Default;
    Scope Applies;
    std::string (*Display)(Setting);
    void (*Apply)(StereoChorus&, Setting);
} kRows[kChorusParamCount] = {
    {"Mode", "", 0, kAlways, modeText, applyMode},
    {"Link Chorus1&2", "", 0, kAlways, switchText, applyMode},
    {"LFO Speed", "Hz", 0.5f, kCustomOnly, speedText, applySpeed},
    {"LFO Wave", "", 0, kCustomOnly, waveText,
     [](auto& c, Setting v) { c.setLfoWave(isOn(v) ? LfoWave::Sine : LfoWave::Triangle); }},
    {"LFO L/R Phase", kDegrees, 0.5f, kCustomOnly, phaseText, [](auto& c, Setting v) { c.setStereoPhase(v); }},
    {"Delay Time 1", "ms", 0.1f, kCustomOnly, delayText, [](auto& c, Setting v) { c.setMinDelay(delaySeconds(v)); }},
    {"Delay Time 2", "ms", 0.5f, kCustomOnly, delayText, [](auto& c, Setting v) { c.setMaxDelay(delaySeconds(v)); }},
    {"Wet/Dry Mix", "", 0.5f, kCustomOnly, mixText, [](auto& c, Setting v) { c.setMix(v); }},
    {"Mono Input", "", 0, kAlways, switchText, [](auto& c, Setting v) { c.setMonoInput(isOn(v)); }},
    {"Wet Polarity", "", 0, kCustomOnly, switchText, [](auto& c, Setting v) { c.setWetPolarity(isOn(v)); }},
    {"Feedback", "%", 0, kCustomOnly, feedbackText, [](auto& c, Setting v) { c.setFeedback(v * kMostFeedback); }},
    {"Wet HP Freq", "Hz", 0.5f, kCustomOnly, highPassText,
     [](auto& c, Setting v) { c.setWetHighPass(highPassHertz(v)); }},
    {"Gain", "dB", 0, kAlways, gainText, [](auto& c, Setting v) { c.setGain(amplitude(gainDecibels(v))); }},
    {"Hiss", "dB", 0.5f, kAlways, hissText,
     [](auto& c, Setting v) { c.setHiss(v == 0 ? 0 : amplitude(hissDecibels(v))); }},
    {"Noise Gate", "", 0, kAlways, switchText, [](auto& c, Setting v) { c.setNoiseGate(isOn(v)); }},
    {"LFO Sync", "", 0, kCustomOnly, switchText, applySpeed},
    {"LFO Start Phase", kDegrees, 0, kAlways, phaseText, [](auto& c, Setting v) { c.setStartPhase(v); }},
};

}  // namespace

const char* parameterName(ChorusParam index) { return kRows[index].Name; }
const char* parameterLabel(ChorusParam index) { return kRows[index].Label; }
float parameterDefault(ChorusParam index) { return kRows[index].Default; }

std::string parameterDisplay(ChorusParam index, const ChorusValues& values) {
    return kRows[index].Display({values[index], values});
}

// A custom-only value that changes during a preset is passed over here; it stays in the caller's
// `values`, and applyMode brings it in once Custom is chosen.
void applyParameter(ChorusParam index, const ChorusValues& values, StereoChorus& chorus) {
    if (kRows[index].Applies == kAlways || modeOf(values[cpMode]) == kCustom)
        kRows[index].Apply(chorus, {values[index], values});
}
