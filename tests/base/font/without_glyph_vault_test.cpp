#include <gtest/gtest.h>

#include "base/animation/anim_client.h"
#include "base/animation/thread_bank_job.h"
#include "base/font/glyph_vault_library.h"
#include "base/font/quick_font.h"

namespace {

class WithoutGlyphVault : public testing::Test {
protected:
    WithoutGlyphVault() {
        ReleaseAnimTimer();
        // Other fonts of this process may still hold glyph caches.
        LoadLibraryW(L"GlyphVault_x64.dll");
        UnbindGlyphVault();
    }
    ~WithoutGlyphVault() override { BindGlyphVault(); }
};

TEST_F(WithoutGlyphVault, FontsMeasureZero) {
    TQuickFont font;
    font.SetItalic(0.5f);
    EXPECT_EQ(font.TextExtent(L"Pitch"), TSize{});
    EXPECT_EQ(font.GetLineSpacing() + font.GetTightLineHeight() + font.GetRowHeight(1) + font.GetSlantOffset(), 0);
}

TEST_F(WithoutGlyphVault, NothingIsAnimatedOrFarmedOut) {
    auto frame = [] { ADD_FAILURE(); };
    EXPECT_FALSE(AddAnimCallback(Bind(frame), true));
    EXPECT_FALSE(RemoveAnimCallback(Bind(frame)));
    EXPECT_LT(AnimDecayFactor(300), 1);

    auto work = [](TThreadBankSlot*) { ADD_FAILURE(); };
    TThreadBankClient client;
    EXPECT_FALSE(client.AcquireThreadBank(4, 0, Bind(work)));
    client.RunThreadBankJob();
}

}  // namespace
