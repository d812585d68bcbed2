/*
 * Checks which controls get painted, what is asked to be redrawn and what ends up on the screen.
 * The coloured patches and panes record the clip rectangle of each paint, so a test clears
 * `Paints`, makes a change and sees who took part. `PendingRect` has to be read before
 * `PaintPending` uses it up. Most expectations compare the screen, updated piece by piece, with a
 * picture rendered from scratch; the rest look at single pixels, pixel counts or the bounds of all
 * that differs from a background colour.
 */
#include "controls/painting/window_painting.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>

#include "controls/bases/patches.h"
#include "controls/bordered_control.h"
#include "controls/painting/scrolling.h"
#include "support/ui/leaks.h"

namespace {

// Compares each colour channel on its own and allows a difference of 1, as blending may round
// either way.
void ExpectNear(TColor actual, TColor expected) {
    for (const int shift : {0, 8, 16}) EXPECT_NEAR(int(actual >> shift & 0xFF), int(expected >> shift & 0xFF), 1);
}

/// What has reached the screen bit by bit must be what painting it all anew gives.
void ExpectScreenUpToDate(TTestWindow& window) {
    // Painting has to come first: the screen is only expected to match once nothing is pending.
    window.PaintPending();
    EXPECT_EQ(TSnapshot::OfScreen(window.Root()).Difference(window.Render()), TRect{});
}

TEST(Painting, ACoveredControlIsNeverPaintedOrRedrawn) {
    TTestWindow window(100, 60);
    auto* lower = AddColored<TPatch>(window, {10, 10, 30, 30}, kRed);
    // Covers {10, 10, 30, 30} completely, so the lower patch has no visible pixel that could need
    // painting.
    auto* upper = AddColored<TPatch>(window, {5, 5, 40, 40}, kGreen);
    window.Show();
    EXPECT_TRUE(lower->Paints.empty());
    lower->Invalidate();
    EXPECT_EQ(window.PendingRect(), TRect{});

    // The lower patch now lies on top and has to appear, although nothing has painted it so far.
    upper->SendToBack();
    EXPECT_EQ(window.Render().At(20, 20), kRed);
    ExpectScreenUpToDate(window);
}

TEST(Painting, AChangeRepaintsOnlyWhatShowsOfThatControl) {
    TTestWindow window(120, 60);
    auto* pane = AddColored<TPane>(window, {20, 10, 110, 50}, kBlue);
    auto* changed = AddColored<TPatch>(window, {5, 5, 45, 25}, kRed, pane);
    auto* cover = AddColored<TPatch>(window, {35, 0, 60, 40}, kGreen, pane);
    window.Show();
    pane->Paints.clear();
    cover->Paints.clear();

    changed->SetColor(0x808080);
    // Children are placed relative to the pane at (20, 10): the patch spans {25, 15, 65, 35} of
    // the window and the cover starts at x = 55, which cuts off the rest.
    EXPECT_EQ(window.PendingRect(), (TRect{25, 15, 55, 35}));
    window.PaintPending();
    EXPECT_TRUE(pane->Paints.empty());
    EXPECT_TRUE(cover->Paints.empty());
    ExpectScreenUpToDate(window);
}

TEST(Painting, TwoChangesFarApartSpareWhatLiesBetweenThem) {
    TTestWindow window(160, 60);
    auto* left = AddColored<TPatch>(window, {5, 5, 25, 55}, kRed);
    auto* between = AddColored<TPatch>(window, {60, 5, 100, 55}, kGreen);
    auto* right = AddColored<TPatch>(window, {135, 5, 155, 55}, kBlue);
    window.Show();
    left->Paints.clear();
    between->Paints.clear();
    right->Paints.clear();

    left->SetColor(0x808080);
    right->SetColor(0x404040);
    // This is only the box around both changes. The middle patch lies inside it and must still be
    // spared, so painting has to go by the separate areas and not by the box.
    EXPECT_EQ(window.PendingRect(), (TRect{5, 5, 155, 55}));
    window.PaintPending();
    EXPECT_EQ(left->Paints.size(), 1u);
    EXPECT_EQ(right->Paints.size(), 1u);
    EXPECT_TRUE(between->Paints.empty());
    ExpectScreenUpToDate(window);
}

TEST(Painting, OpacityBlendsAWindowOnceWithAllItHolds) {
    // A transparent window hides nothing itself, but what it holds hides what lies beneath it until it turns
    // translucent.
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        TTestWindow window(100, 60);
        AddColored<TPatch>(window, {0, 0, 100, 60}, kRed)->SetQuickOption(qoClipByRects, true);
        auto* pane = AddColored<TPane>(window, {20, 10, 80, 50}, kBlue);
        // With this option set, the pane and the red patch beneath it are painted by visible
        // rectangles, so what counts as hidden must be worked out again once the pane turns
        // translucent.
        pane->SetQuickOption(qoClipByRects, true);
        pane->SetTransparent(transparent);
        AddColored<TPatch>(window, {10, 10, 20, 20}, kGreen, pane);
        EXPECT_EQ(window.Render().At(22, 12), kBlue);

        window.Show();
        window.PaintPending();
        SetControlOpacity(*pane, 128);
        // At 128 about half of each colour remains: 200 becomes 100, or 0x64, for the red beneath
        // as for the blue of the pane.
        ExpectNear(window.Render().At(22, 12), 0x640064);
        // There is green and red here but no blue. Had the pane and its patch been blended one
        // after the other, the pane's blue would shine through the green.
        ExpectNear(window.Render().At(35, 25), 0x006464);
        window.PaintPending();
        const TSnapshot screen = TSnapshot::OfScreen(window.Root());
        if (!transparent) screen.Save(L"translucent_window");
        ExpectNear(screen.At(22, 12), 0x640064);
        ExpectNear(screen.At(35, 25), 0x006464);

        SetControlOpacity(*pane, 0);
        // At opacity 0 the pane's child vanishes with it, so every pixel is red.
        EXPECT_EQ(window.Render().Count(kRed), 100 * 60);
    }
}

