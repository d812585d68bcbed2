#include "base/translation/gettext_instance.h"

#include "base/translation/plural_rules.h"
#include "base/translation/system_language.h"
#include "platform/core/text.h"

namespace {

/// Catalogues end their lines with LF, Windows texts with CR LF. A lone CR is no line end.
std::string WithLineEnds(std::string_view text, std::string_view lineEnd) {
    std::string result;
    for (; !text.empty(); text.remove_prefix(1)) {
        if (text.starts_with("\r\n")) continue;
        result += text[0] == '\n' ? lineEnd : text.substr(0, 1);
    }
    return result;
}

/// The last form stands in for those that are missing.
std::wstring PickForm(std::wstring_view forms, int form) {
    for (; form > 0; --form) forms.remove_prefix(forms.find(L'\0') + 1);
    return std::wstring(forms.substr(0, forms.find(L'\0')));
}

}  // namespace

TGnuGettextInstance::TGnuGettextInstance(TFileLocator& locator)
    : FLocator(locator), FLanguage(GetDefaultLanguageCode()) {
    GetDomain(kDefaultTextDomain);
}

std::wstring TGnuGettextInstance::gettext(std::wstring_view msgId) { return dgettext(FTextDomain, msgId); }

std::wstring TGnuGettextInstance::ngettext(std::wstring_view singular, std::wstring_view plural, int count) {
    return dngettext(FTextDomain, singular, plural, count);
}

std::wstring TGnuGettextInstance::dgettext(std::wstring_view domain, std::wstring_view msgId) {
    if (!FEnabled || msgId.empty()) return std::wstring(msgId);
    const std::string translation = GetDomain(domain).Translate(WithLineEnds(ToUtf8(msgId), "\n"));
    return ToWide(WithLineEnds(translation, "\r\n"));
}

std::wstring TGnuGettextInstance::dngettext(std::wstring_view domain, std::wstring_view singular,
                                            std::wstring_view plural, int count) {
    const std::wstring key = (std::wstring(singular) + L'\0').append(plural);
    const std::wstring forms = dgettext(domain, key);
    return PickForm(forms, PluralForm(forms == key ? L"en" : FLanguage, count));
}

void TGnuGettextInstance::UseLanguage(std::wstring_view folder, std::wstring_view code) {
    FLanguage = code.empty() ? GetDefaultLanguageCode() : std::wstring(code);
    for (TDomain& domain : FDomains) {
        domain.SetDirectory(folder);
        domain.SetLanguageCode(FLanguage);
    }
    LanguageChanged(FLanguage);
}

void TGnuGettextInstance::textdomain(std::wstring_view name) {
    FTextDomain = name;
    DomainChanged(FTextDomain);
}

void TGnuGettextInstance::bindtextdomain(std::wstring_view name, std::wstring_view folder) {
    GetDomain(name).SetDirectory(folder);
    DomainFolderChanged(name, folder);
}

TDomain& TGnuGettextInstance::GetDomain(std::wstring_view name, std::wstring_view folder, std::wstring_view code) {
    for (TDomain& domain : FDomains) {
        if (SameText(domain.Name(), name)) return domain;
    }
    TDomain& domain = FDomains.emplace_back(FLocator, std::wstring(name));
    domain.SetDirectory(folder);
    domain.SetLanguageCode(code);
    return domain;
}

void TGnuGettextInstance::LanguageChanged(const std::wstring& code) {
    for (const TLanguageListener& listener : std::vector(FListeners)) listener(code);
}
