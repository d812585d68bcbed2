// Tonewarp's thirteen parameters. One row for each gives the editor its control's range and hint, and the plug-in
// object its texts.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "plugin/typed_text.h"

/// The host's numbers for them, which are also the tags of their controls.
enum TParamIndex : int {
    piPitch,
    piFormant,
    piAnalysisChannel,
    piMix,
    piDuration,
    piDensity,
    piJitter,
    piRand,
    piDelay,
    piFeedback,
    piDelayMode,
    piCorrection,
    piPitchMode,
    kParamCount
};

/// Settings that are no parameters. Their numbers are saved.
enum TEffectType : int { etVoice, etMusic };
enum TPitchDetector : int { pdFast, pdAccurate };

/// What the delay's control counts; its steps are shown as bars and steps.
enum class TDelayTiming { Milliseconds, TempoSteps };

enum class TParamUnit { Transposition, Semitones, Percent, Duration, Delay, Choice };
/// The pitch and formant controls count cents.
inline constexpr int kCentsPerSemitone = 100;

struct TParamSpec {
    const wchar_t* Hint;
    TParamUnit Unit;
    /// The control's range, and its value in a new instance.
    int Min, Max, Initial;
    /// What the ends of the range stand for, in the unit.
    double Low = 0, High = 0;
    std::span<const std::wstring_view> Choices = {};

    /// 0..1.
    double Normalised(int value) const;
    double InUnit(int value) const { return Normalised(value) * (High - Low) + Low; }
};

inline constexpr std::wstring_view kAnalysisChannelNames[] = {L"LEFT", L"RIGHT", L"LEFT + RIGHT"};
inline constexpr std::wstring_view kDelayModeNames[] = {L"OFF", L"POST", L"PRE", L"NO SHIFT"};
inline constexpr std::wstring_view kPitchModeNames[] = {L"RELATIVE", L"ABSOLUTE C4", L"ABSOLUTE C5", L"ABSOLUTE C6"};

/// By `TParamIndex`.
inline constexpr std::array<TParamSpec, kParamCount> kParams = {{
    {L"|^b^aPitch", TParamUnit::Transposition, -1200, 1200, 0, -12, 12},
    {L"|^b^aFormant", TParamUnit::Semitones, -1200, 1200, 0, -12, 12},
    {L"|^b^aAnalysis Channel", TParamUnit::Choice, 0, 2, 0, 0, 2, kAnalysisChannelNames},
    {L"|^b^aMix", TParamUnit::Percent, 0, 2400, 2400, 0, 100},
    {L"|^b^aDuration", TParamUnit::Duration, 2000, 15000, 8500, 20, 150},
    {L"|^b^aDensity", TParamUnit::Percent, 100, 500, 300, 100, 500},
    {L"|^b^aJitter", TParamUnit::Percent, 0, 100, 30, 0, 100},
    {L"|^b^aRand", TParamUnit::Percent, 0, 100, 20, 0, 100},
    {L"|^b^aDelay", TParamUnit::Delay, 1, 768, 768, 1, 1000},
    {L"|^b^aFeedback", TParamUnit::Percent, 0, 100, 0, 0, 100},
    {L"|^b^aDelay mode", TParamUnit::Choice, 0, 3, 0, 0, 3, kDelayModeNames},
    {L"|^b^aFormant correction", TParamUnit::Percent, 0, 65536, 0, 0, 100},
    {L"|^b^aPitch mode", TParamUnit::Choice, 0, 3, 0, 0, 3, kPitchModeNames},
}};

/// A value as the user reads it.
struct TValueText {
    std::wstring Number;
    std::wstring Unit = {};  ///< with the blank that goes before it, if one does

    std::wstring WithUnit() const { return Number + Unit; }
};

/// A value outside the range reads as the nearer end.
TValueText FormatParamValue(const TParamSpec& param, int value, TDelayTiming timing);
/// The place in the range that a typed text means, which may lie outside 0..1; none for a text that is refused.
std::optional<double> ParseParamValue(const TParamSpec& param, std::wstring_view text, TDelayTiming timing);
/// The host's number for this kind of value.
int ParamValueKind(const TParamSpec& param, TDelayTiming timing);
