// The language of the library, which each new instance takes from its host and the user's settings. UI thread only.
#pragma once

#include "plugin/host_link.h"

inline constexpr wchar_t kLanguageSettingsKey[] = L"Software\\Quillon\\Shared\\Language";

/// Selects the user's language in the host's language folder, and lets the host's translator answer first.
void SetupInstanceLanguage(THostLink link);

/// The host's translator is only lent while it has plug-ins.
void ForgetHostTranslator();

/// The user's choice of note names; 0 for the English ones.
int RegionalNoteNames();
