// Every style, drawn into out/slider_*.png: at rest, lighting up under the mouse, and pressed.
#include <functional>
#include <set>

#include "slider_fixture.h"
#include "support/pictures.h"

namespace {

using TDescribe = std::function<void(TVectorSlider&)>;

struct TSample {
    std::string Name;
    TDescribe Describe;
};

// A name's place in these lists is its style number: EachStyle casts the index to the enumeration,
// so Gauge at index 2 stands for style 2. Moving a name without the same change in the enumeration
// puts wrong labels on the sheet.
const std::vector<std::string> kRails{"None", "Line", "Gauge", "AltGauge", "Carved", "DarkCenter", "DarkCenterAlt"};
const std::vector<std::string> kRulers{"None", "Transparent", "RulerIn", "RulerOut", "InterFillIn", "InterFill"};
const std::vector<std::string> kPauses{"InRuler", "None", "Dot", "Bar", "Ruler", "HorseShoe"};
const std::vector<std::string> kHandles{"None",     "Classic", "ClassicAlt", "Chromed",  "Mixer",  "Flat",
                                        "SoftBump", "Chrome",  "Chrome2",    "SimpleEq", "PointUp"};
const std::vector<std::string> kPointers{"None",     "Carved",    "FullCarved", "Carved2",  "Band",
                                         "FullBand", "Opening",   "Opening2",   "SideDots", "Grid",
                                         "Holes",    "ColorLine", "ColorDots"};

// Counts a style number along with the names. The style's setter runs first and common after it,
// so a setting that both touch ends up as common has it.
template <class TStyle>
std::vector<TSample> EachStyle(const std::vector<std::string>& names, void (TVectorSlider::*set)(TStyle),
                               TDescribe common) {
    std::vector<TSample> samples;
    for (int style = 0; const std::string& name : names) {
        // Captured by value, because Draw calls the samples after this loop and its counter are
        // gone.
        samples.push_back({name, [=](TVectorSlider& slider) {
                               (slider.*set)(TStyle(style));
                               common(slider);
                           }});
        ++style;
    }
    return samples;
}

void SmallHandle(TVectorSlider& slider) {
    slider.SetHandleStyle(VSH_SoftBumpKnob);
    slider.SetHandleSize(15);
}

/// Shows by a probe that nothing of the paint lingers in the bitmap's modes or transform.
bool DrawsPlainly(TDIB& dib) {
    // Colours given to the renderer and stored pixels have red and blue swapped, so 0xFF102030
    // must be read back as 0xFF302010. A leftover transform could move the one-pixel rectangle
    // away, and a leftover mode could mix its colour with the background.
    dib.GetVectorRenderer().SetFillColor(0xFF102030);
    dib.GetVectorRenderer().DrawRectangle(0, 0, 1, 1);
    return dib.PixelMode() == pmNormal && *dib.Pixel32(0, 0) == 0xFF302010;
}

// Runs with a pair of resolution and orientation. Draw builds the sliders and the sheet,
// DrawStates leads one slider through its three states, and DrawChecked paints and checks it in
// the present one.
class SliderSheet : public testing::TestWithParam<std::tuple<int, TTrackBarOrientation>> {
protected:
    static constexpr int kBreadth = 36;

    /// Answers how many of the samples look unlike all those before them.
    int Draw(const std::string& topic, int length, const std::vector<TSample>& samples) {
        const TSize size = Vertical ? TSize{kBreadth, length} : TSize{length, kBreadth};
        TTestWindow window(200, 200);
        std::vector<TVectorSlider*> sliders;
        for (const TSample& sample : samples) {
            sliders.push_back(window.Add<TVectorSlider>({0, 0, size.Width, size.Height}, [&](TVectorSlider& slider) {
                // Comes first so that a sample can override it, as the faders do with the handle's
                // size aspect.
                DescribeCommon(slider);
                sample.Describe(slider);
            }));
        }
        // Waits until the sliders are set up, so that their sizes are given in design pixels while
        // Width() and Height() below are already scaled.
        window.ScaleTo(PPI);

        const TSize cell{sliders[0]->Width() + 2 * Margin, sliders[0]->Height() + 2 * Margin};
        TContactSheet sheet(7, Vertical ? TSize{3 * cell.Width, cell.Height} : TSize{cell.Width, 3 * cell.Height});
        std::set<std::vector<TPixelColor>> looks;
        for (size_t index = 0; index < samples.size(); ++index) {
            SCOPED_TRACE(topic + " " + samples[index].Name);
            TDIB& picture = sheet.AddCell(samples[index].Name);
            DrawStates(*sliders[index], picture, Vertical ? TPoint{cell.Width, 0} : TPoint{0, cell.Height});
            // The range runs from the first pixel to the row after the last, so the whole picture
            // with its three states is the key. Equal pictures fall together in the set: 13
            // samples of which 7 repeat an earlier look give 6.
            looks.emplace(picture.Pixel32(0, 0), picture.Pixel32(0, picture.Height()));
        }
        // Orientation and resolution are part of the name, as in slider_rails_v_96, so the four
        // runs do not overwrite one another's sheets.
        sheet.Save("slider_" + topic + (Vertical ? "_v_" : "_h_") + std::to_string(PPI));
        return int(looks.size());
    }

    const int PPI = std::get<0>(GetParam());
    const bool Vertical = std::get<1>(GetParam()) == trVertical;

private:
    void DescribeCommon(TVectorSlider& slider) const {
        DescribeSlider(slider, std::get<1>(GetParam()));
        slider.SetRailColor(0xB0A89C);
        slider.SetVectorOptions(slider.VectorOptions() | vwReflection);
        slider.SetHandlePinch(0.1f);
        slider.SetHandleCornerSize(0.1f);
        slider.SetHandleBorder(0.05f);
        slider.SetHandleSizeAspect(0.8f);
        slider.SetRailSize(4);
        slider.SetRailPressedSize(6);
        slider.SetValue(50);
    }

