/*
 * Holds one record of the loaded library and its entry points, filled by BindGlyphVault and
 * emptied by UnbindGlyphVault, so a null entry tells a caller that it cannot be used.
 */
#include "base/font/glyph_vault_library.h"

#include "base/shared_folder.h"
#include "platform/ui/message_box.h"

namespace {

TGlyphVaultLibrary library;

template <class TFunction>
void BindEntry(TFunction& entry, const char* name) {
    entry = FindExport<TFunction>(library.Module, name);
}

}  // namespace

const TGlyphVaultLibrary& GlyphVault() { return library; }

void BindGlyphVault() {
    if (library.Module) return;
    library.Module = LoadSharedDll(L"GlyphVault.dll", true);
    if (!library.Module) {
        // The module stays null, so the next call tries to load it again.
        RunMessageBox({.Text = L"GlyphVault DLL not found!", .Caption = L"Failed to load GlyphVault"});
        return;
    }
    BindEntry(library.FontCache_AcquireFont, "FontCache_AcquireFont");
    BindEntry(library.FontCache_CleanUp, "FontCache_CleanUp");
    BindEntry(library.FontCache_GetStats, "FontCache_GetStats");
    BindEntry(library.AcquireSharedThreadBank, "AcquireSharedThreadBank");
    BindEntry(library.AcquireSharedAnimTimer, "AcquireSharedAnimTimer");
}

void UnbindGlyphVault() {
    if (library.Module) FreeLibrary(library.Module);
    // The entry points lead into the unloaded module, so they must go with it.
    library = {};
}
