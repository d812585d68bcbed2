/*
 * Tests a wheel that shows its value as text: the caption, typing digits while it is pressed,
 * stepping, and what it paints. AddDigitWheel sets up the same wheel for the fixture and for the
 * sheet of looks. Several painting tests work by difference: two snapshots are taken with one
 * thing changed, and the pixels that differ show where that thing was drawn. The light is animated
 * on a manual clock, which is run until idle where the final state is wanted.
 */
#include "controls/wheel/digit_wheel.h"

#include "base/color_math.h"
#include "base/win_tools.h"
#include "controls/wheel/wheel_fixture.h"
#include "support/pictures.h"

namespace {

constexpr TColor kFace = 0xB8B0A8;

TVectorDigiWheel& AddDigitWheel(TTestWindow& window) {
    return *window.Add<TVectorDigiWheel>({4, 4, 60, 28}, [](TVectorDigiWheel& wheel) {
        wheel.SetMin(-1);
        wheel.SetMax(255);
        wheel.SetValue(128);
        wheel.SetColor(kFace);
        wheel.QuickFont().SetColor(0x201810);
    });
}

class DigitWheel : public testing::Test {
protected:
    bool Type(wchar_t character) { return Digits.Perform(CM_DIALOGCHAR, character) == 1; }

    /// Where the image differs from that of a wheel without text.
    TRect ContentInk() {
        const TSnapshot with = TSnapshot::Of(Digits);
        auto nothing = [](TObject*, const TRectD&) {};
        // An empty paint handler takes the place of the text, which leaves the rest of the wheel
        // to compare with. Clearing it afterwards brings the text back, but also drops any handler
        // the test itself had set.
        Digits.OnPaint = Bind(nothing);
        const TSnapshot without = TSnapshot::Of(Digits);
        Digits.OnPaint = {};
        return with.Difference(without);
    }

