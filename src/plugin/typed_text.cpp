#include "plugin/typed_text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/translation/gettext.h"
#include "platform/core/text.h"

namespace {

constexpr std::size_t kLongestText = 63;

std::wstring Folded(std::wstring_view text) {
    std::wstring folded(text);
    for (wchar_t& letter : folded) {
        if (letter >= L'A' && letter <= L'Z') letter += L'a' - L'A';
    }
    return folded;
}

/// The text in the form in which it is compared; none when it is refused.
std::optional<std::wstring> Accepted(std::wstring_view text) {
    text = Trim(text);
    if (text.empty() || text.size() > kLongestText) return {};
    return Folded(text);
}

std::size_t FindWord(std::wstring_view text, std::wstring_view word) {
    return word.empty() ? text.npos : text.find(Folded(word));
}

double Share(double part, double whole) { return whole != 0 ? part / whole : 0; }

}  // namespace

std::optional<double> ParseQuantityText(std::wstring_view text, std::wstring_view unit, double fallback, double lo,
                                        double hi) {
    const auto typed = Accepted(text);
    if (!typed) return {};
    const double number = ParseFloat(typed->substr(0, FindWord(*typed, unit))).value_or(fallback);
    return std::max(lo, std::min(number, hi));
}

std::optional<double> ParseBipolarText(std::wstring_view text, double half, double lo, double hi,
                                       std::wstring_view unit, std::wstring_view centre) {
    const auto typed = Accepted(text);
    if (!typed) return {};
    if (FindWord(*typed, unit) == text.npos && FindWord(*typed, centre) != text.npos) return 0.5;
    const double offset = Share(*ParseQuantityText(*typed, unit, lo, lo, hi), 2 * half);
    return 0.5 + (typed->starts_with(L'-') ? -std::abs(offset) : offset);
}

std::optional<double> ParsePercentText(std::wstring_view text, double lo, double hi, int controlMin, int controlMax) {
    const auto percent = ParseQuantityText(text, L"%", 0, lo, hi);
    if (!percent) return {};
    if (lo != 0 && lo != -hi && controlMin == controlMax) return 0;
    return Share(*percent - lo, hi - lo);
}

std::optional<double> ParseTimeText(std::wstring_view text, int lo, int hi) {
    const auto typed = Accepted(text);
    if (!typed) return {};
    const std::size_t colon = typed->find(L':');
    const bool hasBars = colon != text.npos;
    const double bars = hasBars ? ParseInt(typed->substr(0, colon)).value_or(0) : 0;
    const double steps = ParseInt(hasBars ? typed->substr(colon + 1) : *typed).value_or(0);
    const double place = Share(std::abs(bars) * kStepsPerBar + steps - lo, double(hi) - lo);
    return bars < 0 ? 1 - place : place;
}

std::optional<double> ParseChoiceText(std::wstring_view text, std::span<const std::wstring_view> names) {
    const auto typed = Accepted(text);
    if (!typed || names.empty()) return {};
    std::vector<std::wstring> shown;
    for (const std::wstring_view name : names) shown.push_back(Folded(gettext(name)));

    auto match = std::ranges::find(shown, *typed);
    if (match == shown.end()) match = std::ranges::find_if(shown, [&](auto& name) { return name.starts_with(*typed); });
    const int last = int(names.size()) - 1;
    const int index = match != shown.end() ? int(match - shown.begin()) : ParseInt(*typed).value_or(0);
    return Share(std::clamp(index, 0, last), last);
}
