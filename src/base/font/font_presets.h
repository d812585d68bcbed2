// The named fonts that controls ask for: "P_Tiny", "P_Tiny2", "P_Small", "P_SmallBold", "P_Normal", "P_NormalLight",
// "P_NormalBold", "P_Large", "P_LargeBold", "P_TitleBar", "P_LargeTitleBar", "P_DigitWheel", "P_Monospaced",
// "P_QNGlyphs" and "P_WebSymbols". Built at start-up, read on the UI thread.
#pragma once

#include <memory>
#include <string_view>

#include "base/font/quick_font.h"

/// Reads the installed fonts, binds GlyphVault and builds the font folders and presets. Later calls do nothing.
void InitQuickFonts();
void DoneQuickFonts();

/// Takes the place of a preset of the same name.
void RegisterPreset(std::unique_ptr<TQuickFont> font);

/// Names match whatever the case of a to z. -1 and null when there is no such preset.
int IndexOfPreset(std::wstring_view name);
const TQuickFont* FindPreset(std::wstring_view name);

/// Whether the presets use Segoe UI rather than the Open Sans that is shipped.
bool SegoeAvailable();
