/*
 * Checks how the levels of a menu are sized, placed, painted, scrolled and faded. Tests open a
 * menu through the fixture, read a level's bounds or pixels inside the steps, and move the manual
 * clock on where something is animated. MenuOnSmallScreen adds a fake monitor, so placement at the
 * edges does not depend on the real screen. Several tests also save pictures, which are for
 * looking at and are not compared.
 */
#include "controls/scroller/num_bar.h"
#include "menu_fixture.h"

namespace {

class MenuWindow : public TMenuTest {
protected:
    /// One of each kind of item, and a submenu.
    void FillSampler() {
        Add({L"-Display", L"&Spectrum", L"&Monochrome", L"S&peed", L"-", L"Reset", L"&Undo", L"Paste", L"Drag & drop",
             L"Randomize"});
        Add({L"Slow", L"Medium", L"Fast"}, &Item(L"S&peed"));
        for (TMenuItem* speed : Item(L"S&peed").Items()) {
            speed->SetRadioItem(true);
            speed->SetAutoCheck(true);
        }
        Item(L"Medium").SetChecked(true);
        Item(L"&Spectrum").SetChecked(true);
        Item(L"&Monochrome").SetAutoCheck(true);
        Item(L"Reset").SetDefault(true);
        Item(L"&Undo").SetShortCut(ShortCut('Z', ssCtrl));
        Item(L"Paste").SetEnabled(false);
        Item(L"Drag & drop").Flags = qmfDraggable | qmfNormalCaption;
        Item(L"Randomize").SetImageIndex(int(0xFFFF0000 | 0xF0C2));
    }

    // Takes a new screenshot at each call, so it shows the present state. Screenshots are
    // addressed in the window's client coordinates, hence the conversion.
    TColor ColorAt(int level, TPoint screenPoint) const {
        return TScreenshot(Level(level).Handle()).At(Level(level).ScreenToClient(screenPoint));
    }
    // Right and bottom edges lie just outside a rectangle, so one pixel less is the row's last
    // corner, where no text covers the background.
    TColor BackOf(int level, const std::wstring& caption) const {
        return ColorAt(level, RectOf(caption).BottomRight() - TPoint{1, 1});
    }
};

class MenuOnSmallScreen : public MenuWindow {
protected:
    // 600 by 300 and away from the origin, so mixing up a size with an edge would show in the
    // results.
    static constexpr TRect kWorkArea{100, 100, 700, 400};

