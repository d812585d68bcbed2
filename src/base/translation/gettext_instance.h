#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "abi/method.h"
#include "base/translation/domain.h"

inline constexpr std::wstring_view kDefaultTextDomain = L"default";

using TLanguageListener = TMethod<void(const std::wstring& code)>;

/// A current language and the text domains that are looked up in it. Domain names ignore letter case.
/// For the UI thread, and for others while nothing is being changed.
class TGnuGettextInstance {
public:
    /// Starts in the language of the environment, with no folder. `locator` must outlive it.
    explicit TGnuGettextInstance(TFileLocator& locator);
    virtual ~TGnuGettextInstance() = default;

    /// An empty text stays empty. Line ends come back as CR LF.
    virtual std::wstring gettext(std::wstring_view msgId);
    virtual std::wstring ngettext(std::wstring_view singular, std::wstring_view plural, int count);
    virtual std::wstring dgettext(std::wstring_view domain, std::wstring_view msgId);
    virtual std::wstring dngettext(std::wstring_view domain, std::wstring_view singular, std::wstring_view plural,
                                   int count);

    /// Points every domain at `folder` and `code`. An empty code asks for the language of the environment.
    void UseLanguage(std::wstring_view folder, std::wstring_view code);
    const std::wstring& CurrentLanguage() const { return FLanguage; }

    /// Chooses the domain of gettext and ngettext.
    void textdomain(std::wstring_view name);
    const std::wstring& CurrentTextDomain() const { return FTextDomain; }
    void bindtextdomain(std::wstring_view name, std::wstring_view folder);

    /// The domain of that name, which lives as long as the instance. Folder and code only go to one that is new.
    TDomain& GetDomain(std::wstring_view name, std::wstring_view folder, std::wstring_view code);
    TDomain& GetDomain(std::wstring_view name) { return GetDomain(name, {}, FLanguage); }

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled) { FEnabled = enabled; }

    void AddLanguageListener(TLanguageListener listener) { FListeners.push_back(listener); }
    void RemoveLanguageListener(TLanguageListener listener) { std::erase(FListeners, listener); }

protected:
    virtual void LanguageChanged(const std::wstring& code);
    virtual void DomainChanged(std::wstring_view /*name*/) {}
    virtual void DomainFolderChanged(std::wstring_view /*name*/, std::wstring_view /*folder*/) {}

private:
    TFileLocator& FLocator;
    std::wstring FLanguage;
    bool FEnabled = true;
    std::wstring FTextDomain{kDefaultTextDomain};
    std::list<TDomain> FDomains;
    std::vector<TLanguageListener> FListeners;
};
