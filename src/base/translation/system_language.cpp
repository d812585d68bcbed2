#include "base/translation/system_language.h"

#include <algorithm>

#include "abi/win32.h"

namespace {

struct TLocaleCode {
    uint32_t Locale;
    const wchar_t* Code;
};

constexpr TLocaleCode kLocaleCodes[] = {
    {1030, L"da_DK"}, {1031, L"de_DE"}, {1032, L"el_GR"}, {1033, L"en_US"}, {1034, L"es_ES"},
    {1035, L"fi_FI"}, {1036, L"fr_FR"}, {1039, L"is_IS"}, {1040, L"it_IT"}, {1042, L"ko_KO"},
    {1043, L"nl_NL"}, {1044, L"nb_NO"}, {1045, L"pl_PL"}, {1046, L"pt_BR"}, {1049, L"ru_RU"},
    {1053, L"sv_SE"}, {2057, L"en_GB"}, {2060, L"fr_BE"}, {2067, L"nl_BE"}, {2068, L"nn_NO"},
    {2070, L"pt_PT"}, {2077, L"sv_FI"}, {3082, L"es_ES"}, {3084, L"fr_CA"}, {4103, L"de_LU"},
};

constexpr int kLongestCode = 256;

std::wstring EnvironmentLanguage() {
    wchar_t code[kLongestCode];
    const DWORD length = GetEnvironmentVariableW(L"LANG", code, kLongestCode);
    return {code, length < kLongestCode ? length : 0};
}

std::wstring UserLocaleText(LCTYPE kind) {
    wchar_t text[kLongestCode];
    return GetLocaleInfoW(LOCALE_USER_DEFAULT, kind, text, kLongestCode) ? text : L"";
}

std::wstring UserLanguage() {
    const std::wstring language = UserLocaleText(LOCALE_SISO639LANGNAME);
    const std::wstring country = UserLocaleText(LOCALE_SISO3166CTRYNAME);
    if (language.size() != 2 || country.size() != 2) return LanguageCodeOfLocale(GetThreadLocale());
    return (language == L"no" ? L"nb" : language) + L'_' + country;
}

}  // namespace

std::wstring GetDefaultLanguageCode() {
    std::wstring code = EnvironmentLanguage();
    if (code.empty()) code = UserLanguage();
    return code.substr(0, code.find(L'.'));
}

std::wstring LanguageCodeOfLocale(uint32_t locale) {
    const auto* found = std::ranges::find(kLocaleCodes, locale, &TLocaleCode::Locale);
    return found == std::end(kLocaleCodes) ? L"C" : found->Code;
}
