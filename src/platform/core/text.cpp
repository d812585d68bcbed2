/*
 * Converts text by way of single code points: one `TakeCharacter` reads UTF-8, the other reads
 * wide text, and each takes at least one unit off the front of its view, so the loops in `ToWide`
 * and `ToUtf8` end on malformed input too. Number parsing trims the text, turns it into UTF-8 and
 * requires that all of it is consumed. Letter case and comparison have one implementation on
 * Windows and another elsewhere, with `SameText` built on whichever `UpperCase` is compiled.
 */
#include "platform/core/text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#ifdef _WIN32
#include "abi/win32.h"
#endif

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstPair = 0x10000;
constexpr char32_t kLastScalar = 0x10FFFF;
/// A surrogate carries this many bits of the code, under the tag that kSurrogateMask leaves out.
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = (1u << kSurrogateBits) - 1;

/// Each byte that follows the lead carries 6 bits of the code under the tag 10.
constexpr int kPayloadBits = 6;
constexpr unsigned kPayloadMask = (1u << kPayloadBits) - 1;
constexpr unsigned kContinuationTag = 0x80, kTagMask = 0xC0;
/// The lead byte of a character of 1 to 4 bytes, and the least code that needs that many.
constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};
// Indexed, like `kLeads`, by the number of bytes that follow the lead, so entry 2 belongs to
// three-byte characters.
constexpr char32_t kLeast[] = {0, 0x80, 0x800, kFirstPair};
constexpr unsigned kFirstInvalidLead = 0xF8;

constexpr bool IsScalar(char32_t code) {
    return code < kHighSurrogates || (code > kLastSurrogate && code <= kLastScalar);
}
constexpr bool IsContinuation(char byte) { return (byte & kTagMask) == kContinuationTag; }

/// Takes one character off the front of the text.
char32_t TakeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (lead < kLeast[1]) return lead;
    // A continuation byte without a lead, or a lead from 0xF8 up, costs one byte and gives one
    // replacement.
    if (lead < kLeads[1] || lead >= kFirstInvalidLead) return kReplacement;

    const int following = lead >= kLeads[3] ? 3 : lead >= kLeads[2] ? 2 : 1;
    // The longer the sequence, the fewer bits the lead carries: 5, 4 or 3. For E2 82 AC the lead
    // gives 2, the next byte makes it 0x82, and the last makes it 0x20AC.
    char32_t code = lead & (kPayloadMask >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks the sequence stays in the view, because it may begin the next
        // character.
        if (utf8.empty() || !IsContinuation(utf8.front())) return kReplacement;
        code = code << kPayloadBits | (utf8.front() & kPayloadMask);
        utf8.remove_prefix(1);
    }
    // Refuses codes written with more bytes than they need, such as C0 80 for 0, as well as
    // surrogates and codes past the last scalar.
    return code >= kLeast[following] && IsScalar(code) ? code : kReplacement;
}

char32_t TakeCharacter(std::wstring_view& text) {
    char32_t code = text.front();
    text.remove_prefix(1);
    if ((code & ~kSurrogateMask) == kHighSurrogates && !text.empty() &&
        (text.front() & ~kSurrogateMask) == kLowSurrogates) {
        // D83D DE00 gives 0x3D << 10 | 0x200 = 0xF600, and adding 0x10000 makes it 0x1F600. A
        // surrogate without its partner skips this step and is replaced below.
        code = kFirstPair + ((code - kHighSurrogates) << kSurrogateBits | (text.front() - kLowSurrogates));
        text.remove_prefix(1);
    }
    return IsScalar(code) ? code : kReplacement;
}

template <class T>
std::optional<T> Parse(std::wstring_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and therefore fails instead of being read as -5.
    if (text.starts_with(L'+') && !text.starts_with(L"+-")) text.remove_prefix(1);
    const std::string digits = ToUtf8(text);
    const char* end = digits.data() + digits.size();
    T value{};
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // `stop` short of `end` means trailing text, as in "12px". Empty text and values out of range
    // set `error`, while "inf" and "nan" do parse as a double and are turned away by `isfinite`.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::wstring ToWide(std::string_view utf8) {
    std::wstring text;
    while (!utf8.empty()) {
        char32_t code = TakeCharacter(utf8);
        if (sizeof(wchar_t) == 2 && code >= kFirstPair) {
            text += static_cast<wchar_t>(kHighSurrogates + ((code - kFirstPair) >> kSurrogateBits));
            // No subtraction is needed here, since the low ten bits of 0x10000 are zero: 0x1F600
            // gives D83D above and DE00 here.
            code = kLowSurrogates + (code & kSurrogateMask);
        }
        text += static_cast<wchar_t>(code);
    }
    return text;
}

