// The pixels that say something: fill, lit marks, pointer and the handlers' changes.
#include "slider_fixture.h"

namespace {

using SliderPainting = TSliderTest;

constexpr TColor kBackground = TTestWindow::kBackground;
/// `kRail`, less 80 / 256 of its luminance of 116.
constexpr TColor kShade = 0x595348;

// Red is the lowest byte, so a shift by 8 or 16 reads the other two channels.
int Red(TColor color) { return color & 0xFF; }

/// Ticks and marks cover their first row a 256th short of fully.
bool IsNear(TColor seen, TColor expected) {
    // Each channel is judged by itself: a difference of 3 in one of them is enough to fail.
    const auto differs = [&](int shift) { return std::abs(Red(seen >> shift) - Red(expected >> shift)) > 2; };
    return std::ranges::none_of(std::array{0, 8, 16}, differs);
}

// Leaves the rail bare, with the fill starting on row 110 - 50 = 60.
void WithoutHandle(TVectorSlider& slider) {
    slider.SetHandleStyle(VSH_None);
    slider.SetValue(50);
}

TEST_F(SliderPainting, FillReachesTheValueAndTakesItsColourFromTheState) {
    TVectorSlider& slider = Add(trVertical, WithoutHandle);
    slider.SetRailPressedSize(6);
    const TSnapshot atRest = PaintUnclipped(slider);
    // The rail covers columns 19 and 20 at rest. Column 22 belongs to it only at the pressed size
    // of 6, so that pixel tells whether the rail has widened.
    EXPECT_EQ(atRest.At(20, 57), kShade);
    EXPECT_EQ(atRest.At(20, 60), kFill);
    EXPECT_EQ(atRest.At(19, 110), kFill);
    EXPECT_EQ(atRest.At(22, 87), kBackground);

    LightUp(slider);
    EXPECT_EQ(PaintUnclipped(slider).At(22, 87), kPressedFill);
    // A pause at the current value brings back the plain fill colour, although the slider is still
    // lit and its rail still wide.
    slider.SetPauses({50});
    EXPECT_EQ(PaintUnclipped(slider).At(22, 87), kFill);
    slider.SetOptions(wwShowDisabled);
    // Each channel is 0x60 below that of `kFill`, and the one of 0x30 stops at 0.
    EXPECT_EQ(PaintUnclipped(slider).At(20, 87), 0x00489Fu);
}

TEST_F(SliderPainting, HorizontalRailsAndMarksAreTheVerticalOnesTurned) {
    for (int style = 0; style <= VSR_GaugeDarkCenterAlt; ++style) {
        const auto describe = [&](TVectorSlider& slider) {
            slider.SetHandleStyle(VSH_None);
            slider.SetRailStyle(TVectorSliderRailStyle(style));
            // The remainder cycles through the first six ruler and pause styles, so each rail
            // style meets one of them and not every combination.
            slider.SetRulerStyle(TVectorSliderRulerStyle(style % 6));
            slider.SetPauseStepStyle(TVectorSliderPauseStepStyle(style % 6));
            slider.SetRulerPan(0.2f);
            slider.SetPauses({25, 30});
            slider.SetValue(30);
        };
        // With the margin the pictures are 52 x 133 and 133 x 52. Values rise upwards in the first
        // and to the right in the second, so row y matches column 132 - y.
        const TSnapshot upright = PaintUnclipped(Add(trVertical, describe), 6);
        const TSnapshot lying = PaintUnclipped(Add(trHorizontal, describe), 6);
        int worst = 0;
        for (int y = 0; y < 133; ++y) {
            for (int x = 0; x < 52; ++x)
                worst = std::max(worst, std::abs(Red(upright.At(x, y)) - Red(lying.At(132 - y, x))));
        }
        EXPECT_LE(worst, 3) << style;
    }
}

TEST_F(SliderPainting, TicksGrowFromTheRailOrFromTheSides) {
    const struct {
        TVectorSliderRulerStyle Style;
        /// The columns that the small tick on row 15 touches, left of the rail.
        int From, To;
    } cases[] = {{VSRU_Transparent, 0, 17}, {VSRU_RulerIn, 0, 9}, {VSRU_RulerOut, 5, 17}};
    // Row 10 carries the big tick of value 100, which covers columns 0 to 16 in these styles and
    // leaves two free before the rail. Row 15 carries the small tick of value 95, whose reach
    // depends on the style. Column 39 - x is the mirror image across the rail.
    for (const auto& it : cases) {
        const TSnapshot picture =
            PaintUnclipped(Add(trVertical, [&](auto& slider) { slider.SetRulerStyle(it.Style); }));
        for (int x = 0; x < 19; ++x) {
            EXPECT_PRED2(IsNear, picture.At(x, 10), x < 17 ? kShade : kBackground) << x;
            EXPECT_EQ(picture.At(x, 15) != kBackground, x >= it.From && x < it.To) << x;
            EXPECT_PRED2(IsNear, picture.At(x, 15), picture.At(39 - x, 15)) << x;
            EXPECT_EQ(picture.At(x, 14), kBackground) << x;
        }
    }
}

TEST_F(SliderPainting, TicksShowInsideACarvedWell) {
    TVectorSlider& slider = Add(trVertical, WithoutHandle);
    slider.SetRailStyle(VSR_Carved);
    slider.CalcLayout();
    const TSnapshot picture = PaintUnclipped(slider);
    // Column 2 shows the tick of value 50 in its plain shade. One column further in, it must be
    // clearly lighter, with red above 72 + 20.
    EXPECT_EQ(picture.At(2, 60), kShade);
    EXPECT_GT(Red(picture.At(3, 60)), Red(kShade) + 20);
}

TEST_F(SliderPainting, TickAndPointerShareWholeRowsWhereThinLinesAreEven) {
    TVectorSlider& slider = Add(trVertical, [](TVectorSlider& it) {
        it.SetHandleStyle(VSH_Flat);
        it.SetPointerStyle(VSP_ColorLine);
        it.SetValue(50);
    });
    // At four times the design size the slider is 160 x 484, so value 50 is centred on 242, the
    // edge between rows 241 and 242. A line two rows thick fills both. Column 10 crosses the tick
    // and column 80 the pointer.
    Window.ScaleTo(384);
    const TSnapshot picture = PaintUnclipped(slider);
    for (int y = 239; y < 245; ++y) {
        const bool isOnLine = y == 241 || y == 242;
        EXPECT_PRED2(IsNear, picture.At(10, y), isOnLine ? kShade : kBackground) << y;
        EXPECT_EQ(picture.At(80, y) == kFill, isOnLine) << y;
    }
}

TEST_F(SliderPainting, TicksLightUpAlongTheFillOrAtThePause) {
    TVectorSlider& slider = Add(trVertical, WithoutHandle);
    const auto litRows = [&] {
        const TSnapshot picture = PaintUnclipped(slider);
        std::vector<int> rows;
        // Steps of 25 rows visit just the big ticks, from value 100 down to 0.
        for (int y = 10; y <= 110; y += 25) {
            if (IsNear(picture.At(10, y), kFill)) rows.push_back(y);
        }
        return rows;
    };
    EXPECT_TRUE(litRows().empty());
    slider.SetPauseStepStyle(VSPS_InRuler);
    slider.SetPauses({25, 50});
    // Only the pause at the current value lights up; the one at 25, on row 85, does not.
    EXPECT_EQ(litRows(), std::vector{60});
    slider.SetVectorOptions(vwFillRuler | vwSnapRuler);
    EXPECT_EQ(litRows(), (std::vector{60, 85, 110}));
}

TEST_F(SliderPainting, PauseMarksShowTheCurrentPauseAndHideWhileIgnored) {
    TVectorSlider& slider = Add(trVertical, [](TVectorSlider& it) {
        it.SetPauseStepStyle(VSPS_Ruler);
        it.SetPauses({25, 50});
        it.SetValue(50);
    });
    // Through the window, which must let it draw outside its bounds.
    const auto markAt = [&](int x, int row) { return Window.Render().At(slider.Left() + x, slider.Top() + row); };
    // Columns -3 and 42 lie outside the slider's own 0 to 39, one on each side.
    EXPECT_PRED2(IsNear, markAt(-3, 60), kFill);
    EXPECT_PRED2(IsNear, markAt(42, 60), kFill);
    EXPECT_PRED2(IsNear, markAt(-3, 85), kShade);

    // The press lands on the row of value 50, so the mark vanishes because of Shift and not
    // because the value has moved away.
    Window.Press(slider, {20, 60}, mbLeft, MK_SHIFT);
    EXPECT_PRED2(IsNear, markAt(-3, 60), kBackground);
    Window.Release();
}

TEST_F(SliderPainting, FlatHandleCarriesItsLineAndMirrorsOnlyTheFillThatPassesIt) {
    TVectorSlider& slider = Add(trVertical, [](TVectorSlider& it) {
        it.SetHandleStyle(VSH_Flat);
        it.SetPointerStyle(VSP_FullCarvedLine);
        it.SetHandleSizeAspect(1.4f);
        it.SetHandlePinch(0.1f);
        it.SetHandleColor(0);
        it.SetValue(50);
    });
    const TSnapshot plain = PaintUnclipped(slider);
    EXPECT_EQ(plain.At(20, 60), kFill);
    EXPECT_NEAR(Red(plain.At(7, 60)), 0x80, 2);
    // Row 62 lies between the line and the reflection, which starts no higher than row 63, so it
    // shows the handle's own colour in the later checks too.
    EXPECT_EQ(plain.At(20, 62), 0u);

    slider.SetVectorOptions(slider.VectorOptions() | vwReflection);
    const TRect reflection = PaintUnclipped(slider).Difference(plain);
    // The fill comes from below, so its mirror image stays under the line and within the rail's
    // two columns. The handle's 21 rows around row 60 end at 71, exclusive.
    EXPECT_TRUE((TRect{19, 63, 21, 71}).Contains(reflection));
    EXPECT_EQ(reflection.Bottom, 71);

    LightUp(slider);
    // No pressed colour has been set yet, so even the lit handle stays black.
    EXPECT_EQ(PaintUnclipped(slider).At(20, 62), 0u);
    slider.SetHandlePressedColor(0x202020);
    EXPECT_EQ(PaintUnclipped(slider).At(20, 62), 0x2B2B2Bu);
}

TEST_F(SliderPainting, OpeningGlowsRoundItsMiddle) {
    TVectorSlider& slider = Add(trVertical, [](TVectorSlider& it) {
        // With these options nothing but the opening takes the fill colour, so the difference
        // between a white and a black fill is the glow alone.
        it.SetVectorOptions(vwSnapRuler | vwSnapHandle);
        it.SetPointerStyle(VSP_Opening);
        it.SetValue(50);
    });
    LightUp(slider);
    TColor fill = 0;
    auto setFill = [&](TObject*, TParams_VectorSlider& params) { params.FillColor = fill; };
    slider.OnAdjustParams = Bind(setFill);
    const auto paintIn = [&](TColor color) {
        fill = color;
        return PaintUnclipped(slider);
    };
    const TRect glow = paintIn(0xFFFFFFFF).Difference(paintIn(0xFF000000));
    // Lit fully, the opening of the 12 x 21 handle reaches 1.75 each way from (20, 60.5), and its glow 0.7 of that,
    // in every direction.
    EXPECT_FALSE(glow.IsEmpty());
    // The glow reaches 0.7 * 1.75 = 1.225, so it spans 18.775 .. 21.225 across and 59.275 ..
    // 61.725 down. That touches columns 18 to 21 and rows 59 to 61.
    EXPECT_EQ(glow.Intersect({18, 59, 22, 62}), glow);
}

TEST_F(SliderPainting, ClassicBandLeavesTwelvePercentOfTheMiddleBandFreeAtEachSide) {
    TVectorSlider& slider = Add(trVertical, [](TVectorSlider& it) {
        it.SetHandlePinch(0.2f);
        it.SetPointerStyle(VSP_None);
        it.SetValue(50);
    });
    const TSnapshot plain = PaintUnclipped(slider);
    slider.SetPointerStyle(VSP_Band);
    // The body runs from 15.5 to 24.5 and the pinch is 1.5, so the middle band spans 16.4 .. 23.6 and the band
    // 17.26 .. 22.74.
    const TRect band = PaintUnclipped(slider).Difference(plain);
    // Partly covered columns count as changed, so the band touches columns 17 to 22, and the
    // exclusive right edge is 23.
    EXPECT_EQ((std::pair{band.Left, band.Right}), (std::pair{17, 23}));
}

TEST_F(SliderPainting, MixerBorderWidensOnlyTheCarvedLine) {
    TVectorSlider& slider = Add(trVertical, [](TVectorSlider& it) {
        it.SetHandleStyle(VSH_Mixer);
        it.SetHandleSizeAspect(1.4f);
        it.SetHandlePinch(0.2f);
        it.SetHandleBorder(0.5f);
        it.SetPointerStyle(VSP_None);
        it.SetValue(50);
    });
    // Taken without a pointer, so that each difference below holds the pointer's pixels only.
    const TSnapshot plain = PaintUnclipped(slider);
    // The handle spans 6 .. 34 and its pinch is 6, so the face spans 12 .. 28; a carved line reaches 3 further for
    // the border and 2 for the overhang.
    const struct {
        TVectorSliderPointerStyle Pointer;
        int Left, Right;
    } cases[] = {{VSP_ColorLine, 12, 28}, {VSP_SideDots, 12, 28}, {VSP_CarvedLine, 7, 33}};
    // The carved line starts at 12 - 3 - 2 = 7 and ends at 28 + 3 + 2 = 33, while the other two
    // stop at the edges of the face.
    for (const auto& [pointer, left, right] : cases) {
        slider.SetPointerStyle(pointer);
        const TRect ink = PaintUnclipped(slider).Difference(plain);
        EXPECT_EQ((std::pair{ink.Left, ink.Right}), (std::pair{left, right})) << int(pointer);
    }
}

TEST_F(SliderPainting, EmptyRangeHasNoHandle) {
    TVectorSlider& slider = Add(trVertical, [](TVectorSlider& it) { it.SetMax(0); });
    const TSnapshot picture = PaintUnclipped(slider);
    // A handle at value 0 would cover rows 100 to 120 and, being 12 wide, columns 14 to 25. Both
    // pixels lie in there, yet show rail and background.
    EXPECT_EQ(picture.At(20, 105), kShade);
    EXPECT_EQ(picture.At(16, 107), kBackground);
}

TEST_F(SliderPainting, HandlersChangeTheFill) {
    TVectorSlider& slider = Add(trVertical, WithoutHandle);
    // Moves the fill to rows 20 to 39, so row 90, which value 50 would have filled, shows bare
    // rail.
    auto adjustParams = [](TObject*, TParams_VectorSlider& params) { params = {0xFF00FF00, 20, 40, 0}; };
    slider.OnAdjustParams = Bind(adjustParams);
    EXPECT_EQ(PaintUnclipped(slider).At(20, 30), 0x00FF00u);
    EXPECT_EQ(PaintUnclipped(slider).At(20, 90), kShade);

    int bottom = 100;
    auto adjustFilling = [&](TObject*, TColor& color, TColor&, TRect& rect) {
        // The rectangle already has the rows set by the first handler, so this one runs after it,
        // and its own changes decide what is painted.
        EXPECT_EQ(rect, (TRect{19, 20, 21, 40}));
        color = 0xFFFF0000;
        rect.Bottom = bottom;
    };
    slider.OnAdjustFilling = Bind(adjustFilling);
    EXPECT_EQ(PaintUnclipped(slider).At(20, 90), 0xFF0000u);
    // Bottom now equals Top, so the rectangle is empty and not even row 20 is filled.
    bottom = 20;
    EXPECT_EQ(PaintUnclipped(slider).At(20, 20), kShade);
}

}  // namespace
