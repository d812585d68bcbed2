#include "vsthost/helpers/plugin_text.h"

#include <algorithm>

#include "platform/core/text.h"

std::wstring PluginTextToWide(std::string_view text) {
    std::wstring wide = ToWide(text);
    if (ToUtf8(wide) == text) return wide;
    wide.resize(text.size());
    std::ranges::transform(text, wide.begin(), [](unsigned char byte) { return byte; });
    return wide;
}

std::string FieldText(TByteSpan field) { return {field.begin(), std::ranges::find(field, 0)}; }

void WriteTextField(TStream& stream, std::string_view text, std::size_t size) {
    TBytes field(size);
    std::ranges::copy(CutUtf8(text, size - 1), field.begin());
    stream.WriteBytes(field);
}

std::wstring CapitalizeWords(std::wstring text) {
    wchar_t previous = L' ';
    for (wchar_t& character : text) {
        if (previous == L' ' && character >= L'a' && character <= L'z') character -= L'a' - L'A';
        previous = character;
    }
    return text;
}

std::wstring ReplaceDisplayChars(std::wstring text, bool alternativeMarks) {
    constexpr std::size_t kBarLength = 19;
    if (text.size() != kBarLength || text.find_first_not_of(L"-\x7F") != text.npos) return text;
    const wchar_t mark = alternativeMarks ? L'\u25AA' : L'|';
    const wchar_t gap = alternativeMarks ? L'\u25AB' : L'\'';
    for (wchar_t& character : text) character = character == L'-' ? gap : mark;
    return text;
}
