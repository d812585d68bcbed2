// The binding of GlyphVault, which supplies glyph caches, the thread bank and the animation timer.
#pragma once

#include "abi/glyph_vault.h"
#include "abi/win32.h"

/// Everything is null while the library is not bound, and an entry point that it lacks stays null.
struct TGlyphVaultLibrary {
    HMODULE Module = nullptr;
    decltype(&::FontCache_AcquireFont) FontCache_AcquireFont = nullptr;
    decltype(&::FontCache_CleanUp) FontCache_CleanUp = nullptr;
    decltype(&::FontCache_GetStats) FontCache_GetStats = nullptr;
    decltype(&::AcquireSharedThreadBank) AcquireSharedThreadBank = nullptr;
    decltype(&::AcquireSharedAnimTimer) AcquireSharedAnimTimer = nullptr;
};

const TGlyphVaultLibrary& GlyphVault();

/// Loads the library unless it is loaded; tells the user in a message box when it is missing.
void BindGlyphVault();

/// Whatever was acquired from the library should have been released before.
void UnbindGlyphVault();
