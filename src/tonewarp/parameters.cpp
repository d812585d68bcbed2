/*
 * Turns parameter values into text and typed text back into values, by the unit of the parameter.
 * A value is an integer from Min to Max, which InUnit converts for display. A delay counts either
 * milliseconds or tempo steps, so formatting, parsing and the kind reported all take the timing
 * and ask CountsSteps, which keeps them in agreement.
 */
#include "tonewarp/parameters.h"

#include <algorithm>

#include "base/translation/gettext.h"
#include "platform/core/text.h"
#include "plugin/typed_text.h"

namespace {

enum THostValueKind { hvkAmount = 5, hvkMilliseconds = 6, hvkChoice = 9, hvkSemitones = 10, hvkTempoSteps = 11 };

/// What a typed time counts as when it is no number.
constexpr double kFallbackMilliseconds = 1;

bool CountsSteps(const TParamSpec& param, TDelayTiming timing) {
    return param.Unit == TParamUnit::Delay && timing == TDelayTiming::TempoSteps;
}

std::wstring StepsText(int steps) {
    // Whole bars, then the steps left over, both counted from 0. If a bar had 16 steps, 37 would
    // read 2:5.
    return std::to_wstring(steps / kStepsPerBar) + L':' + std::to_wstring(steps % kStepsPerBar);
}

std::optional<double> ParseMilliseconds(const TParamSpec& param, std::wstring_view text, double wholeRange) {
    const auto time = ParseQuantityText(text, gettext(L"ms"), kFallbackMilliseconds, param.Low, param.High);
    // Low is subtracted first, so it maps to 0. With Low 20, High 100 and a range of 80, a typed
    // 60 gives 40 / 80 = 0.5.
    return time ? std::optional((*time - param.Low) / wholeRange) : std::nullopt;
}

}  // namespace

// The cast makes this a floating-point division. Max must be greater than Min.
double TParamSpec::Normalised(int value) const { return double(std::clamp(value, Min, Max) - Min) / (Max - Min); }

TValueText FormatParamValue(const TParamSpec& param, int value, TDelayTiming timing) {
    value = std::clamp(value, param.Min, param.Max);
    // Has to precede the switch, whose Delay case knows only milliseconds.
    if (CountsSteps(param, timing)) return {StepsText(value), L' ' + gettext(L"steps")};

    const double amount = param.InUnit(value);
    switch (param.Unit) {
        using enum TParamUnit;
        case Transposition: return {(amount > 0 ? L"+" : L"") + FormatFixed(amount, 2), L' ' + gettext(L"semitones")};
        case Semitones: return {FormatFixed(amount, 2), L' ' + gettext(L"semitones")};
        case Percent: return {FormatFixed(amount, 0), L"%"};
        case Duration: return {FormatFixed(amount, 2), gettext(L"ms")};
        case Delay: return {FormatFixed(amount, 1), gettext(L"ms")};
        case Choice: break;
    }
    // The value itself is the index, so a choice's Min and Max must stay within its list; the
    // clamp above does the rest.
    return {std::wstring(param.Choices[value])};
}

std::optional<double> ParseParamValue(const TParamSpec& param, std::wstring_view text, TDelayTiming timing) {
    if (CountsSteps(param, timing)) return ParseTimeText(text, param.Min, param.Max);

    switch (param.Unit) {
        using enum TParamUnit;
        case Transposition:
        case Semitones:
            return ParseBipolarText(text, param.High, param.Min, param.Max, gettext(L"semitones"),
                                    gettext(L"Centered"));
        case Percent: return ParsePercentText(text, param.Low, param.High, param.Min, param.Max);
        case Duration: return ParseMilliseconds(param, text, param.High - param.Low);
        // A typed delay is scaled by the longest one, not by the range.
        case Delay: return ParseMilliseconds(param, text, param.High);
        case Choice: break;
    }
    return ParseChoiceText(text, param.Choices);
}

// The answer for a delay changes with the timing, so it has to be asked for again when that
// changes.
int ParamValueKind(const TParamSpec& param, TDelayTiming timing) {
    switch (param.Unit) {
        using enum TParamUnit;
        case Transposition:
        case Semitones: return hvkSemitones;
        case Percent:
        case Duration: return hvkAmount;
        case Delay: return CountsSteps(param, timing) ? hvkTempoSteps : hvkMilliseconds;
        case Choice: break;
    }
    return hvkChoice;
}
