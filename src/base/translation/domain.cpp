#include "base/translation/domain.h"

#include <utility>

#include "base/file_tools.h"
#include "platform/core/string_list.h"
#include "platform/core/text.h"
#include "platform/ui/message_box.h"

namespace {

/// Translations that begin with a bracket are placeholders, which only this pseudo-language shows.
constexpr std::wstring_view kPlaceholderLanguage = L"nm";

}  // namespace

void TDomain::SetDirectory(std::wstring_view folder) {
    FDirectory = folder;
    if (!FDirectory.ends_with(L'\\')) FDirectory += L'\\';
    SetFileName({});
}

void TDomain::SetLanguageCode(std::wstring_view code) {
    CloseCatalogue();
    FLanguageCode = code;
}

void TDomain::SetFileName(std::wstring_view fileName) {
    CloseCatalogue();
    FFileName = fileName;
}

std::string TDomain::Translate(const std::string& msgId) {
    if (!FEnabled || msgId.size() == 1 || msgId.size() >= kTranslationBufferSize) return msgId;
    return FHostTranslator ? AskHost(msgId) : AskCatalogue(msgId);
}

std::wstring TDomain::HeaderField(std::wstring_view name) {
    const std::wstring label = UpperCase(name) + L": ";
    TStringList header;
    header.SetText(ToWide(Translate({})));
    for (const TStringList::TEntry& line : header.Entries()) {
        if (UpperCase(line.Text).starts_with(label)) return std::wstring(Trim(line.Text.substr(label.size())));
    }
    return {};
}

void TDomain::OpenCatalogue() {
    if (std::exchange(FOpenWasTried, true)) return;
    const std::wstring fileName = FindCatalogueFile();
    if (fileName.empty()) return;
    FCatalogue = FLocator.AcquireCatalogue(fileName);
    if (UpperCase(HeaderField(L"Content-Type")).find(L"CHARSET=UTF-8") == std::wstring::npos) RefuseCatalogue(fileName);
}

void TDomain::CloseCatalogue() {
    FLocator.ReleaseCatalogue(FCatalogue);
    FOpenWasTried = false;
}

std::wstring TDomain::FindCatalogueFile() const {
    const std::wstring place = L"\\LC_MESSAGES\\" + FName;
    const std::wstring preferred = FFileName.empty() ? FDirectory + FLanguageCode + place + L".emo" : FFileName;
    for (const std::wstring& fileName : {preferred, FDirectory + FLanguageCode.substr(0, 2) + place + L".mo"}) {
        if (FLocator.IsEmbedded(fileName) || FileExistsQuiet(fileName)) return fileName;
    }
    return {};
}

void TDomain::RefuseCatalogue(const std::wstring& fileName) {
    // Before the box, whose message loop may ask for more translations.
    CloseCatalogue();
    FEnabled = false;
    const std::wstring text = L"The translation for the language code " + FLanguageCode + L" (in " + fileName +
                              L") does not have charset=utf-8 in its Content-Type. Translations are turned off.";
    RunMessageBox({.Text = text, .Caption = L"Localization problem"});
}

std::string TDomain::AskHost(const std::string& msgId) const {
    char buffer[kTranslationBufferSize];
    buffer[0] = 0;
    FHostTranslator->Translate(msgId.c_str(), buffer, sizeof buffer);
    return {buffer, strnlen(buffer, sizeof buffer)};
}

std::string TDomain::AskCatalogue(const std::string& msgId) {
    OpenCatalogue();
    const auto translation = FCatalogue ? FCatalogue->Lookup(msgId) : std::nullopt;
    if (!translation || (translation->starts_with('[') && FLanguageCode != kPlaceholderLanguage)) return msgId;
    return std::string(*translation);
}