    TManualAnimClock Clock;
    TTestWindow Window{64, 32};
    // Refers to a wheel inside Window, so Window must be declared before it.
    TVectorDigiWheel& Digits = AddDigitWheel(Window);
};

TEST_F(DigitWheel, TheCaptionFollowsTheValue) {
    EXPECT_EQ(Digits.Caption(), L"128");
    Digits.SetNullValue(128);
    EXPECT_EQ(Digits.Caption(), std::wstring(1, PlaceholderChar()));

    auto addUnit = [](TObject*, int, std::wstring& text) { text += L" %"; };
    Digits.OnGetText = Bind(addUnit);
    Digits.SetValue(7);
    EXPECT_EQ(Digits.Caption(), L"7 %");
}

TEST_F(DigitWheel, EachPressTypesANewNumber) {
    EXPECT_FALSE(Type(L'1'));
    Window.Press(Digits, {20, 12});
    // The digits build up 1, 12 and 129; the 0 would make 1290, which is cut to the maximum of
    // 255.
    for (const auto& [digit, value] : {std::pair{L'1', 1}, {L'2', 12}, {L'9', 129}, {L'0', 255}}) {
        EXPECT_TRUE(Type(digit));
        EXPECT_EQ(Digits.Value(), value);
    }
    EXPECT_FALSE(Type(L'x'));
    Window.Release();

    Digits.SetDefaultValue(40);
    // A new press forgets the number typed before, so the 9 is not appended to 255. Twelve more
    // nines no longer fit an int, and the default value takes their place.
    Window.Press(Digits, {20, 12});
    Type(L'9');
    EXPECT_EQ(Digits.Value(), 9);
    for (int digit = 0; digit < 12; ++digit) Type(L'9');
    EXPECT_EQ(Digits.Value(), 40) << "too long for an integer";
    Window.Release();

    Digits.SetOption(wwNoPress, true);
    Window.Press(Digits, {20, 12});
    EXPECT_FALSE(Type(L'1'));
}

TEST_F(DigitWheel, StepsByOneANotch) {
    // An amount of 8 makes one step, as 24 gives 3, and a smaller one such as 5 still moves by a
    // whole step.
    for (const auto& [amount, step] : {std::pair{5, 1}, {8, 1}, {24, 3}, {-24, -3}}) {
        Digits.SetValue(100);
        Digits.WheelStep(amount);
        EXPECT_EQ(Digits.Value(), 100 + step);
    }
    EXPECT_GT(Digits.IncZoneAt(0), 0);
}

TEST_F(DigitWheel, TheTextKeepsClearOfTheArrowsAndTheDotsStayRight) {
    const TRect right = ContentInk();
    EXPECT_NEAR(right.Right, Digits.Width() - Digits.ArrowGutter - 2, 2);
    // Top plus bottom comes to the height when the text is centred vertically.
    EXPECT_NEAR(right.Top + right.Bottom, Digits.Height(), 2);

    Digits.TextAlign = ttaLeft;
    EXPECT_NEAR(ContentInk().Left, Digits.ArrowGutter + 2, 2);
    Digits.ArrowStyle = VDWA_None;
    EXPECT_NEAR(ContentInk().Left, 4, 2);

    // The dots for the null value ignore the left alignment set above.
    Digits.SetValue(Digits.NullValue());
    const TRect dots = ContentInk();
    EXPECT_NEAR(dots.Right, Digits.Width() - 5, 2);
    EXPECT_LE(dots.Height(), 2);
}

TEST_F(DigitWheel, FilledArrowsGrowInAsTheWheelLightsUp) {
    auto nothing = [](TObject*, const TRectD&) {};
    // The text has to be off here: it moves when the arrows go, and the difference would then
    // contain it too.
    Digits.OnPaint = Bind(nothing);
    const auto arrowInk = [&] {
        Digits.ArrowStyle = VDWA_None;
        const TSnapshot without = TSnapshot::Of(Digits);
        Digits.ArrowStyle = VDWA_Default;
        return TSnapshot::Of(Digits).Difference(without);
    };
    EXPECT_TRUE(arrowInk().IsEmpty());

    Digits.SetFXActive(true);
    Clock.RunUntilIdle();
    const TRect lit = arrowInk();
    EXPECT_FALSE(lit.IsEmpty());
    EXPECT_GE(lit.Left, Digits.Width() - 1 - Digits.ArrowGutter);
}

TEST_F(DigitWheel, APressMovesTheFaceAwayFromTheTextColour) {
    Digits.Style = VDWS_Simple;
    // Under black text the pressed face gets lighter and under white text darker, so the contrast
    // grows in both cases.
    for (const auto& [text, change] : {std::pair<TColor, int>{0x000000, 20}, {0xFFFFFF, -16}}) {
        Digits.QuickFont().SetColor(text);
        const int atRest = ColorLuminance(TSnapshot::Of(Digits).At(6, 12));
        Digits.SetPressed(true);
        EXPECT_NEAR(ColorLuminance(TSnapshot::Of(Digits).At(6, 12)) - atRest, change, 2);
        Digits.SetPressed(false);
    }
}

TEST_F(DigitWheel, PaintingLeavesTheBitmapsModesAsItFoundThem) {
    constexpr TRect kClip{2, 2, 50, 20};
    Digits.ArrowStyle = VDWA_Hollow;
    // Painting the number and painting the dots must both put back the mode and clipping they were
    // given, not reset them to defaults.
    for (const int value : {128, Digits.NullValue()}) {
        Digits.SetValue(value);
        TSnapshot picture(Digits.Width(), Digits.Height());
        TDIB& dib = picture.DIB();
        dib.SetPixelMode(pmAdd);
        dib.SetClipRect(kClip);
        Digits.QuickCanvas().DIB = &dib;
        Digits.Paint();
        Digits.QuickCanvas().DIB = nullptr;
        EXPECT_EQ(dib.PixelMode(), pmAdd);
        EXPECT_EQ(dib.GetClipRect(), kClip);
    }
}

TEST_F(DigitWheel, EveryLookDiffersAndStaysInsideItsBounds) {
    using TWheel = TVectorDigiWheel&;
    const std::pair<std::string, void (*)(TWheel)> looks[] = {
        {"default", [](TWheel) {}},
        {"simple", [](TWheel it) { it.Style = VDWS_Simple; }},
        {"hollow", [](TWheel it) { it.ArrowStyle = VDWA_Hollow; }},
        {"no arrows", [](TWheel it) { it.ArrowStyle = VDWA_None; }},
        {"left", [](TWheel it) { it.TextAlign = ttaLeft; }},
        {"centre", [](TWheel it) { it.TextAlign = ttaCenter; }},
        {"round border", [](TWheel it) { it.BorderStyleEx = bsxSingle, SetAllCorners(it.Corners, BC_Rounded_Medium); }},
        {"transparent", [](TWheel it) { it.Style = VDWS_Transparent, it.QuickFont().SetColor(0xE0E0E0); }},
        {"no value", [](TWheel it) { it.SetValue(-1); }},
    };
    TContactSheet sheet(6, {128, 64});
    std::vector<TSnapshot> seen;
    for (const auto& [name, apply] : looks) {
        for (const int ppi : {96, 192}) {
            TTestWindow window(64, 32);
            TVectorDigiWheel& wheel = AddDigitWheel(window);
            apply(wheel);
            window.ScaleTo(ppi);
            for (const std::string state : {"", ", hovered", ", pressed"}) {
                wheel.SetFXActive(!state.empty());
                wheel.SetPressed(state == ", pressed");
                Clock.RunUntilIdle();
                TSnapshot picture = window.Render();
                // The union equals the bounds just when no ink lies outside them.
                EXPECT_EQ(picture.InkBounds(TTestWindow::kBackground).Union(wheel.BoundsRect()), wheel.BoundsRect());
                sheet.Add(name + state, picture.DIB());
                // At rest the simple frame is the default one: it differs only in not lighting up.
                if (ppi != 96 || (wheel.Style == VDWS_Simple && state.empty())) continue;
                // Compares with the pictures of all earlier looks and states. At 96 there are 27
                // of them, and 26 take part, as the resting simple one is left out.
                for (const TSnapshot& other : seen) EXPECT_FALSE(picture.Difference(other).IsEmpty()) << name;
                // Moving the picture away has to come last, since the checks, the sheet and the
                // comparisons still need it.
                seen.push_back(std::move(picture));
            }
        }
    }
    sheet.Save("digit_wheel");
}

}  // namespace