TEST(Painting, AControlReachesItsOutsideRectangleButNotPastItsParent) {
    TTestWindow window(100, 60);
    // Has the background's colour, so it leaves no ink of its own and only clips the patch.
    auto* pane = AddColored<TPane>(window, {20, 10, 60, 50}, kBack);
    window.Add<TPatch>(
        {1, 10, 11, 20},
        [](TPatch& patch) {
            patch.SetColor(kRed);
            patch.Overhang = 3;
        },
        pane);
    // In the window the patch lies at {21, 20, 31, 30}. An overhang of 3 makes it {18, 17, 34,
    // 33}, and the pane's left edge at 20 cuts off two columns.
    EXPECT_EQ(window.Render().InkBounds(kBack), (TRect{20, 17, 34, 33}));
}

TEST(Painting, TheTopLayerLiesOverTheChildrenAndNoPaintLeavesOnlyThem) {
    TTestWindow window(60, 60);
    auto* pane = AddColored<TPane>(window, {10, 10, 50, 50}, kBlue);
    AddColored<TPatch>(window, {0, 0, 20, 20}, kRed, pane);
    EXPECT_EQ(window.Render().At(12, 12), kRed);

    pane->SetQuickOption(qoTopLayer | qoNoPaint, true);
    const TSnapshot picture = window.Render();
    // The pane paints its 5 × 5 white pixels after its child, whose red was at this place before.
    EXPECT_EQ(picture.At(12, 12), 0xFFFFFFu);
    EXPECT_EQ(picture.At(20, 20), kRed);
    // The pane's own blue is gone with `qoNoPaint`, so the root's background shows where no child
    // lies.
    EXPECT_EQ(picture.At(40, 40), kBack);
}

TEST(Painting, ClipByRectsPaintsEachVisibleRectangle) {
    TTestWindow window(60, 60);
    auto* lower = AddColored<TPatch>(window, {10, 10, 50, 50}, kRed);
    lower->SetQuickOption(qoClipByRects, true);
    AddColored<TPatch>(window, {0, 20, 60, 30}, kGreen);
    window.Render();
    // The green band covers rows 20 to 29 of the window, which are rows 10 to 19 of the patch.
    // What is left above and below comes as two calls of `Paint`, in the patch's own coordinates.
    EXPECT_EQ(lower->Paints, (std::vector<TRect>{{0, 0, 40, 10}, {0, 20, 40, 40}}));
}

