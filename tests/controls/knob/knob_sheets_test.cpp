// Every style at two scales: at rest, hovered and pressed. The sheets go to out/knob_*.png.
#include <fmt/format.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "controls/wheel/random_look.h"
#include "knob_fixture.h"
#include "support/pictures.h"

namespace {

// Pick turns the index of a name into a style. Where it casts that index straight to an
// enumerator, the names must stand in the order of the enumeration, or pictures get the wrong
// labels. Options are no part of the style and are set on the finished knob.
struct TFamily {
    std::string Name;
    std::vector<std::string> Members;
    std::function<void(TKnobStyle&, int member)> Pick;
    TVectorWheelOptions Options = vwFillRuler;
};

// Shared by two families. "bare_caps" takes the tail that starts at index VWC_Chrome, so a name's
// place here has to equal its enumerator.
const std::vector<std::string> kCaps = {"None",        "Nothing",       "SoftBump",    "SoftBump2",   "GearBumpIn",
                                        "GearBumpOut", "GearHole",      "GearChrome",  "SofterBump",  "Bevelled",
                                        "GearGlow",    "GearGlass",     "GearOutline", "Chrome",      "Chrome2",
                                        "Chrome3",     "Chrome4",       "Chrome5",     "Chrome6",     "ColorRing",
                                        "LEDRing",     "BevelledDorna", "Flat",        "SoftBumpDbl", "Retro"};

// Changes three fields and keeps the rest. It has to be called after the style is assigned as a
// whole, because that assignment sets the fields it does not name back to their defaults.
void GiveGear(TKnobStyle& style) {
    style.RailStyle = VWR_None;
    style.GearStyle = VWG_Smooth;
    style.GearSize = 1;
}

const TFamily kFamilies[] = {
    {"pauses",
     {"InRuler", "None", "Dot", "Arc", "Arrow", "Ruler"},
     [](TKnobStyle& style, int member) {
         style = {.PauseStepStyle = TVectorWheelPauseStepStyle(member), .RailStyle = VWR_RulerOut, .GearSize = 0.75f};
     },
     {}},
    {"rails",
     {"None", "RulerIn", "RulerOut", "InterFillIn", "InterFill", "SolidRulerIn", "SolidRulerOut", "Gauge", "FlatGauge",
      "Line", "RulerInDorna", "LineStartEnd"},
     [](TKnobStyle& style, int member) { style = {.RailStyle = TVectorWheelRailStyle(member), .GearSize = 0.65f}; }},
    {"gears",
     {"None", "Smooth", "Cog", "Dented"},
     [](TKnobStyle& style, int member) {
         style = {.RailStyle = VWR_None,
                  .GearStyle = TVectorWheelGearStyle(member),
                  .CapSize = 0.8f,
                  .DentSize = 0.18f,
                  .PointerDentSize = 0.5f};
     }},
    {"textures",
     {"Glossy", "AltGlossy", "BrightGlossy", "HardGlossy", "SmoothGlossy", "MidGlossy", "LinearGlossy", "UnderColor",
      "Glass", "Glow", "Plain", "BevelledGlossy"},
     [](TKnobStyle& style, int member) {
         style = {.GearTexture = TVectorWheelGearTexture(member), .CapStyle = VWC_Nothing, .CapShadowSize = -1};
         GiveGear(style);
     }},
    {"caps", kCaps,
     [](TKnobStyle& style, int member) {
         style = {.CapStyle = TVectorWheelCapStyle(member), .PointerStyle = VWP_ShortLine};
         GiveGear(style);
     },
     vwPointerOnCap},
    {"bare_caps",
     {kCaps.begin() + VWC_Chrome, kCaps.end()},
     [](TKnobStyle& style, int member) { style = {.CapStyle = TVectorWheelCapStyle(VWC_Chrome + member)}; }},
    {"pointers",
     {"None", "Dot", "GlowDot", "ShortLine", "LongLine", "LongestLine", "BevelledLine", "Hole", "LongLineDorna"},
     [](TKnobStyle& style, int member) {
         style = {.RailStyle = VWR_None, .PointerStyle = TVectorWheelPointerStyle(member), .GearSize = 1};
     }},
    {"gear_pointers",
     {"None", "Dot", "GlowDot", "ShortLine", "LongLine", "Hole", "LongLineDorna"},
     [](TKnobStyle& style, int member) {
         // Leaves out LongestLine and BevelledLine, which show nothing on a gear without
         // vwPointerOnCap and would look the same as None. They are two neighbours in the
         // enumeration, so member 5 becomes 7, the Hole, and member 6 becomes 8.
         const int skipped = member > VWP_LongLine ? VWP_Hole - VWP_LongestLine : 0;
         style = {.PointerStyle = TVectorWheelPointerStyle(member + skipped), .CapSize = 0.55f};
         GiveGear(style);
     }},
    {"editors",
     {"Lobed", "Cogged"},
     [](TKnobStyle& style, int member) { style = member == 0 ? kLobedStyle : kCoggedStyle; },
     vwPointerOnCap | vwFillRuler},
};

std::string PixelsOf(const TSnapshot& picture) {
    const TDIB& dib = picture.DIB();
    // The origin may have moved: with a margin of 10 the first pixel is at (-10, -10), and (0, 0)
    // would start the read inside the picture.
    const TPoint corner = dib.PixelBounds().TopLeft();
    return {reinterpret_cast<const char*>(dib.GetPixelPtr(corner.X, corner.Y)), size_t(dib.GetImageSize())};
}

/// Draws over the whole picture with whatever state the knob has left in the bitmap and its renderer.
void ExpectPlainModes(TDIB& dib) {
    EXPECT_EQ(dib.PixelMode(), pmNormal);
    EXPECT_EQ(dib.GetClipRect(), dib.PixelBounds());
    TSnapshot probed(dib.Width(), dib.Height()), fresh(dib.Width(), dib.Height());
    // Without the same origin the line below would land in another place on the fresh bitmap.
    fresh.DIB().OffsetOrigin(dib.Origin().X, dib.Origin().Y);
    for (TDIB* target : {&dib, &fresh.DIB()}) {
        // The opaque fill wipes out what the knob painted. A difference that remains can only come
        // from state that was left behind and is not set here, such as a transformation or a clip
        // in the renderer.
        target->FillRectAlpha(target->PixelBounds(), 0xFF204060);
        AggRenderer& renderer = target->GetVectorRenderer();
        renderer.SetLineColor(0x80FFFFFF);
        renderer.SetLineWidth(9);
        renderer.DrawLine(3, 5, 40, 50);
    }
    dib.CopyTo(probed.DIB(), 0, 0, dib.PixelBounds());
    // Compared inside EXPECT_TRUE so that a failure does not print the bytes of two whole
    // pictures.
    EXPECT_TRUE(PixelsOf(probed) == PixelsOf(fresh));
}

/// Everything drawn lies in the outside rectangle, and nothing is left switched on.
void ExpectTidy(const TVectorWheel& knob, TSnapshot picture) {
    // The picture is a copy of the caller's or moved from it, because the checks below paint over
    // it.
    TDIB& dib = picture.DIB();
    TSnapshot around(dib.Width(), dib.Height());
    // Paints out the permitted area; what still differs from the background was drawn outside it.
    dib.FillRectAlpha(knob.GetRect_Outside(), SwapRedBlue(TKnobRig::kBackground));
    dib.CopyTo(around.DIB(), 0, 0, dib.PixelBounds());
    // The copy counts from its own corner. Taking off the origin gives knob coordinates for the
    // message: with a margin of 10, ink in column 5 is reported at -5.
    const TRect ink = around.InkBounds(TKnobRig::kBackground).Moved(-dib.Origin());
    EXPECT_TRUE(ink.IsEmpty()) << fmt::format("{}, {} to {}, {}", ink.Left, ink.Top, ink.Right, ink.Bottom);
    // Comes last, as it draws over the whole bitmap.
    ExpectPlainModes(dib);
}

class KnobSheets : public testing::TestWithParam<int> {};

TEST_P(KnobSheets, EveryStyleLooksLikeNoOtherAndStaysInItsRectangle) {
    // At 96 ppi the margin is 10 and the cell 80; at 192 they are 20 and 160.
    const int ppi = GetParam(), margin = 10 * ppi / 96, cell = 60 * ppi / 96 + 2 * margin;
    for (const TFamily& family : kFamilies) {
        TContactSheet sheet(ppi == 96 ? 12 : 9, {cell, cell});
        std::set<std::string> seen;
        for (int member = 0; const std::string& name : family.Members) {
            SCOPED_TRACE(family.Name + " " + name);
            TKnobStyle style;
            family.Pick(style, member++);
            // A new rig for each member, so that light, press and value from the previous one
            // cannot reach its pictures.
            TKnobRig rig(style, {60, 60}, ppi);
            TVectorWheel& knob = rig.Knob;
            knob.SetVectorOptions(family.Options);
            knob.SetRailRingColor(knob.RailColor());
            knob.SetRulerSteps(4, 4);
            // The styles of pause marks can only be told apart if there are pauses to mark.
            if (family.Name == "pauses") knob.SetPauses({25, 50, 75});

            std::string pixels;
            // Adds the picture to the sheet and to `pixels` before ExpectTidy takes it over and
            // paints on it.
            const auto show = [&](const std::string& label, int value) {
                knob.SetValue(value);
                TSnapshot picture = rig.Picture(margin);
                sheet.Add(label, picture.DIB());
                pixels += PixelsOf(picture);
                ExpectTidy(knob, std::move(picture));
            };
            show(name, 25);
            rig.Light(true);
            show("  hovered", 60);
            // The knob stays lit, so the third picture shows it hovered and pressed together.
            knob.SetPressed(true);
            show("  pressed", 100);
            // The key joins the pictures of three states, so two styles may look alike at rest and
            // still pass if they differ when lit or pressed.
            EXPECT_TRUE(seen.insert(pixels).second);
        }
        sheet.Save(fmt::format("knob_{}_{}", family.Name, ppi));
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, KnobSheets, testing::Values(96, 192));

TEST(KnobRandomLooks, AreValidAndStayInTheirRectangleAtAnySize) {
    // A fixed seed repeats the same looks in each run. They depend on the draws of earlier rounds,
    // so a failing round can only be reached by running those before it.
    LookRandom() = TRandom(9);
    TContactSheet sheet(12, {100, 100});
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        // Rounds 0 to 71 fill six rows of the sheet at 60 pixels; after that the size grows from 1
        // in round 72 to 78 in round 149.
        const int size = round < 72 ? 60 : round - 71;
        TKnobRig rig({}, {size, size});
        rig.Knob.RandomizeStyle();
        // Spreads the values over 0 to 100, since 37 and 101 have no common divisor: round 2 gives
        // 74 and round 3 gives 10.
        rig.Knob.SetValue(round * 37 % 101);
        rig.Light(round % 2 == 1);

        const TKnobStyle& style = rig.Knob.Style();
        // A random look must have a rail and at least a soft bump as its cap, and the Dorna rail
        // may only come with the Dorna cap.
        EXPECT_NE(style.RailStyle, VWR_None);
        EXPECT_GE(style.CapStyle, VWC_SoftBump);
        EXPECT_TRUE(style.RailStyle != VWR_RulerInDorna || style.CapStyle == VWC_BevelledDorna);
        TSnapshot picture = rig.Picture();
        if (round < 72) sheet.Add(std::to_string(round), picture.DIB());
        // On a knob of a few pixels, lines are wider than the room that they have.
        if (size >= 20) ExpectTidy(rig.Knob, std::move(picture));
    }
    sheet.Save("knob_random");
}

}  // namespace