    TFakeMonitors Monitors{{{kWorkArea, kWorkArea}}};
};

TEST_F(MenuWindow, ShowsEachKindOfItemAndMovesItsHighlight) {
    FillSampler();
    const TQuickMenuProp& look = DefaultMenuLook();
    RunMenu({[&] {
                 // Reset is the default item and is therefore hot from the start.
                 EXPECT_EQ(BackOf(0, L"Reset"), look.HighlightColor);
                 EXPECT_EQ(BackOf(0, L"-Display"), look.HeaderColor);
                 EXPECT_EQ(ColorAt(0, At(L"-")), look.HeaderColor);
                 // The menu's top left corner is at kPoint, so this pixel belongs to the border.
                 EXPECT_EQ(ColorAt(0, kPoint), look.BorderColor);
                 // P is the accelerator of "S&peed" and opens its submenu. Paste, which merely
                 // begins with P, is disabled.
                 TapKey('P');
             },
             [&] {
                 EXPECT_EQ(BackOf(0, L"Reset"), look.BaseColor);
                 // The checked one of the radio items is hot when their level opens.
                 EXPECT_EQ(BackOf(1, L"Medium"), look.HighlightColor);
                 // Lets all motion finish, so that the saved picture shows the levels at rest.
                 Clock.Advance(2000);
                 SaveScreen(Level(0).BoundsRect().Union(Level(1).BoundsRect()), L"menu");
             }});
}

TEST_F(MenuWindow, TakesAButtonsColoursAndItsHandlersChanges) {
    FillSampler();
    Item(L"&Undo").SetImageIndex(int(0xF01E0000 | kNoMenuGlyph));
    // Runs for each level as it opens, early enough for the larger scale to count in the level's
    // layout.
    auto enlarge = [](TObject*, TQuickPopupMenuWindow& window) { window.Look.SetScale(1.75f); };
    Menu->OnOpenWindow = Bind(enlarge);
    const TScript script{[&] { TapKey('P'); },
                         [&] {
                             EXPECT_TRUE(PopupMenus().IsPopupWindow(Level(1)));
                             // The least width holds for the first level alone: the submenu stays
                             // narrower.
                             EXPECT_EQ(Level(0).Width(), 330);
                             EXPECT_LT(Level(1).Width(), 330);
                             // The button's light grey 0xC0C0C0 becomes a dark base colour, and
                             // the submenu takes it over.
                             EXPECT_EQ(BackOf(1, L"Slow"), 0x202020u);
                             EXPECT_GT(RectOf(L"Slow").Height(), DefaultMenuLook().RowHeight * 3 / 2);
                             SaveScreen(Level(0).BoundsRect().Union(Level(1).BoundsRect()), L"menu_dark");
                             // The script has to close the menu itself, because RunMenu, which
                             // would add that step, is not used here.
                             PopupMenus().CloseActivePopup();
                         }};
    PopupMenus().Popup(*Menu, {.ScreenPoint = {110, 110}, .MinWidth = 330, .Colors = TPopupColors{0xC0C0C0, 0x2060A0}});
    // The colours belonged to that one request, so the same menu opens in the default ones again.
    RunMenu({[&] { EXPECT_EQ(Level(0).Look.BaseColor, DefaultMenuLook().BaseColor); }});
}

TEST_F(MenuOnSmallScreen, StaysInsideTheWorkArea) {
    AddNumbered(3);
    const auto boundsAt = [&](TPoint point, TPopupAlign side, TPopupAlignment alignment) {
        Menu->PopupAlign = side;
        Menu->SetAlignment(alignment);
        TRect bounds;
        RunMenu({[&] { bounds = Level(0).BoundsRect(); }}, point);
        return bounds;
    };
    // Opening to the right of 690 would cross the edge at 700, so the menu is pushed back until
    // its right side is at 699.
    EXPECT_EQ(boundsAt({690, 390}, Popup_Right, paLeft).BottomRight(), (TPoint{699, 384}));
    // Above and to the left of the corner there is no room at all, so the menu is moved to one
    // pixel inside it.
    EXPECT_EQ(boundsAt({100, 100}, Popup_Top, paRight).TopLeft(), (TPoint{101, 101}));
    // From here on there is room enough, and the point alone decides the place.
    EXPECT_EQ(boundsAt(kPoint, Popup_Top, paRight).BottomRight(), (kPoint + TPoint{1, 0}));
    EXPECT_EQ(boundsAt(kPoint, Popup_Left, paLeft).Right, kPoint.X);
    EXPECT_EQ(boundsAt(kPoint, Popup_Bottom, paCenter).Center().X, kPoint.X);
}

TEST_F(MenuWindow, ASubmenuOpensBesideItsItemWithItsFirstItemLevelWithIt) {
    SetFancyAnimations(3);
    // The look does not follow by itself here: rebuilding it after the change brings the margins
    // this test is about.
    DefaultMenuLook().SetDefaultLook();
    Add({L"A", L"More"});
    Add({L"x", L"y"}, &Item(L"More"));
    RunMenu({[&] {
                 TapKey(VK_END);
                 TapKey(VK_RIGHT);
             },
             [&] {
                 const TQuickMenuProp& look = Level(0).Look;
                 // With a margin of 0 the sums below would hold even if the margin were forgotten.
                 ASSERT_GT(look.MarginTop, 0);
                 // The item ends short of its level's edge by the margin, which is added back so
                 // that the submenu starts beside the level's inner area.
                 EXPECT_EQ(Level(1).Left(), RectOf(L"More").Right + look.MarginRight);
                 EXPECT_EQ(RectOf(L"x").Top, RectOf(L"More").Top);
                 // The new level begins higher than the item by its own border and margin, and
                 // that brings x level with More.
                 EXPECT_EQ(Level(1).Top() + look.Border + look.MarginTop, RectOf(L"More").Top);
             }});
}

TEST_F(MenuOnSmallScreen, SubmenusTurnRoundAtTheEdgeAndKeepTheirDirection) {
    Add({L"One"});
    Add({L"Two"}, &Item(L"One"));
    Add({L"Three"}, &Item(L"Two"));
    // Default items open their submenus by themselves, so three levels are open without a key
    // being tapped.
    Item(L"One").SetDefault(true);
    Item(L"Two").SetDefault(true);
    RunMenu({[&] {
                // At 690 there is no room to the right, so level 1 opens to the left and overlaps
                // its item by one pixel. Level 2 goes on to the left instead of turning back over
                // level 0.
                EXPECT_EQ(Level(1).BoundsRect().Right, RectOf(L"One").Left + 1);
                EXPECT_EQ(Level(2).BoundsRect().Right, RectOf(L"Two").Left + 1);
            }},
            {690, 200});
}

TEST_F(MenuWindow, HidesTheGutterAndArrowColumnsUntilAnItemNeedsThem) {
    Add({L"A"});
    const auto width = [&] {
        int result = 0;
        RunMenu({[&] { result = Level(0).Width(); }});
        return result;
    };
    const int full = width();
    Menu->SetOptions(poHideGutter | poHideSubArrows);
    // The gutter shrinks from 16 to 3 and the arrow column from 16 to 8, which makes the level 13
    // + 8 = 21 narrower.
    EXPECT_EQ(width(), full - (16 - 3) - (16 - 8));
    // The check mark needs the gutter and the child added next needs the arrow, so both columns
    // return and the width is the full one.
    Item(L"A").SetChecked(true);
    Add({L"x"}, &Item(L"A"));
    EXPECT_EQ(width(), full);
}

TEST_F(MenuOnSmallScreen, AnOverlongLevelBreaksIntoColumnsAndScrolls) {
    AddNumbered(200);
    RunMenu({[&] {
                 EXPECT_TRUE(kWorkArea.Contains(Level(0).BoundsRect()));
                 EXPECT_TRUE(Level(0).ScrollBar().Visible());
                 // Item rectangles are not clipped to the window: the last column lies beyond the
                 // screen until the level is scrolled.
                 EXPECT_GT(RectOf(L"Item 199").Left, kWorkArea.Right);
                 MoveMouse(At(L"Item 0"));
                 // Where a level can scroll, the wheel scrolls it and leaves the hot item alone,
                 // as the next step checks.
                 TurnWheel(-1);
             },
             [&] {
                 // Scrolling is animated, so the position is read after the clock has moved on.
                 Clock.Advance(2000);
                 EXPECT_GE(Level(0).ScrollX(), 50);
                 EXPECT_EQ(Hot(), L"Item 0");
                 TapKey(VK_END);
             },
             [&] {
                 // Making the last item hot must also bring it into view.
                 EXPECT_TRUE(Level(0).InnerScreenRect().Contains(RectOf(L"Item 199")));
                 const TScreenshot scrolled(Level(0).Handle());
                 Level(0).Invalidate();
                 // A full repaint has to give the same picture as scrolling did. Strips left stale
                 // by the scrolling would show up as a difference.
                 EXPECT_TRUE(scrolled == TScreenshot(Level(0).Handle()));
                 SaveScreen(kWorkArea, L"menu_columns");
                 // The level stands at its far end, so a click on the middle of the bar scrolls it
                 // back, which brings Item 100 into reach.
                 ClickAt(CenterOf(Level(0).ScrollBar()));
             },
             [&] {
                 Clock.Advance(4000);
                 EXPECT_LT(Level(0).ScrollX(), Level(0).ScrollBar().MoveMax());
                 // Clicking the scroll bar must not take the activation from the host.
                 EXPECT_EQ(GetActiveWindow(), Host.Handle());
                 ClickAt(At(L"Item 100"));
             }});
    EXPECT_EQ(Log, L"Item 100;");
}

TEST_F(MenuWindow, ShowsOneColumnAtATimeOnRequest) {
    Add({L"a", L"b"});
    for (TMenuItem* item : Menu->Items()->Items()) item->SetBreak(mbBarBreak);
    Menu->SetOptions(poSingleColumn);
    Menu->ColumnWidth = 150;
    RunMenu({[&] {
                 // The first item asks for a break too, but there is nothing before it to break
                 // from: two items give two columns, not three.
                 EXPECT_EQ(Level(0).Layout().ColumnCount(), 2);
                 // One column of 150 and 8 around it, although the layout holds two columns.
                 EXPECT_EQ(Level(0).Width(), 158);
                 // Moves to b, whose column is out of sight and has to be scrolled in.
                 TapKey(VK_END);
             },
             [&] { EXPECT_TRUE(Level(0).InnerScreenRect().Contains(RectOf(L"b"))); }});
}

TEST_F(MenuWindow, GivesTheHotItemsHintAndHelp) {
    Add({L"&More", L"B"});
    Add({L"x"}, &Item(L"&More"));
    Item(L"x").SetHint(L"short|long");
    Item(L"&More").SetHelpContext(12);
    auto help = [&](int context) { Log += std::to_wstring(context); };
    Application().OnHelp = Bind(help);
    // Shared by the whole process, so it is switched off again below.
    SetSharedHighVisibility(true);
    RunMenu({[&] { ClickAt(At(L"&More")); },
             [&] {
                 Application().TrackHint();
                 // Without a hint of its own an item offers its caption, stripped of the
                 // ampersand.
                 EXPECT_EQ(Application().Hint(), L"More");
                 TapKey(VK_F1);
             },
             [&] { MoveMouse(At(L"x")); },
             [&] {
                 Application().TrackHint();
                 // Of "short|long" the application gets the part after the bar.
                 EXPECT_EQ(Application().Hint(), L"long");
                 TapKey(VK_F1);
             }});
    SetSharedHighVisibility(false);
    // `help` is a local, and the application outlives it.
    Application().OnHelp = {};
    // Twice 12: x has no help context, so F1 falls back on that of its parent.
    EXPECT_EQ(Log, L"1212");
}

TEST_F(MenuWindow, LetsAnItemMeasureAndDrawItself) {
    Add({L"own"});
    auto measure = [](TObject*, TCanvas&, int& width, int& height) { width = height = 44; };
    auto draw = [](TObject*, TCanvas& canvas, const TRect& rect, bool selected) {
        // Reaches the window through the canvas it draws on, because the event does not pass the
        // window along. Colours have red in the low byte, so selected is red and otherwise green.
        TQuickPopupMenuWindow::Of(canvas).PaintTarget().FillRectAlpha(rect, OpaquePixel(selected ? 0xFF : 0xFF00));
    };
    Item(L"own").OnMeasureItem = Bind(measure);
    Item(L"own").OnDrawItem = Bind(draw);
    RunMenu({[&] {
                 // Exactly 1936 green pixels: the item gets the size it asked for, and nothing is
                 // painted over it.
                 EXPECT_EQ(TSnapshot::Of(Level(0)).Count(0xFF00), 44 * 44);
                 TapKey(VK_DOWN);
             },
             [&] { EXPECT_EQ(ColorAt(0, At(L"own")), 0xFFu); }});
}

TEST_F(MenuWindow, LevelsBehindTheMouseFadeAndAllMotionComesToRest) {
    SetComposition(true);
    SetFancyAnimations(3);
    FillSampler();
    RunMenu({[&] { TapKey('P'); },
             [&] {
                 EXPECT_EQ(Level(1).GlassAlpha(), 251) << "a new level does not fade in";
                 // Puts the mouse on the submenu, which leaves level 0 behind it and starts its
                 // fade.
                 MoveMouse(At(L"Fast"));
             },
             [&] {
                 // A short step catches the fade halfway, strictly between its ends of 251 and
                 // 211.
                 Clock.Step(10);
                 EXPECT_LT(Level(0).GlassAlpha(), 251);
                 EXPECT_GT(Level(0).GlassAlpha(), 211);
                 Clock.Advance(3000);
                 EXPECT_EQ(Level(0).GlassAlpha(), 211);
                 EXPECT_EQ(Level(1).GlassAlpha(), 251);
                 for (const int level : {0, 1}) Level(level).Update();
                 // After pending painting is done, one more tick must not invalidate anything. A
                 // level that went on repainting at rest would waste time unnoticed.
                 Clock.Step();
                 for (const int level : {0, 1}) EXPECT_FALSE(GetUpdateRect(Level(level).Handle(), nullptr, FALSE));

                 SetMenuTransparency(false);
                 // Setting the same options again makes the open levels take up the changed
                 // transparency. The switch is global, so it is turned back on before the checks.
                 Menu->SetOptions(Menu->Options());
                 SetMenuTransparency(true);
                 for (const int level : {0, 1}) EXPECT_EQ(Level(level).GlassAlpha(), 255);
             }});
}

TEST_F(MenuWindow, WithoutACompositorTheLevelsTakeTheirOpacityAtOnce) {
    NewerWindows().DwmIsCompositionEnabled = nullptr;
    UpdatePopupTransparency();
    ASSERT_EQ(PopupTransparencyMode(), TPopupTransparency::Still);
    DefaultMenuLook().SetDefaultLook();
    FillSampler();
    RunMenu({[&] { TapKey('P'); }, [&] { MoveMouse(At(L"Fast")); },
             [&] {
                 // The clock has not been moved, so these values cannot come from an animation.
                 // They are the ones the animated fade ends at.
                 EXPECT_EQ(Level(0).GlassAlpha(), 211);
                 EXPECT_EQ(Level(1).GlassAlpha(), 251);
             }});
}

TEST_F(MenuOnSmallScreen, APanScrollsTheColumnsWithTheFinger) {
    AddNumbered(200);
    RunMenu({[&] {
        bool handled = false;
        Level(0).DoGesture({.GestureID = igiPan, .Location = {300, 50}, .Flags = gfBegin}, handled);
        // From 300 to 180 the finger moves 120 to the left, and the columns follow by just as
        // much. The 10 downwards have no effect.
        Level(0).DoGesture({.GestureID = igiPan, .Location = {180, 60}}, handled);
        // Gives any further motion time to run: the level has to stay at 120.
        Clock.Advance(2000);
        EXPECT_TRUE(handled);
        EXPECT_EQ(Level(0).ScrollX(), 120);
    }});
}

TEST_F(MenuWindow, AHeaderWidensItsColumnUnlessItMayBeShortened) {
    Add({L"-The beginning of a long header, and its end", L"An item"});
    std::vector<TScreenshot> shots;
    for (const TQuickMenuItemFlags flags : {TQuickMenuItemFlags{}, {qmfStartEllipsis}, {qmfEndEllipsis}}) {
        static_cast<TQuickMenuItem*>(Menu->Items()->Item(0))->Flags = flags;
        RunMenu({[&] {
            // Unflagged, the long header sets the width. With either flag it is cut short, and the
            // level stays at 150 or less.
            EXPECT_EQ(Level(0).Width() > 150, flags.IsEmpty());
            shots.emplace_back(Level(0).Handle());
        }});
    }
    // One picture lacks the header's beginning and the other its end, so they must differ. Index 0
    // is the uncut one.
    EXPECT_FALSE(shots.at(1) == shots.at(2));
}

}  // namespace
