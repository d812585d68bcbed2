/*
 * Unbinds the glyph library and checks that fonts, animation and thread jobs then do nothing
 * harmless callers would notice as a crash: sizes are zero, pixels stay untouched and requests
 * return false. The fixture binds the library again after each test, since the rest of the process
 * draws on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "base/animation/anim_client.h"
#include "base/animation/thread_bank_job.h"
#include "base/font/glyph_vault_library.h"
#include "base/font/quick_font.h"

namespace {

class WithoutGlyphVault : public testing::Test {
protected:
    WithoutGlyphVault() {
        // The animation timer is let go while the library is still bound.
        ReleaseAnimTimer();
        // Other fonts of this process may still hold glyph caches.
        LoadLibraryW(L"GlyphVault_x64.dll");
        UnbindGlyphVault();
    }
    ~WithoutGlyphVault() override { BindGlyphVault(); }
};

TEST_F(WithoutGlyphVault, FontsMeasureZero) {
    TQuickFont font;
    // Slanted on purpose, so that a slant offset of zero below comes from the absent library and
    // not from upright letters.
    font.SetItalic(0.5f);
    EXPECT_EQ(font.TextExtent(L"Pitch"), TSize{});
    EXPECT_EQ(font.GetLineSpacing() + font.GetTightLineHeight() + font.GetRowHeight(1) + font.GetSlantOffset(), 0);
}

TEST_F(WithoutGlyphVault, FontsDrawNothing) {
    TQuickFont font;
    // Starts all zero, so a single drawn pixel of the opaque white letter would show.
    std::array<uint32_t, 16 * 16> pixels{};
    TTextLayout layout{.Bits = pixels.data(),
                       .Pitch = 16 * 4,
                       .Width = 16,
                       .Height = 16,
                       .Rect = {0, 0, 16, 16},
                       .Text = L"W",
                       .Color = 0xFFFFFF,
                       .Opacity = 256};
    font.Layout(layout);
    EXPECT_TRUE(std::ranges::all_of(pixels, [](uint32_t pixel) { return pixel == 0; }));
}

TEST_F(WithoutGlyphVault, NothingIsAnimatedOrFarmedOut) {
    // Fails the test as soon as it is called, as does the job below.
    auto frame = [] { ADD_FAILURE(); };
    EXPECT_FALSE(AddAnimCallback(Bind(frame), true));
    EXPECT_FALSE(RemoveAnimCallback(Bind(frame)));
    // The decay factor is still usable without the library, so fading code keeps moving towards
    // its end.
    EXPECT_LT(AnimDecayFactor(300), 1);

    auto work = [](TThreadBankSlot*) { ADD_FAILURE(); };
    TThreadBankClient client;
    EXPECT_FALSE(client.AcquireThreadBank(4, 0, Bind(work)));
    // Running after the refused request must return without calling the job.
    client.RunThreadBankJob();
}

}  // namespace
