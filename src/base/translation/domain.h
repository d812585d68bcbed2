#pragma once

#include <string>
#include <string_view>

#include "abi/host_translator.h"
#include "base/translation/file_locator.h"

/// One body of texts in the current language. The host's translator answers for it when there is one; otherwise
///
///     <folder>\de_DE\LC_MESSAGES\<name>.emo   or else   <folder>\de\LC_MESSAGES\<name>.mo
///
/// is opened at the first lookup. UI thread, or others while nothing is being changed.
class TDomain {
public:
    TDomain(TFileLocator& locator, std::wstring name) : FLocator(locator), FName(std::move(name)) {}
    TDomain(const TDomain&) = delete;
    TDomain& operator=(const TDomain&) = delete;
    ~TDomain() { CloseCatalogue(); }

    const std::wstring& Name() const { return FName; }
    /// False for good once a catalogue was not in UTF-8.
    bool Enabled() const { return FEnabled; }

    // Each of these closes the catalogue. A file name overrides the search until the next SetDirectory.
    void SetDirectory(std::wstring_view folder);
    void SetLanguageCode(std::wstring_view code);
    void SetFileName(std::wstring_view fileName);

    /// Borrowed; null for none.
    void SetHostTranslator(IHostTranslator* translator) { FHostTranslator = translator; }

    /// UTF-8 both ways; `msgId` itself when there is no translation. The lookup that meets a broken catalogue raises.
    std::string Translate(const std::string& msgId);

    /// A value from the catalogue's header; empty when there is none.
    std::wstring HeaderField(std::wstring_view name);

    /// Tries once for each folder and language.
    void OpenCatalogue();
    void CloseCatalogue();

private:
    std::wstring FindCatalogueFile() const;
    void RefuseCatalogue(const std::wstring& fileName);
    std::string AskHost(const std::string& msgId) const;
    std::string AskCatalogue(const std::string& msgId);

    TFileLocator& FLocator;
    const std::wstring FName;
    bool FEnabled = true;
    std::wstring FDirectory;
    std::wstring FLanguageCode;
    std::wstring FFileName;
    IHostTranslator* FHostTranslator = nullptr;
    TFileLocator::TCatalogue FCatalogue;
    bool FOpenWasTried = false;
};
