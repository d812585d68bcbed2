/*
 * Points the library's one translation instance at the host's folder and the user's language, then
 * hooks the host's translator into the host's domain. That instance and the choice of note names
 * are shared by all plug-ins of the library, so each setup replaces the one before.
 */
#include "plugin/language.h"

#include "abi/host_translator.h"
#include "base/translation/gettext.h"
#include "base/translation/gettext_instance.h"
#include "platform/core/registry.h"
#include "plugin/path_manager.h"

namespace {

constexpr std::wstring_view kHostDomain = L"Default";

int regionalNoteNames = 0;

}  // namespace

void SetupInstanceLanguage(THostLink link) {
    const TRegistry settings(HKEY_CURRENT_USER, kLanguageSettingsKey);
    const std::wstring folder = TPathManagerWrapper(link).GetPath(THostPath::LanguageFolder);

    TGnuGettextInstance& translation = DefaultInstance();
    // Comes before GetDomain, whose argument reads the selected language back.
    translation.UseLanguage(folder, settings.ReadString(L"Program Language").value_or(L"en"));
    translation.GetDomain(kHostDomain, folder, translation.CurrentLanguage())
        .SetHostTranslator(link.Ask<IHostTranslator*>(THostRequest::Translator));
    regionalNoteNames = settings.ReadInteger(L"Regional note names").value_or(0);
}

void ForgetHostTranslator() { DefaultInstance().GetDomain(kHostDomain).SetHostTranslator(nullptr); }

int RegionalNoteNames() { return regionalNoteNames; }
