#include <cstring>
#include <filesystem>
#include <string>

#include "abi/export.h"
#include "abi/glyph_vault.h"
#include "runtime/glyph_vault/font_cache.h"
#include "runtime/glyph_vault/shared_anim_timer.h"
#include "runtime/glyph_vault/shared_thread_bank.h"
#include "runtime/glyph_vault/this_module.h"

namespace {

constexpr DWORD kLongestPath = 32768;

std::filesystem::path ShippedFontFolder() {
    std::wstring path(kLongestPath, L'\0');
    path.resize(GetModuleFileNameW(ThisModule(), path.data(), kLongestPath));
    return std::filesystem::path(path).parent_path() / L"Artwork" / L"Fonts";
}

std::wstring FromSystemCodePage(const char* text) {
    const int bytes = text ? static_cast<int>(std::strlen(text)) : 0;
    std::wstring wide(bytes, L'\0');
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text, bytes, wide.data(), bytes));
    return wide;
}

TFontCache& FontCache() {
    static TFontCache cache(ShippedFontFolder());
    return cache;
}

/// What `work` answers, or the zero of its type when it throws.
auto OrNothing(auto&& work) noexcept {
    try {
        return work();
    } catch (...) {
        return decltype(work())();
    }
}

}  // namespace

ENTRY_POINT IGlyphCache* FontCache_AcquireFont(const char* fileName, const TFontParams* params) noexcept {
    return OrNothing(
        [&] { return FontCache().Acquire(FromSystemCodePage(fileName), params ? *params : TFontParams{}); });
}

ENTRY_POINT void FontCache_CleanUp() noexcept {
    OrNothing([] { FontCache().CleanUp(); });
}

ENTRY_POINT void FontCache_GetStats(TFontCacheStats* stats) noexcept {
    if (stats) *stats = OrNothing([] { return FontCache().Stats(); });
}

ENTRY_POINT ISharedThreadBank* AcquireSharedThreadBank(int32_t version) noexcept {
    if (version != kThreadBankVersion) return nullptr;
    return OrNothing([] {
        static TSharedThreadBank bank;
        return bank.Acquire();
    });
}

ENTRY_POINT ISharedAnimTimer* AcquireSharedAnimTimer() noexcept {
    static TSharedAnimTimer timer;
    return timer.Acquire();
}

/// No time-stretch library is shipped.
ENTRY_POINT int32_t LoadSharedElastiqueDll(void** module, void** sharedObject) noexcept {
    if (module) *module = nullptr;
    if (sharedObject) *sharedObject = nullptr;
    return 0;
}