TEST(Painting, TheScreenFollowsEveryKindOfChange) {
    TTestWindow window(120, 80);
    auto* pane = AddColored<TPane>(window, {10, 10, 70, 60}, kBlue);
    auto* inner = AddColored<TPane>(window, {5, 5, 30, 30}, kGreen, pane);
    auto* patch = AddColored<TPatch>(window, {20, 20, 50, 45}, kRed, pane);
    window.Show();
    ExpectScreenUpToDate(window);

    // The steps build on each other and their order matters: the patch is hidden before it moves
    // into the inner window, and is freed before that window, so no step uses a control that is
    // already gone.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"move a control", [&] { patch->SetLeft(28); }},
        {"grow a window", [&] { pane->SetWidth(100); }},
        {"recolour and move", [&] { inner->SetColor(0x808080), inner->SetTop(15); }},
        {"hide a window", [&] { inner->Hide(); }},
        {"show it", [&] { inner->Show(); }},
        {"fade", [&] { SetControlOpacity(*inner, 100); }},
        {"hide a control", [&] { patch->Hide(); }},
        {"change parents", [&] { patch->SetParent(inner), patch->SetBounds(2, 2, 9, 9), patch->Show(); }},
        {"free a control", [&] { Free(patch); }},
        {"free a window", [&] { Free(inner); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        const TSnapshot before = window.Render();
        change();
        // A change that altered nothing would let the check of the screen pass without proving
        // anything.
        EXPECT_NE(before.Difference(window.Render()), TRect{});
        ExpectScreenUpToDate(window);
    }
}

TEST(Painting, ARootDoesNotPaintOverAWindowThatPaintsItself) {
    TTestWindow window(100, 60);
    auto* inner = AddColored<TPane>(window, {20, 10, 60, 40}, kRed);
    window.Show();
    EXPECT_FALSE(window.Root().QuickCanvas().PaintList().BaseClipRgn);

    SetPaintRoot(*inner, true);
    inner->Invalidate();
    window.PaintPending();
    // The root is asked to redraw itself and the area of the inner window, and then only the root
    // is told to update. All 40 × 30 red pixels have to survive that.
    window.Root().InvalidateSelf();
    InvalidateQuickControl(*inner);
    window.Root().Update();
    EXPECT_EQ(TSnapshot::OfScreen(window.Root()).InkBounds(kBack), inner->BoundsRect());
    EXPECT_EQ(TSnapshot::OfScreen(window.Root()).Count(kRed), 40 * 30);
}

TEST(Painting, AWindowThatPaintsItselfHasItsParentRedrawWhatItNewlyCoversOnlyWhenSeeThroughOrFramed) {
    // Each grows from 40 to 70 wide. It paints itself, and the root beneath leaves it out of its own picture, so the
    // screen is the same whether the root redraws the new area or not: what the root is asked to redraw is the thing
    // to watch, and the screen must show the window over its new bounds.
    const struct {
        const char* Name;
        bool Transparent;
        TQuickBorderStyle Frame;
        TRect Pending;
        /// Of a window that paints all of itself red.
        std::optional<int> Red;
    } kCases[] = {
        {"opaque: only what it covered before", false, bsNone, {20, 10, 60, 40}, 70 * 30},
        {"transparent: also what it covers now", true, bsNone, {20, 10, 90, 40}, std::nullopt},
        {"framed outside its client area: also what it covers now", false, bsSingle, {20, 10, 90, 40}, std::nullopt},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.Name);
        TTestWindow window(100, 60);
        auto* inner = window.Add<TPatchOf<TQuickBorderedControl>>({20, 10, 60, 40}, [&](auto& pane) {
            pane.SetColor(kRed);
            pane.SetTransparent(row.Transparent);
            pane.SetBorderStyle(row.Frame);
        });
        SetPaintRoot(*inner, true);
        window.Show();
        // Uses up what showing the window left pending, so that the rectangle read after the
        // resize comes from the resize alone.
        window.PaintPending();

        inner->SetWidth(70);
        // The old right edge is 20 + 40 = 60 and the new one 20 + 70 = 90; the rows differ in
        // which of the two the root is asked to redraw up to.
        EXPECT_EQ(window.PendingRect(), row.Pending);
        window.PaintPending();
        EXPECT_EQ(TSnapshot::OfScreen(window.Root()).InkBounds(kBack), inner->BoundsRect());
        if (row.Red) {
            EXPECT_EQ(TSnapshot::OfScreen(window.Root()).Count(kRed), *row.Red);
        }
    }
}

