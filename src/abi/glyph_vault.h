// The entry points of GlyphVault_x64.dll, which all plug-ins in a process share. Each may be called from any thread.
#pragma once

#include <cstdint>

#include "abi/anim_timer.h"
#include "abi/glyph_cache.h"
#include "abi/thread_bank.h"

struct TFontCacheStats {
    int32_t Faces = 0;        ///< Font files that are open.
    int32_t Caches = 0;       ///< Glyph caches, those kept for reuse included.
    int32_t CachesInUse = 0;  ///< Glyph caches that somebody holds.
};

extern "C" {

/// The path is in the system code page. A file that cannot be used gives the default face, so the answer is null only
/// when memory runs out. Release the cache when done.
IGlyphCache* FontCache_AcquireFont(const char* fileName, const TFontParams* params) noexcept;

/// Frees the glyph caches that nobody holds, and their faces.
void FontCache_CleanUp() noexcept;

void FontCache_GetStats(TFontCacheStats* stats) noexcept;

/// Null for a version other than kThreadBankVersion, or when no thread can be started.
ISharedThreadBank* AcquireSharedThreadBank(int32_t version) noexcept;

ISharedAnimTimer* AcquireSharedAnimTimer() noexcept;

/// Non-zero when the time-stretch library was loaded; otherwise both answers are null.
int32_t LoadSharedElastiqueDll(void** module, void** sharedObject) noexcept;
}
