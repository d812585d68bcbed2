/*
 * Checks where the layout puts controls: by alignment, anchors, custom order, automatic size and
 * scaling. `Root` starts at 400 by 300, and the expected rectangles are in the coordinates of each
 * control's parent. Most tests need no window, because the layout runs without one.
 */
#include "probes.h"

using Layout = TProbeTest;

TEST_F(Layout, AlignedControlsShareTheAreaInsidePaddingAndMargins) {
    Root->SetPadding({10, 10, 10, 10});
    const auto aligned = [&](TAlign align, const TRect& bounds) {
        auto* control = Add<TPane>("", bounds);
        control->SetAlign(align);
        return control;
    };
    // Added first but served last: the client gets what the other alignments leave over.
    auto* client = aligned(alClient, {});
    auto* top = aligned(alTop, {0, 0, 1, 20});
    auto* second = aligned(alTop, {0, 100, 1, 130});
    auto* bottom = aligned(alBottom, {0, 0, 1, 15});
    auto* left = aligned(alLeft, {0, 0, 40, 1});
    auto* right = aligned(alRight, {0, 0, 50, 1});
    second->SetMargins({1, 2, 3, 4});

    EXPECT_EQ(top->BoundsRect(), (TRect{10, 10, 390, 30}));
    // Its slot starts at 30, below `top`. The margins move it to 11,32 and end it at 387, and the
    // slot closes at 62 + 4 = 66, where the sides begin.
    EXPECT_EQ(second->BoundsRect(), (TRect{11, 32, 387, 62}));
    EXPECT_EQ(bottom->BoundsRect(), (TRect{10, 275, 390, 290}));
    EXPECT_EQ(left->BoundsRect(), (TRect{10, 66, 50, 275}));
    EXPECT_EQ(right->BoundsRect(), (TRect{340, 66, 390, 275}));
    EXPECT_EQ(client->BoundsRect(), (TRect{50, 66, 340, 275}));

    const THostWindow host;
    Root->SetParentWindow(host.Handle());
    {
        const TAlignLock lock(*Root);
        second->Hide();
        Root->SetWidth(500);
        EXPECT_EQ(client->BoundsRect(), (TRect{50, 66, 340, 275}));
    }
    // Both changes take effect when the lock ends: the hidden control gives back its 36 rows, and
    // the right edge is 500 - 10 - 50.
    EXPECT_EQ(client->BoundsRect(), (TRect{50, 30, 440, 275}));
    Root->SetBounds(0, 0, 5, 5);
    // Padding and neighbours need more than the 5 pixels there are, and the width stops at 0
    // instead of going negative.
    EXPECT_EQ(client->Width(), 0);
}

TEST_F(Layout, AnchorsKeepTheirDistancesEvenThroughACollapse) {
    const std::pair<TAnchors, TRect> cases[] = {
        {akLeft | akTop, {100, 100, 200, 150}},
        {akRight | akBottom, {500, 200, 600, 250}},
        {akLeft | akRight | akTop | akBottom, {100, 100, 600, 250}},
        {akTop, {250, 100, 350, 150}},
    };
    for (const auto& [anchors, expected] : cases) {
        Root->SetBounds(0, 0, 400, 300);
        auto* shape = Add<TShape>("", {100, 100, 200, 150});
        shape->SetAnchors(anchors);
        // Too small for the shape's distances, so they have to be remembered and can't be read
        // back from the squeezed bounds.
        Root->SetBounds(0, 0, 3, 3);
        Root->SetBounds(0, 0, 800, 400);
        EXPECT_EQ(shape->BoundsRect(), expected) << int(anchors.Bits());
    }
}

TEST_F(Layout, CustomAlignmentIsAskedInTheOwnersOrder) {
    auto byTag = [](TWinControl*, TControl* a, TControl* b) { return a->Tag() < b->Tag(); };
    // Puts the control at the left of the free area and then shortens that area, so the next one
    // follows it. Widths of 10 give 0, 10 and 20 in the order of the tags.
    auto inARow = [](TWinControl*, TControl*, TRect& bounds, TRect& area) {
        bounds = bounds.Moved(area.Left - bounds.Left, 0);
        area.Left = bounds.Right;
    };
    Root->OnAlignInsertBefore = Bind(byTag);
    Root->OnAlignPosition = Bind(inARow);
    for (const int tag : {2, 0, 1}) {
        auto* shape = Add<TShape>("", {99, 0, 109, 10});
        shape->SetTag(tag);
        shape->SetAlign(alCustom);
    }
    for (const TControl* shape : Root->Controls()) EXPECT_EQ(shape->Left(), shape->Tag() * 10);
}

TEST_F(Layout, AnAutoSizedControlWrapsItsVisibleChildrenWhereItsAlignmentLetsIt) {
    auto* pane = Add<TPane>("", {0, 0, 10, 10});
    pane->SetPadding({0, 0, 5, 6});
    pane->SetAutoSize(true);
    Add<TShape>("", {10, 10, 40, 30}, pane);
    auto* lower = Add<TShape>("", {0, 50, 20, 80}, pane);
    // The furthest child edges, 40 and 80, plus the padding of 5 and 6.
    EXPECT_EQ(pane->BoundsRect(), (TRect{0, 0, 45, 86}));
    lower->Hide();
    pane->SetAlign(alTop);
    // The top alignment now sets the width, so only the height follows the children: 30 + 6.
    EXPECT_EQ(pane->BoundsRect(), (TRect{0, 0, 400, 36}));
}

TEST_F(Layout, ScalingKeepsNeighboursTouchingAndMovesAnchoredControlsOnce) {
    auto* a = Add<TShape>("", {1, 1, 4, 4});
    auto* b = Add<TShape>("", {4, 1, 7, 4});
    auto* pane = Add<TPane>("", {300, 200, 400, 300});
    auto* corner = Add<TShape>("", {80, 80, 100, 100}, pane);
    pane->SetAnchors(akRight | akBottom);
    corner->SetAnchors(akRight | akBottom);
    corner->SetMargins({2, 2, 2, 2});
    corner->Font().SetHeight(-10);

    Root->ScaleBy(144, 96);
    EXPECT_EQ(Root->BoundsRect(), TRect::FromSize(20, 30, 600, 450));
    // Edges have to be scaled, not sizes: both meet at 4 * 1.5 = 6, while a rounded left of 2 plus
    // a rounded width of 5 would overlap.
    EXPECT_EQ(a->BoundsRect().Right, b->Left());
    // Just 1.5 times the old bounds; if the anchors also reacted to the parent's growth, the pane
    // would move a second time.
    EXPECT_EQ(pane->BoundsRect(), (TRect{450, 300, 600, 450}));
    EXPECT_EQ(corner->BoundsRect(), (TRect{120, 120, 150, 150}));
    EXPECT_EQ(corner->Margins(), (TMargins{3, 3, 3, 3}));
    EXPECT_EQ(corner->Font().Height(), -15);
}
