#include "base/translation/format_text.h"

#include <optional>

namespace {

struct TPlaceholder {
    size_t Argument;
    size_t Length;
};

/// The placeholder that `text` begins with, if it does.
std::optional<TPlaceholder> ReadPlaceholder(std::wstring_view text, size_t nextArgument) {
    const auto isKindAt = [&](size_t at) { return at < text.size() && (text[at] == L's' || text[at] == L'd'); };
    if (text[0] != L'%') return std::nullopt;
    if (isKindAt(1)) return TPlaceholder{nextArgument, 2};
    if (isKindAt(3) && text[1] >= L'0' && text[1] <= L'9' && text[2] == L':') {
        return TPlaceholder{static_cast<size_t>(text[1] - L'0'), 4};
    }
    return std::nullopt;
}

}  // namespace

std::wstring FormatText(std::wstring_view pattern, std::initializer_list<std::wstring_view> arguments) {
    std::wstring text;
    size_t nextArgument = 0;
    while (!pattern.empty()) {
        const auto place = ReadPlaceholder(pattern, nextArgument);
        if (place && place->Argument < arguments.size()) {
            text += arguments.begin()[place->Argument];
            nextArgument = place->Argument + 1;
            pattern.remove_prefix(place->Length);
        } else {
            text += pattern[0];
            pattern.remove_prefix(pattern.starts_with(L"%%") ? 2 : 1);
        }
    }
    return text;
}
