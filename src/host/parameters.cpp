#include "host/parameters.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <ranges>
#include <stdexcept>

namespace {

/// A range of at most this many steps is a list of choices.
constexpr int kMostChoices = 32;
/// How many places of a longer range are searched for a text.
constexpr int kSearchSteps = 8192;

bool IsDigit(unsigned char c) { return std::isdigit(c); }

/// In lower case, and without the characters that `drops` picks.
std::string Simplified(std::string_view text, int (*drops)(int) = std::isspace) {
    std::string simple;
    for (const unsigned char c : text) {
        if (!drops(c)) simple += char(std::tolower(c));
    }
    return simple;
}

std::string NameKey(std::string_view name) { return Simplified(Simplified(name), std::ispunct); }

struct TQuantity {
    double Number;
    std::string Unit;

    bool IsWholeNumberIn(int lo, int hi) const {
        return Unit.empty() && Number == std::floor(Number) && Number >= lo && Number <= hi;
    }
};

/// "-6.5 dB" is one; "1/4" and "2:24" are not.
std::optional<TQuantity> ParseQuantity(std::string_view text) {
    const std::string simple = Simplified(text);
    const char* end = simple.data() + simple.size();
    double number = 0;
    const auto [unit, error] = std::from_chars(simple.data() + simple.starts_with('+'), end, number);
    if (error != std::errc() || std::isnan(number) || std::any_of(unit, end, IsDigit)) return {};
    return TQuantity{number, {unit, end}};
}

/// Of a text with two shares, such as "75% Dry/25% Wet", it is the last that grows with the value.
std::optional<TQuantity> ShownQuantity(std::string_view text) {
    const auto last = ParseQuantity(text.substr(text.rfind('/') + 1));
    return last && !last->Unit.empty() ? last : ParseQuantity(text);
}

std::string PlainName(const TPlugInstance& plug, int index) { return WithoutMarkup(plug.ParamName(index)).Text; }

int FindParam(const TPlugInstance& plug, std::string_view name) {
    const auto number = ParseQuantity(name);
    if (number && number->IsWholeNumberIn(0, plug.ParamCount() - 1)) return int(number->Number);

    const std::string wanted = NameKey(name);
    std::vector<int> exact, beginning;
    for (int index = 0; index < plug.ParamCount() && !wanted.empty(); ++index) {
        const std::string key = NameKey(PlainName(plug, index));
        if (key.starts_with(wanted)) (key == wanted ? exact : beginning).push_back(index);
    }
    const std::vector<int>& matches = exact.empty() ? beginning : exact;
    if (matches.size() == 1) return matches.front();
    throw std::runtime_error(fmt::format("{} has {} parameter \"{}\"; --list shows their names and numbers",
                                         plug.Name(), matches.empty() ? "no" : "more than one", name));
}

/// Finds out what a parameter's values look like by trying them, since a plug-in may only describe the one that it
/// has. The parameter has its own value back afterwards.
class TParamProbe {
public:
    TParamProbe(TPlugInstance& plug, int index)
        : FPlug(plug),
          FIndex(index),
          FOwnValue(plug.ParamValue(index)),
          FMin(plug.ValueAt(index, 0)),
          FMax(plug.ValueAt(index, 1)) {}
    TParamProbe(const TParamProbe&) = delete;
    TParamProbe& operator=(const TParamProbe&) = delete;
    ~TParamProbe() { Shown(FOwnValue); }

    std::string Range() {
        if (!IsChoice()) return Shown(FMin) + " .. " + Shown(FMax);
        std::string choices = Shown(FMin);
        for (int value = FMin + 1; value <= FMax; ++value) choices += " | " + Shown(value);
        return choices;
    }

    std::optional<int> ValueOf(const std::string& typed) {
        const auto quantity = ParseQuantity(typed);
        if (IsChoice()) {
            if (const auto value = FindText(typed)) return value;
            return quantity && quantity->IsWholeNumberIn(FMin, FMax) ? std::optional(int(quantity->Number))
                                                                     : std::nullopt;
        }
        if (quantity && ShowsNumbers()) return FindNumber(*quantity);
        if (const auto value = FindText(typed)) return value;
        return AskPlugin(typed);
    }

private:
    bool IsChoice() const { return FMax - FMin <= kMostChoices; }
    bool ShowsNumbers() { return ShownQuantity(Shown(FMax)).has_value(); }