TEST(Painting, ControlsOnAnOrdinaryWindowPaintThemselves) {
    TTestWindow window(100, 60);
    auto* plain = AddColored<TWinControl>(window, {0, 0, 100, 60}, kBack);
    auto* patch = AddColored<TPatch>(window, {10, 10, 30, 30}, kRed, plain);
    // Takes the control out of the quick root and puts it straight on the form, so its children
    // can no longer rely on that root to paint them.
    plain->SetParent(&window.Form());
    auto* pane = AddColored<TPane>(window, {50, 10, 80, 30}, kGreen, plain);
    window.Show();
    EXPECT_EQ(TSnapshot::OfScreen(*plain).Count(kRed), 20 * 20);

    patch->Hide();
    pane->SetColor(kBlue);
    window.PaintPending();
    // The hidden patch must be gone and the recoloured pane be all that is left. The plain window
    // starts at (0, 0), so the pane's bounds can be compared as they are.
    EXPECT_EQ(TSnapshot::OfScreen(*plain).InkBounds(kBack), pane->BoundsRect());
    EXPECT_EQ(TSnapshot::OfScreen(*plain).Count(kBlue), 30 * 20);
}

TEST(Painting, AWindowWithoutAListPaintsItsChildrenInOrder) {
    TTestWindow window(60, 40);
    AddColored<TPatch>(window, {5, 5, 30, 30}, kRed);
    AddColored<TPatch>(window, {20, 10, 50, 35}, kGreen);
    const TSnapshot listed = window.Render();
    // Makes the root paint without its list. The patches overlap in {20, 10, 30, 30}, so a wrong
    // order would show red there instead of green.
    window.Root().SetControlState(csPaintCopy, true);
    EXPECT_EQ(window.Render().Difference(listed), TRect{});
}

TEST(Painting, AControlCanBeCopiedWithItsSurroundingsOrAlone) {
    TTestWindow window(100, 60);
    auto* pane = AddColored<TPane>(window, {20, 10, 80, 50}, kBlue);
    auto* patch = AddColored<TPatch>(window, {10, 10, 20, 20}, kRed, pane);
    // The margin of 4 brings the blue pane into the copy, which puts the 10 × 10 patch at {4, 4,
    // 14, 14}.
    EXPECT_EQ(TSnapshot::Of(*patch, 4).InkBounds(kBlue), (TRect{4, 4, 14, 14}));

    TDIB memory = TDIB::CreateSize(30, 30, 32, true);
    PaintControlToDIB(*patch, memory, 4, 4);
    // One pixel outside the patch, where the pane must show. The bitmap keeps red and blue the
    // other way round than `TColor`, and the mask drops the alpha byte.
    EXPECT_EQ(*memory.Pixel32(3, 3) & 0xFFFFFF, SwapRedBlue(kBlue));
    EXPECT_EQ(*memory.Pixel32(4, 4) & 0xFFFFFF, SwapRedBlue(kRed));

    const TSnapshot alone(30, 30);
    PaintControlImage(*patch, alone.DIB(), 7, 8);
    // Everything around the patch is still 0, so neither the pane nor the root was painted along
    // with it.
    EXPECT_EQ(alone.InkBounds(0), (TRect{7, 8, 17, 18}));
    // Painting into a foreign bitmap must leave no trace: its clip rectangle is whole again and
    // the control no longer holds on to it.
    EXPECT_EQ(alone.DIB().GetClipRect(), alone.Bounds());
    EXPECT_EQ(patch->CanvasDIB(), nullptr);
}

/// Is printed while it is being freed.
class TDyingPane : public TPane {
public:
    using TPane::TPane;

    HDC PrintOn = nullptr;

    void BeforeDestruction() override {
        // Asks for the print before the base class starts its own part of the destruction, while
        // the object is still a complete `TDyingPane`.
        Perform(WM_PRINTCLIENT, WPARAM(PrintOn));
        TPane::BeforeDestruction();
    }
};

TEST(Painting, AnEmbeddedWindowIsPrintedAsItIsSeen) {
    TTestWindow window(100, 60);
    auto* pane = AddColored<TPane>(window, {20, 10, 80, 50}, kBlue);
    pane->SetQuickOption(qoNoPaint, true);
    // A sibling of the pane that overlaps its top-left 20 × 20 pixels, so the print has to include
    // more than the pane and its child.
    AddColored<TPatch>(window, {15, 5, 40, 30}, kGreen);
    AddColored<TPatch>(window, {10, 10, 30, 30}, kRed, pane);

    for (const auto& [name, message, flags] :
         {std::tuple{"client", WM_PRINTCLIENT, 0}, {"window", WM_PRINT, PRF_CLIENT}}) {
        SCOPED_TRACE(name);
        const TSnapshot printed(pane->Width(), pane->Height());
        SendMessageW(pane->Handle(), message, WPARAM(printed.DIB().GetDC()), flags);
        // GDI may still hold drawing calls back in its batch; they have to be carried out before
        // the bitmap's pixels are read directly.
        GdiFlush();
        EXPECT_EQ(printed.Difference(TSnapshot::Of(*pane)), TRect{});
    }

    auto* dying = AddColored<TDyingPane>(window, {0, 0, 10, 10}, kRed);
    const TSnapshot printed(10, 10, kBlue);
    dying->PrintOn = printed.DIB().GetDC();
    Free(dying);
    GdiFlush();
    EXPECT_EQ(printed.Count(kBlue), 10 * 10) << "a window that is being freed draws nothing";
}