    // The order matters, since the slider is not put back between pictures. The clock stops after
    // 30 for the second one, while the light is still changing, and runs out before the third.
    void DrawStates(TVectorSlider& slider, TDIB& cell, TPoint step) {
        DrawChecked(slider, cell, {});
        slider.Perform(CM_MOUSEENTER);
        FClock.Advance(30);
        DrawChecked(slider, cell, step);
        slider.SetPressed(true);
        FClock.RunUntilIdle();
        DrawChecked(slider, cell, step + step);
    }

    void DrawChecked(TVectorSlider& slider, TDIB& cell, TPoint at) const {
        const TSnapshot picture = PaintUnclipped(slider, Margin);
        picture.DIB().CopyTo(cell, at.X, at.Y, picture.Bounds());
        // The picture has a margin around the slider, so the ink is first moved back into the
        // slider's own coordinates. Joining it with the outside rectangle must not make that
        // rectangle larger, which holds when no ink lies beyond it.
        const TRect ink = picture.InkBounds(TTestWindow::kBackground).Moved(-Margin, -Margin);
        EXPECT_EQ(ink.Union(slider.GetRect_Outside()), slider.GetRect_Outside());

        TSnapshot probe(1, 1, 0x808080);
        // The canvas is given a pointer to a local bitmap, so the pointer must be cleared before
        // the probe goes out of scope.
        slider.QuickCanvas().DIB = &probe.DIB();
        slider.Paint();
        slider.QuickCanvas().DIB = nullptr;
        EXPECT_TRUE(DrawsPlainly(probe.DIB()));
    }

    // Needs PPI to be declared earlier in the class, since members are initialised in that order.
    const int Margin = 5 * PPI / kDesignPPI;
    TManualAnimClock FClock;
};

TEST_P(SliderSheet, Rails) {
    EXPECT_EQ(Draw("rails", 95, EachStyle(kRails, &TVectorSlider::SetRailStyle, SmallHandle)), 7);
}

TEST_P(SliderSheet, Rulers) {
    const auto common = [](TVectorSlider& slider) {
        SmallHandle(slider);
        slider.SetRulerSteps(2, 4);
        slider.SetVectorOptions(slider.VectorOptions() | vwFillRuler);
    };
    EXPECT_EQ(Draw("rulers", 95, EachStyle(kRulers, &TVectorSlider::SetRulerStyle, common)), 6);
}

TEST_P(SliderSheet, PauseMarks) {
    const auto common = [](TVectorSlider& slider) {
        SmallHandle(slider);
        slider.SetOptions(wwRulerPauses);
    };
    EXPECT_EQ(Draw("pauses", 95, EachStyle(kPauses, &TVectorSlider::SetPauseStepStyle, common)), 6);
}

TEST_P(SliderSheet, Handles) {
    const auto common = [](TVectorSlider& slider) {
        slider.SetHandleSize(29);
        slider.SetRulerSteps(2, 2);
    };
    EXPECT_EQ(Draw("handles", 77, EachStyle(kHandles, &TVectorSlider::SetHandleStyle, common)), 11);
}

TEST_P(SliderSheet, Pointers) {
    // A count below 13 means that several pointers look the same on that handle: a horizontal
    // mixer has 3 looks for 13 pointers.
    const struct {
        TVectorSliderHandleStyle Handle;
        /// How many different looks its pointers give it, none included.
        int VerticalLooks, HorizontalLooks;
    } families[] = {
        {VSH_Classic, 12, 12}, {VSH_Mixer, 6, 3}, {VSH_Flat, 6, 2}, {VSH_PointUp, 6, 3}, {VSH_SoftBumpKnob, 8, 2}};
    for (const auto& family : families) {
        // Holds family by reference, so the samples must be used within the same turn of the loop.
        const auto common = [&](TVectorSlider& slider) {
            slider.SetRulerStyle(VSRU_None);
            slider.SetHandleStyle(family.Handle);
            slider.SetHandleSize(29);
            slider.SetHandleMiddle(0.55f);
        };
        const auto samples = EachStyle(kPointers, &TVectorSlider::SetPointerStyle, common);
        EXPECT_EQ(Draw("pointers_" + kHandles[family.Handle], 45, samples),
                  Vertical ? family.VerticalLooks : family.HorizontalLooks);
    }
}

TEST_P(SliderSheet, SquatDarkFaders) {
    const auto fader = [](TVectorSliderHandleStyle handle, TVectorSliderPointerStyle pointer, int size, float aspect) {
        return [=](TVectorSlider& slider) {
            slider.SetRulerStyle(VSRU_RulerIn);
            slider.SetHandleStyle(handle);
            slider.SetPointerStyle(pointer);
            slider.SetHandleSize(size);
            slider.SetHandleSizeAspect(aspect);
            slider.SetHandleMiddle(handle == VSH_Mixer ? 0.5f : 0.7f);
            slider.SetHandleColor(0x3A3730);
            slider.SetHandlePressedColor(0x4A4740);
        };
    };
    const std::vector<TSample> samples{{"Flat", fader(VSH_Flat, VSP_FullCarvedLine, 17, 1.4f)},
                                       {"Mixer", fader(VSH_Mixer, VSP_ColorLine, 13, 1.85f)}};
    EXPECT_EQ(Draw("faders", 95, samples), 2);
}

// Two resolutions times two orientations make four runs of each test, and the expected counts must
// hold in all of them.
INSTANTIATE_TEST_SUITE_P(BothWays, SliderSheet,
                         testing::Combine(testing::Values(96, 192), testing::Values(trVertical, trHorizontal)));

}  // namespace
