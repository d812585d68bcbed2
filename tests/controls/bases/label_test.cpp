/*
 * Checks labels and bordered controls by their bounds and by the pixels they leave. Labels are set
 * up through `AddLabel`, then either rendered afresh with `Render` or shown, changed and repainted
 * with `PaintPending`, so that a snapshot of the screen can be held against a fresh picture. The
 * frame test goes further down and sends a paint message with an update region of its own.
 */
#include "controls/label.h"

#include <gtest/gtest.h>

#include "controls/bases/patches.h"
#include "controls/bordered_control.h"

namespace {

TQuickLabel* AddLabel(TTestWindow& window, const TRect& bounds, const std::wstring& caption, TQuickLabelOptions options,
                      TAlignment alignment = taLeftJustify) {
    return window.Add<TQuickLabel>(bounds, [&](TQuickLabel& label) {
        label.SetCaption(caption);
        label.SetAlignment(alignment);
        label.SetOptions(options);
    });
}

TEST(Label, GrowsWithItsTextAwayFromTheAlignedEdge) {
    TTestWindow window(300, 40);
    auto* left = AddLabel(window, {100, 0, 160, 16}, L"Mix", loAutoSize);
    auto* right = AddLabel(window, {100, 0, 160, 16}, L"Mix", loAutoSize | loShowDisabled, taRightJustify);
    auto* centred = AddLabel(window, {100, 0, 160, 30}, L"Mix", loAutoWidth | loHCenter);
    // Must be read before the loop below, which gives all three labels the longer text.
    const int shortWidth = left->Width();
    for (TQuickLabel* label : {left, right, centred}) label->SetCaption(L"Feedback amount");

    EXPECT_GT(left->Width(), 3 * shortWidth);
    EXPECT_EQ(left->Left(), 100);
    EXPECT_EQ(right->BoundsRect().Right, 160);
    // Both are as high as their text, but `loShowDisabled` takes one pixel more.
    EXPECT_EQ(right->Height(), left->Height() + 1);
    // The middle of 100 and 160 is 130; an odd width cannot be centred exactly, hence the
    // tolerance of 1.
    EXPECT_NEAR(centred->BoundsRect().Center().X, 130, 1);
    // `loAutoWidth` leaves the height of 30 as it was given, unlike `loAutoSize`.
    EXPECT_EQ(centred->Height(), 30);
}

TEST(Label, StartsSmallAndLeavesVerticalPlacementToItsOptions) {
    const auto fresh = CreateOwned<TQuickLabel>();
    EXPECT_EQ(ControlSizeRect(*fresh), (TRect{0, 0, 64, 16}));
    EXPECT_EQ(fresh->Options(), loAutoSize);

    TTestWindow window(100, 40);
    auto* label = AddLabel(window, {10, 5, 90, 35}, L"Depth", loVCenter);
    window.Show();
    const TSnapshot before = window.Render();
    label->SetLayout(tlBottom);
    // The new layout does cause a repaint, of the bounds and one pixel more to the left and right,
    // but `loVCenter` still decides where the text goes, so the picture stays the same.
    EXPECT_EQ(window.PendingRect(), label->BoundsRect().Inflated(1, 0));
    EXPECT_EQ(window.Render().Difference(before), TRect{});
}

TEST(Label, AShorterTextLeavesNothingBehind) {
    TTestWindow window(200, 40);
    auto* label = AddLabel(window, {20, 10, 80, 26}, L"jumping Wolf", loAutoSize | loTransparent);
    window.Show();
    const TRect ink = window.Render().InkBounds(kBack);
    // Makes sure that the old text nearly fills the label. Otherwise the shorter caption could
    // leave nothing behind even if too little were repainted.
    EXPECT_GT(ink.Width(), label->Width() - 4);

    label->SetCaption(L"x");
    // Paints only what the change of caption has invalidated. The fresh rendering in the next line
    // has no trace of the old text, so any ink left on the screen shows up as a difference.
    window.PaintPending();
    EXPECT_EQ(TSnapshot::OfScreen(window.Root()).Difference(window.Render()), TRect{});
}

TEST(Label, ThatFollowsItsTextCutsNoneOfItOff) {
    // Claims 50 pixels more on every side, so ink that runs over the label's bounds is painted
    // too. It gives the whole picture that the ordinary label has to match.
    struct TUnclippedLabel : TQuickLabel {
        using TQuickLabel::TQuickLabel;
        TRect GetRect_Outside() const override { return ControlSizeRect(*this).Inflated(50); }
    };
    // The label class is a template parameter that no argument can reveal, so callers have to
    // spell out `render.operator()<T>`.
    const auto render = []<class T>(TQuickLabelOptions options, int ppi) {
        TTestWindow window(160, 50);
        window.Add<T>({20, 15, 80, 31}, [&](T& label) {
            // The ring of the first letter reaches high, the j, y and g reach low, and the f at
            // the end may lean out to the right.
            label.SetCaption(L"\u00C5jax, Hedgy f");
            label.SetOptions(options | loTransparent);
        });
        window.ScaleTo(ppi);
        return window.Render();
    };
    const TQuickLabelOptions cases[] = {loAutoSize,
                                        loAutoSize | loShowDisabled,
                                        loAutoWidth,
                                        loAutoWidth | loNoMoveUp,
                                        loAutoWidth | loVCenter | loHCenter,
                                        loAutoWidth | loVCenterUpper | loShowDisabled};
    for (const int ppi : {96, 192}) {
        for (const TQuickLabelOptions options : cases) {
            const TSnapshot whole = render.operator()<TUnclippedLabel>(options, ppi);
            EXPECT_EQ(render.operator()<TQuickLabel>(options, ppi).Difference(whole), TRect{})
                << ppi << " PPI, options " << options.Bits();
        }
    }
}

TEST(Label, RoundCornersShowWhatLiesBeneath) {
    const struct {
        TQuickLabelStyle Style;
        TColor Top, Bottom;
    } cases[] = {{QL_Square, kRed, kRed},
                 {QL_Rounded, kBack, kBack},
                 {QL_RoundedTop, kBack, kRed},
                 {QL_RoundedBottom, kRed, kBack}};
    TTestWindow window(60, 40);
    auto* label = AddLabel(window, {10, 10, 50, 30}, L"", {});
    label->SetColor(kRed);
    for (const auto& row : cases) {
        label->SetStyle(row.Style);
        const TSnapshot picture = window.Render();
        // Right and bottom edges are exclusive, so (10, 10) and (49, 29) are the outermost corner
        // pixels of {10, 10, 50, 30}.
        EXPECT_EQ(picture.At(10, 10), row.Top) << row.Style;
        EXPECT_EQ(picture.At(49, 29), row.Bottom) << row.Style;
    }
}

TEST(Label, SheetOfStylesDoublesWithTheScale) {
    const std::pair<const wchar_t*, TQuickLabelOptions> samples[] = {
        {L"Top & left", {}},
        {L"Centred", loHCenter | loVCenter},
        {L"CAPITALS", loHCenter | loVCenterUpper},
        {L"Engraved", loShowDisabled | loVCenter | loHCenter},
        {L"Two lines of wrapped words", loWordWrap},
        {L"Far too long for this label", loEndEllipsis | loVCenter},
        {L"C:\\Samples\\Voices\\take.wav", loPathEllipsis | loVCenter},
        {L"Transparent", loTransparent | loAutoSize},
        {L"Sized to fit", loAutoSize},
    };
    // Filled in the pass at 96 PPI, which therefore has to come first; the pass at 192 expects
    // twice its bottom, give or take 3 pixels.
    TRect firstInk;
    for (const int ppi : {96, 192}) {
        TTestWindow window(560, 370);
        for (int style = QL_Square; style <= QL_RoundedSubtle; ++style) {
            for (int top = 6; const auto& [caption, options] : samples) {
                // One column per style and one row per sample: the ninth row starts at 6 + 8 * 40
                // = 326 and ends at 360, within the window's height of 370.
                auto* label = AddLabel(window, TRect::FromSize(8 + 110 * style, top, 102, 34), caption, options);
                label->SetStyle(TQuickLabelStyle(style));
                label->SetColor(0x70665E);
                top += 40;
            }
        }
        window.ScaleTo(ppi);
        const TSnapshot sheet = window.Render();
        sheet.Save(L"labels_" + std::to_wstring(ppi));
        if (ppi == 96) firstInk = sheet.InkBounds(kBack);
        EXPECT_NEAR(sheet.InkBounds(kBack).Bottom, firstInk.Bottom * ppi / 96, 3);
    }
}

TEST(BorderedControl, HasAFrameOnlyWithAWindowThatPaintsItself) {
    TTestWindow window(100, 60);
    auto* embedded = window.Add<TQuickBorderedControl>({0, 0, 40, 30});
    auto* own = window.Add<TQuickBorderedControl>({50, 10, 90, 40}, [](auto& it) { SetPaintRoot(it, true); });
    window.Show();
    embedded->SetBorderStyle(bsDouble);
    own->SetBorderStyle(bsDouble);
    EXPECT_EQ(embedded->GetContentRect(), (TRect{0, 0, 40, 30}));
    // The double frame takes 2 pixels from each side, so 40 × 30 leaves 36 × 26. The embedded
    // control above keeps its full size with the same style.
    EXPECT_EQ(own->GetContentRect(), (TRect{0, 0, 36, 26}));

    own->SetBorderStyle(bsBlack);
    window.PaintPending();
    EXPECT_EQ(TSnapshot::OfScreen(window.Root()).At(70, 10), 0u);

    // Asked for a part of the window, it paints only as much of its frame as lies there.
    const TWindowDC screen(window.Root().Handle(), DCX_CACHE);
    const RECT frame{50, 10, 90, 40};
    // Whitens the frame on the screen, so that black pixels found later can only come from the
    // `WM_NCPAINT` sent below.
    FillRect(screen, &frame, HBRUSH(GetStockObject(WHITE_BRUSH)));
    const auto paintFrame = [&](const TRect& part) {
        // `WM_NCPAINT` expects its region in screen coordinates, so the part is moved by the
        // origin of the root's client area.
        const TRegionHandle update = MakeRegion(part.Moved(window.Root().ClientOrigin()));
        own->Perform(WM_NCPAINT, WPARAM(update.get()));
        return TSnapshot::OfScreen(window.Root());
    };
    EXPECT_EQ(paintFrame({55, 15, 85, 35}).Count(0), 0) << "inside the client area";
    const TSnapshot corner = paintFrame({40, 0, 60, 20});
    // The part meets the frame in columns 50 to 59 of the top edge and rows 10 to 19 of the left
    // one. They share the corner pixel, which leaves 10 + 9.
    EXPECT_EQ(corner.Count(0), 10 + 9);
    EXPECT_EQ(corner.At(70, 10), 0xFFFFFFu);
}

}  // namespace
