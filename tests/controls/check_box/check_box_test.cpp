/*
 * Checks check boxes, their lamps and the two-way or multi-row switch, partly through their
 * properties and partly by reading pixels from snapshots. The lamp is drawn both directly into a
 * bitmap, at several scales and levels, and through the control as the mouse takes it from rest to
 * checked. Some tests also save sheets of pictures to look at, next to the conditions they check.
 * Where a control fades, a manual clock either stops midway or runs until idle before the pixels
 * are read.
 */
#include "controls/check_box/check_box.h"

#include <gtest/gtest.h>

#include "controls/cells/switch_selector.h"
#include "controls/slider/vector_slider.h"
#include "support/anim_clock.h"
#include "support/controls/environment.h"
#include "support/controls/test_window.h"
#include "support/pictures.h"

namespace {

constexpr TColor kBackground = TTestWindow::kBackground;

// The low byte of a TColor is red, so 0x0000CE is a pure red.
int RedOf(TColor color) { return color & 0xFF; }

// More than one row makes a column of that many cells; otherwise the switch is one row of two.
// There are two captions in either case, so a switch of three rows has a last cell without one.
TSwitchSelector* AddSwitch(TTestWindow& window, const TRect& bounds, int rows, bool switchFirst = true) {
    return window.Add<TSwitchSelector>(bounds, [=](TSwitchSelector& it) {
        rows > 1 ? it.SetNumRows(rows) : it.SetNumCols(2);
        it.SetCaptionAlign(switchFirst);
        it.SetColor(0x22201C);
        it.SetBorderColor(0x808080);
        it.Captions().SetText(L"One\nTwo");
    });
}

}  // namespace

TEST(CheckBox, AClickFindsValueAndCaptionChanged) {
    TTestWindow window(120, 40);
    auto* box = window.Add<TVectorCheckBox>({10, 10, 110, 27});
    const auto name = [](TObject*, int value, std::wstring& text) { text = value ? L"On" : L"Off"; };
    std::vector<std::pair<int, std::wstring>> seen;
    const auto note = [&](TObject*) { seen.emplace_back(box->Value(), box->Caption()); };
    box->OnGetText = Bind(name);
    box->OnClick = Bind(note);

    window.Click(*box, {50, 8});
    window.Click(*box, {50, 8});
    // Setting the value in code raises no click: the list keeps its two entries, although the box
    // ends up checked.
    box->SetValue(1);
    EXPECT_EQ(seen, (decltype(seen){{1, L"On"}, {0, L"Off"}}));
    EXPECT_TRUE(box->Checked());
}

TEST(CheckBox, TheLampFollowsTheFontWithinTheHeightOrTakesItsOwnSize) {
    TTestWindow window(200, 200);
    const auto add = [&](int height, int checkSize) {
        return window.Add<TVectorCheckBox>({0, 0, 80, height}, [=](auto& it) { it.SetCheckSize(checkSize); });
    };
    // A check size of 0 leaves the choice to the control. The 8 pixel box limits the lamp to 8,
    // the usual one gives it the height of a text row, and in the 120 pixel box it comes to 30, a
    // quarter of the height. A size of its own, 11, ignores all this but still scales, to 22.
    TVectorCheckBox *low = add(8, 0), *usual = add(30, 0), *tall = add(120, 0), *fixed = add(30, 11);
    EXPECT_EQ(low->EffectiveCheckSize(), 8);
    EXPECT_EQ(usual->EffectiveCheckSize(), usual->QuickFont().GetRowHeight(1));
    EXPECT_EQ(tall->EffectiveCheckSize(), 30);
    window.ScaleTo(192);
    EXPECT_EQ(low->EffectiveCheckSize(), 16);
    EXPECT_EQ(fixed->EffectiveCheckSize(), 22);
}

TEST(CheckBox, TheLampFadesWithAnEffectAndSwitchesWithout) {
    TManualAnimClock clock;
    TTestWindow window(60, 40);
    auto* box = window.Add<TVectorCheckBox>({10, 10, 50, 30}, [](auto& it) { it.SetCheckSize(16); });
    window.Show();
    const auto red = [&] { return RedOf(TSnapshot::Of(*box).At(12, 8)); };
    const int off = red();
    box->SetChecked(true);
    const int on = red();
    EXPECT_LT(off, 0x60);
    EXPECT_GT(on, 0xE0);

    // Unchecked before the effect is set, so the box goes dark at once and the blend below starts
    // from a lamp that is fully off.
    box->SetChecked(false);
    box->SetFXType(FX_Blend);
    box->SetChecked(true);
    // Two steps must land inside the fade: a pixel equal to either end would mean that it jumped
    // or never began.
    clock.Step(2);
    EXPECT_TRUE(off < red() && red() < on);
    clock.RunUntilIdle();
    EXPECT_EQ(red(), on);
}