std::string ToUtf8(std::wstring_view text) {
    std::string utf8;
    while (!text.empty()) {
        const char32_t code = TakeCharacter(text);
        // Each threshold reached adds one following byte. 0x20AC reaches two of them, so the lead
        // is 0xE0 | 0x20AC >> 12 = 0xE2.
        const int following = (code >= kLeast[1]) + (code >= kLeast[2]) + (code >= kLeast[3]);
        utf8 += static_cast<char>(kLeads[following] | code >> (kPayloadBits * following));
        for (int i = following - 1; i >= 0; --i)
            utf8 += static_cast<char>(kContinuationTag | (code >> (kPayloadBits * i) & kPayloadMask));
    }
    return utf8;
}

// Steps back while the byte just behind the cut continues a character. Cutting C3 A9 to one byte
// therefore leaves nothing; a limit at or past the size keeps everything.
std::string_view CutUtf8(std::string_view utf8, std::size_t bytes) {
    while (bytes > 0 && bytes < utf8.size() && IsContinuation(utf8[bytes])) --bytes;
    return utf8.substr(0, bytes);
}

#ifdef _WIN32

std::string ToSystemCodePage(std::wstring_view text) {
    const int length = static_cast<int>(text.size());
    // The first call only measures. As the length is passed explicitly, no terminator is counted
    // or written.
    std::string bytes(WideCharToMultiByte(CP_ACP, 0, text.data(), length, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), length, bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr);
    return bytes;
}

std::wstring UpperCase(std::wstring_view text) {
    std::wstring result(text);
    CharUpperBuffW(result.data(), static_cast<DWORD>(result.size()));
    return result;
}

std::wstring LowerCase(std::wstring_view text) {
    std::wstring result(text);
    CharLowerBuffW(result.data(), static_cast<DWORD>(result.size()));
    return result;
}

int CompareText(std::wstring_view a, std::wstring_view b) {
    // An empty view may hold a null pointer, for which `CompareStringW` returns 0, and that would
    // come out as "before". Otherwise its results 1, 2 and 3 become -1, 0 and 1 by subtracting
    // `CSTR_EQUAL`.
    if (a.empty() || b.empty()) return !a.empty() - !b.empty();
    return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()), b.data(),
                          static_cast<int>(b.size())) -
           CSTR_EQUAL;
}

#else

std::wstring UpperCase(std::wstring_view text) {
    std::wstring result(text);
    for (wchar_t& c : result) c = c >= L'a' && c <= L'z' ? c - L'a' + L'A' : c;
    return result;
}

std::wstring LowerCase(std::wstring_view text) {
    std::wstring result(text);
    for (wchar_t& c : result) c = c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c;
    return result;
}

int CompareText(std::wstring_view a, std::wstring_view b) { return UpperCase(a).compare(UpperCase(b)); }

#endif

// Compares upper-cased units, not sorting weights, so on Windows it can tell apart texts for which
// `CompareText` answers 0.
bool SameText(std::wstring_view a, std::wstring_view b) { return a.size() == b.size() && UpperCase(a) == UpperCase(b); }

std::wstring_view Trim(std::wstring_view text) {
    while (!text.empty() && text.front() <= L' ') text.remove_prefix(1);
    while (!text.empty() && text.back() <= L' ') text.remove_suffix(1);
    return text;
}

std::optional<int> ParseInt(std::wstring_view text) { return Parse<int>(text); }

std::optional<double> ParseFloat(std::wstring_view text) { return Parse<double>(text); }

std::wstring FormatFixed(double value, int decimals) { return ToWide(fmt::format("{:.{}f}", value, decimals)); }