TEST(Painting, AThousandRepaintsLeakNoHandle) {
    TTestWindow window(100, 60);
    auto* pane = AddColored<TPane>(window, {10, 10, 90, 50}, kBlue);
    pane->SetQuickOption(qoClipByRects, true);
    auto* patch = AddColored<TPatch>(window, {10, 10, 30, 30}, kRed, pane);
    SetControlOpacity(*AddColored<TPane>(window, {50, 0, 70, 60}, kGreen), 128);
    window.Show();
    const auto repaint = [&](int times) {
        for (int time = 0; time < times; ++time) {
            // Alternates between 11 and 12, so every round really moves the patch and causes a
            // paint.
            patch->SetLeft(11 + time % 2);
            pane->InvalidateSelf();
            window.Root().Update();
        }
    };
    // Lets whatever is created once on first use come into being before handles are counted.
    repaint(2);
    const int before = CountGdiObjects();
    repaint(1000);
    // Shows that the count notices a single handle: exactly this region may be added after a
    // thousand rounds.
    const TRegionHandle oneMore = MakeRegion();
    EXPECT_EQ(CountGdiObjects(), before + 1);
    EXPECT_GE(patch->Paints.size(), 1000u);
}

TEST(Scrolling, ContentAndWhatAwaitsPaintingMoveTogether) {
    TTestWindow window(120, 80);
    auto* pane = AddColored<TPane>(window, {10, 10, 110, 70}, kBlue);
    auto* patch = AddColored<TPatch>(window, {40, 10, 60, 30}, kRed, pane);
    auto* inner = AddColored<TPane>(window, {40, 35, 70, 55}, kGreen, pane);
    window.Show();

    for (const TScrollAreaFlags flags : {saCarryUpdate, saRepaint}) {
        // Leaves a repaint pending when the scroll begins, which then has to follow the content to
        // its new place. The second round flips the same bits back to red.
        patch->SetColor(patch->Color() ^ 0x404040);
        ScrollControlArea(*pane, pane->ClientRect(), -15, 0, flags);
        // `ScrollControlArea` shifts only the picture; the children have to be moved by the same
        // distance or the screen and the layout part ways. Two rounds take them from 40 to 10.
        MoveChildControls(*pane, -15, 0);
        ExpectScreenUpToDate(window);
    }
    EXPECT_EQ(patch->Left(), 10);
    EXPECT_EQ(inner->Left(), 10);

    ScrollControlArea(*pane, pane->ClientRect(), 0, 4, {});
    // Scrolling down by 4 uncovers the pane's top four rows, which are rows 10 to 13 of the
    // window.
    EXPECT_EQ(window.PendingRect(), (TRect{10, 10, 110, 14}));
}

TEST(Scrolling, FixedAndAlignedChildrenStay) {
    TTestWindow window(100, 100);
    auto* moving = window.Add<TPatch>({20, 30, 40, 50});
    auto* fixed = window.Add<TPatch>({70, 70, 99, 99}, [](TPatch& patch) { patch.SetNoScroll(true); });
    // The patch with `SetNoScroll` does not count towards the extents, though it lies further out.
    EXPECT_EQ(window.Root().GetControlExtents(), moving->BoundsRect());
    auto* aligned = window.Add<TPatch>({0, 0, 10, 10}, [](TPatch& patch) { patch.SetAlign(alTop); });

    MoveChildControls(window.Root(), 3, 4);
    EXPECT_EQ(moving->BoundsRect().TopLeft(), (TPoint{23, 34}));
    EXPECT_EQ(fixed->BoundsRect().TopLeft(), (TPoint{70, 70}));
    EXPECT_EQ(aligned->BoundsRect().TopLeft(), (TPoint{0, 0}));
}

}  // namespace