TEST(Led, EveryStyleLightsUpAndKeepsToItsSquare) {
    // Indexed by the style's number, so the names must keep the enum's order up to VCS_RoundLed3.
    constexpr const char* kNames[] = {"RoundLed",     "RoundLed2",        "Flat",   "FlatRound",
                                      "RectangleLed", "RectangleLedVert", "Glissa", "RoundLed3"};
    constexpr int kCell = 80;
    TContactSheet sheet(8, {kCell, kCell});
    for (const int scale : {1, 2, 4}) {
        for (const float level : {0.0f, 0.5f, 1.0f}) {
            for (int style = 0; style <= VCS_RoundLed3; ++style) {
                // An empty rectangle grown by 7 * scale on each side and moved to the middle of
                // the cell. At scale 4 it is 56 wide and spans 12 to 68 of the 80 pixels.
                const TRect square = TRect{0, 0, 0, 0}.Inflated(7 * scale).Moved(kCell / 2, kCell / 2);
                TSnapshot picture(kCell, kCell, kBackground);
                DrawLed(picture.DIB(), {.Style = TVectorCheckBoxCheckStyle(style)}, ToRectF(square), level, scale);
                sheet.Add(kNames[style], picture.DIB());

                SCOPED_TRACE(kNames[style]);
                // Glissa may paint further outside its square than the rest: at scale 2 up to 3 *
                // 2 + 1 = 7 pixels, where the others get one.
                const int reach = style == VCS_Glissa ? 3 * scale + 1 : 1;
                EXPECT_TRUE(square.Inflated(reach).Contains(picture.InkBounds(kBackground)));
                const bool lit = RedOf(picture.At(kCell / 2 - 2 * scale, kCell / 2 - 1)) > 0xA0;
                // A half-lit lamp may fall on either side of the threshold, so level 0.5 passes
                // here; level 0 must be dark and level 1 lit.
                EXPECT_TRUE(level == 0.5f || lit == (level == 1));

                // Nothing of the lamp lingers in the bitmap's modes or transform.
                AggRenderer& renderer = picture.DIB().GetVectorRenderer();
                renderer.NoLine();
                renderer.SetFillColor(0xFF102030);
                // Fills just the corner pixel. A transform left over from the lamp would shift or
                // stretch the rectangle, and a leftover blend would change the colour read back
                // below.
                renderer.DrawRectangle(0, 0, 1, 1);
                EXPECT_EQ(picture.DIB().PixelMode(), pmNormal);
                EXPECT_EQ(picture.At(0, 0), 0x102030u);
            }
        }
    }
    sheet.Save("leds");
}

TEST(SwitchSelector, IsOneRowOfTwoOrOneColumn) {
    const auto selector = CreateOwned<TSwitchSelector>();
    // Three columns are cut to two, so Max is 2 * 1 - 1 = 1. Asking for four rows then gives up
    // the second column, and Max becomes 3.
    selector->SetNumCols(3);
    EXPECT_EQ(std::tuple(selector->NumCols(), selector->NumRows(), selector->Max()), std::tuple(2, 1, 1));
    selector->SetNumRows(4);
    EXPECT_EQ(std::tuple(selector->NumCols(), selector->NumRows(), selector->Max()), std::tuple(1, 4, 3));
}

TEST(SwitchSelector, ShowsItsKnobAtTheChosenCellAndOnlyTheCaptionsItHas) {
    TTestWindow window(100, 80);
    TSwitchSelector* selector = AddSwitch(window, {10, 10, 90, 70}, 3);
    // Rows are 60 / 3 = 20 high, so y = 50 chooses row 2. The click lands on the caption side,
    // right of the switch itself.
    window.Click(*selector, {60, 50});
    const TSnapshot picture = TSnapshot::Of(*selector);
    EXPECT_EQ(picture.At(10, 10), 0x22201Cu);
    EXPECT_GT(RedOf(picture.At(10, 50)), 0x80);

    const auto captionInk = [&](int row) {
        TSnapshot caption(55, 18);
        // Copies the caption side of one row, from x = 25 to the right edge at 80. Starting 2
        // pixels down and taking 18 of the 20 keeps the row above out: row 1 gives y = 22 to 40.
        picture.DIB().CopyBoundsTo(caption.DIB(), 0, 0, 25, row * 20 + 2, 55, 18);
        return caption.InkBounds(kBackground);
    };
    EXPECT_FALSE(captionInk(1).IsEmpty());
    EXPECT_TRUE(captionInk(2).IsEmpty());
}