    std::string Shown(int value) {
        FPlug.Plug().HandleParam(FIndex, value, pfUpdateValue);
        return FPlug.ValueText(FIndex, value);
    }

    /// A word in place of a number, such as "Off", counts as lower than any.
    double ShownNumber(int value) { return ShownQuantity(Shown(value)).value_or(TQuantity{-HUGE_VAL}).Number; }

    /// The value that shows the text, or else the first whose word begins with it.
    std::optional<int> FindText(std::string_view typed) {
        const std::string wanted = Simplified(typed);
        if (wanted.empty()) return {};
        if (Simplified(Shown(FMax)) == wanted) return FMax;
        std::optional<int> beginning;
        for (int value = FMin; value <= FMax; value += 1 + (FMax - FMin) / kSearchSteps) {
            const std::string shown = Simplified(Shown(value));
            if (shown == wanted) return value;
            if (!beginning && shown.starts_with(wanted) && !IsDigit(wanted.back())) beginning = value;
        }
        return beginning;
    }

    /// The middle one of the values that show the number, or else the one that comes nearest.
    std::optional<int> FindNumber(const TQuantity& wanted) {
        const double first = ShownNumber(FMin), last = ShownNumber(FMax);
        if (wanted.Number < std::min(first, last) || wanted.Number > std::max(first, last)) return {};
        if (!ShownQuantity(Shown(FMax))->Unit.starts_with(wanted.Unit)) return {};
        if (wanted.Number == first || wanted.Number == last) return wanted.Number == first ? FMin : FMax;

        const auto excess = [&](int value) { return (ShownNumber(value) - wanted.Number) * (last > first ? 1 : -1); };
        const auto values = std::views::iota(FMin, FMax);
        const int from = *std::ranges::partition_point(values, [&](int value) { return excess(value) < 0; });
        const int to = *std::ranges::partition_point(values, [&](int value) { return excess(value) <= 0; });
        if (from < to) return from + (to - 1 - from) / 2;
        return -excess(from - 1) < excess(from) ? from - 1 : from;
    }

    /// A plug-in may take any text for its default, so an answer only counts when nonsense gets another.
    std::optional<int> AskPlugin(const std::string& typed) const {
        const auto place = FPlug.ConvertText(FIndex, typed);
        if (!place || place == FPlug.ConvertText(FIndex, "?")) return {};
        return FPlug.ValueAt(FIndex, *place);
    }

    TPlugInstance& FPlug;
    int FIndex;
    int FOwnValue;
    int FMin;
    int FMax;
};

}  // namespace

TPlainHint WithoutMarkup(std::string_view text) {
    TPlainHint plain;
    const auto take = [&](std::size_t count) {
        const std::string_view taken = text.substr(0, count);
        text.remove_prefix(taken.size());
        return taken;
    };
    while (!text.empty()) {
        plain.Text += take(text.find('^'));
        const std::string_view code = take(2);
        if (code == "^^") plain.Aside = take(text.find('^'));
        // An aside has a closing mark, and a progress bar a letter for its length.
        if (code == "^^" || code == "^.") take(1);
    }
    return plain;
}

std::string ListParams(TPlugInstance& plug) {
    std::string list;
    for (int index = 0; index < plug.ParamCount(); ++index) {
        const std::string value = plug.ValueText(index), range = TParamProbe(plug, index).Range();
        list += fmt::format("{:>3}  {:<20} {:<18} {}\n", index, PlainName(plug, index), value, range);
    }
    return list;
}

void ApplySetting(TPlugInstance& plug, std::string_view setting) {
    const std::size_t equals = setting.find('=');
    if (equals == setting.npos) throw std::runtime_error(fmt::format("\"{}\" is not of the form name=value", setting));
    const int index = FindParam(plug, setting.substr(0, equals));
    const std::string typed(setting.substr(equals + 1));

    const std::optional<int> value = TParamProbe(plug, index).ValueOf(typed);
    if (!value) {
        throw std::runtime_error(fmt::format("{} cannot be \"{}\"; it takes {}", PlainName(plug, index), typed,
                                             TParamProbe(plug, index).Range()));
    }
    plug.SetParam(index, *value);
}