TEST(CheckBoxSheet, SwitchesAndCheckBoxes) {
    for (const int ppi : {96, 192}) {
        TTestWindow window(380, 110);
        AddSwitch(window, {10, 10, 70, 43}, 2);
        AddSwitch(window, {80, 10, 140, 58}, 3, false)->SetValue(1);
        AddSwitch(window, {160, 10, 192, 26}, 1)->Captions().Clear();
        AddSwitch(window, {210, 10, 330, 30}, 1)->SetValue(1);
        for (int index = 0; index < 4; ++index) {
            window.Add<TVectorCheckBox>(TRect::FromSize(10 + index * 90, 80, 85, 17), [=](TVectorCheckBox& it) {
                it.SetCaption(index < 2 ? L"Socket" : L"Ring");
                it.SetCheckStyle(VCS_RoundLed3);
                it.SetCheckOnColor(0x0000CE);
                it.SetCheckGlossColor(0x6464FF);
                if (index >= 2) it.SetExtraColor(0xC0C0C0);
                // Each pair of equal captions shows the lamp off first, then on.
                it.SetChecked(index % 2);
            });
        }
        window.ScaleTo(ppi);
        const TSnapshot picture = window.Render();
        // The controls start 10 pixels from the window's edge, and the bounds are shrunk by 9, so
        // at 96 ppi a control may paint one pixel beyond its left or top edge.
        EXPECT_TRUE(picture.Bounds().Inflated(-9).Contains(picture.InkBounds(kBackground)));
        picture.Save(L"switches_" + std::to_wstring(ppi));
    }
}

TEST(CheckBoxSheet, EveryLampAtRestHoveredPressedAndOn) {
    constexpr const char* kNames[] = {"RoundLed",     "RoundLed2",        "Flat",   "FlatRound",
                                      "RectangleLed", "RectangleLedVert", "Glissa", "RoundLed3"};
    TManualAnimClock clock;
    for (const int ppi : {96, 192}) {
        TTestWindow window(120, 8 * 24 + 10);
        std::vector<TVectorCheckBox*> boxes;
        for (int style = 0; style <= VCS_RoundLed3; ++style) {
            boxes.push_back(window.Add<TVectorCheckBox>(TRect::FromSize(10, 10 + 24 * style, 100, 19), [=](auto& it) {
                it.SetCaption(ToWide(kNames[style]));
                it.SetCheckStyle(TVectorCheckBoxCheckStyle(style));
            }));
        }
        // Must come before the sheet is made, because the sheet takes its cell size from the
        // scaled box.
        window.ScaleTo(ppi);
        window.Show();

        // Four columns for four states, so each style fills one row.
        TContactSheet sheet(4, {boxes[0]->Width(), boxes[0]->Height()});
        for (TVectorCheckBox* box : boxes) {
            SCOPED_TRACE(box->Caption());
            const TPoint middle{box->Width() / 2, box->Height() / 2};
            const auto add = [&](const char* state) {
                // Lets running fades finish first; otherwise the picture would catch a state
                // halfway and the comparisons below would depend on timing.
                clock.RunUntilIdle();
                TSnapshot picture = TSnapshot::Of(*box);
                sheet.Add(state, picture.DIB());
                return picture;
            };
            const TSnapshot off = add("at rest");
            window.MoveTo(*box, middle);
            add("hovered");
            window.Press(*box, middle);
            const TSnapshot pressed = add("pressed");
            window.Release();
            // Moves the mouse above the box's top edge, so that the last picture shows the checked
            // state without the hover.
            window.MoveTo(*box, {middle.X, -middle.Y});
            const TSnapshot on = add("on");
            EXPECT_TRUE(box->Checked());
            EXPECT_FALSE(pressed.Difference(off).IsEmpty());
            EXPECT_FALSE(on.Difference(off).IsEmpty());
        }
        sheet.Save("check_boxes_" + std::to_string(ppi));
    }
}

// The chorus editor dims the controls that its mode leaves idle, and only a change repaints.
TEST(LooksActive, DimsWheelsAndButtonsWithoutDisablingThem) {
    TTestWindow window(120, 140);
    // Both controls start out with their dimmed look, so the first SetLooksActive(true) below is a
    // real change.
    auto* slider = window.Add<TVectorSlider>({10, 10, 40, 130}, [](auto& it) { it.SetOptions(wwShowDisabled); });
    auto* box = window.Add<TVectorCheckBox>({50, 10, 110, 27}, [](auto& it) { it.SetOption(tbShowDisabled, true); });
    window.Show();
    const auto repaints = [&](auto& control, bool active) {
        // Clears whatever is still waiting to be painted, so any area pending afterwards comes
        // from SetLooksActive alone.
        window.PaintPending();
        control.SetLooksActive(active);
        return !window.PendingRect().IsEmpty();
    };
    // Each value is set twice in a row: the first call must repaint, while the second finds
    // nothing to change and must not.
    for (const auto& [active, changes] : {std::pair{true, true}, {true, false}, {false, true}, {false, false}}) {
        EXPECT_EQ(repaints(*slider, active), changes) << active;
        EXPECT_EQ(repaints(*box, active), changes) << active;
        EXPECT_EQ(slider->Options().Has(wwShowDisabled), !active);
        EXPECT_EQ(box->Options().Has(tbShowDisabled), !active);
        // The dimming is a matter of looks only: both controls stay enabled even while the option
        // is set.
        EXPECT_TRUE(slider->Enabled() && box->Enabled());
    }
}
