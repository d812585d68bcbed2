// Every frame, corner and border style, drawn on sheets in out/ for people to judge.
#include <gtest/gtest.h>

#include <set>

#include "base/color_math.h"
#include "base/display_metrics.h"
#include "graphics/frames/classic_frame.h"
#include "support/pictures.h"
#include "test_pixels.h"

namespace {

constexpr TColor kPanel = 0x6B645C, kFace = 0xA08868, kSecondFace = 0x3070D0;

// Draws each case into its own cell and measures the ink there, so one pass makes both the picture
// and the check. The parameter is the pixel density, which sets the cell size and the metrics
// together.
class FrameSheets : public testing::TestWithParam<int> {
protected:
    FrameSheets() : FSheet(10, {GetParam(), GetParam() / 2}, SwapRedBlue(WithAlpha(kPanel, 255))) {
        FMetrics.SetPPI(GetParam(), GetParam());
        InitColorShades(FShades, kFace, 86);
    }
    // Saving in the destructor keeps the sheet even when expectations failed. The test name is cut
    // at the slash before the parameter's index, and the density is added so that the two runs
    // write different files.
    ~FrameSheets() override {
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        FSheet.Save("frames_" + test.substr(0, test.find('/')) + "_" + std::to_string(GetParam()));
    }

    // The margin leaves background on all sides, where ink that strays can be seen. At scale 1 a
    // 96 × 48 cell holds a frame of 80 × 32, or an upright one of 18 × 32.
    TRect Place(const TDIB& cell) const {
        return cell.GetBounds().Inflated(-FMetrics.ScaleInt(FUpright ? 39 : 8), -FMetrics.ScaleInt(8));
    }

    TDIB& AddFrame(const std::string& label, TBtnFrameStyle style, TBtnCorners corners, TQuickBorderStyle border,
                   float press = 0) {
        TDIB& cell = FSheet.AddCell(label);
        TBtnFrameInfo info{kFace,
                           kPanel,
                           kSecondFace,
                           press,
                           press,
                           0,
                           ToRectF(Place(cell)),
                           corners,
                           style,
                           BorderStyleToEx(border),
                           &FMetrics};
        if (style == FS_SoberOutlineFill) info.BackColor = kSecondFace;
        // Vector styles take everything from info, while classic ones need the rectangle and the
        // shades made in the constructor.
        if (IsVectorFrameStyle(style))
            DrawBtnFrame(info, cell);
        else
            DrawClassicBtnFrame(style, cell, Place(cell), FShades, press > 0);
        return cell;
    }

    // The background must be the very colour that the sheet was made with, or the whole cell would
    // count as ink.
    TRect InkOn(const TDIB& cell) const { return InkOf(cell, SwapRedBlue(WithAlpha(kPanel, 255))); }

    static TBtnCorners All(TBtnCornerStyle style) { return {style, style, style, style}; }

    TDispMetrics FMetrics;
    TColorShades FShades;
    TContactSheet FSheet;
    bool FUpright = false;
};

TEST_P(FrameSheets, StylesStayWithinTheirRectangle) {
    for (int style = FS_Bitmap; style <= FS_ChannelPulse; ++style) {
        for (const bool pressed : {false, true}) {
            const TDIB& cell = AddFrame(std::to_string(style) + (pressed ? " down" : ""), TBtnFrameStyle(style),
                                        All(BC_Rounded_Medium), bsSingle, pressed);
            // These styles have nothing to show until they are pressed, so an empty cell is the
            // right result at rest.
            const bool fadesIn = style >= FS_SoberOutlineTransparent && style <= FS_SoberPlainFadeIn;
            const TRect ink = InkOn(cell);
            EXPECT_EQ(ink.IsEmpty(), style < FS_Vut3D || (fadesIn && !pressed)) << style;
            EXPECT_TRUE(ink.IsEmpty() || Place(cell).Contains(ink)) << style;
        }
    }
}

TEST_P(FrameSheets, CornersStayNearTheirRectangle) {
    const std::set upright = {BC_Rounded_Full_V, BC_Bulge_V, BC_Drop_V,    BC_Bean_V,     BC_Arrow_In_V,
                              BC_Arrow_Out_V,    BC_Skew_V,  BC_AltSkew_V, BC_SharpSkew_V};
    for (int i = BC_Square; i <= BC_SharpSkew_V; ++i) {
        const auto style = TBtnCornerStyle(i);
        // A skew takes a whole side, so it goes on opposite corners.
        const TBtnCorners corners = style < BC_Skew_H ? All(style) : TBtnCorners{style, BC_Square, style, BC_Square};
        // This has to be set before AddFrame and InkOn's comparison, because Place reads it on
        // every call.
        FUpright = upright.contains(style);
        const TDIB& cell = AddFrame(std::to_string(i), FS_Sober, corners, bsSingle);
        // The mitre of a sharp tip may stand out a little.
        const int slack = 3 * FMetrics.LineThick();
        EXPECT_TRUE(Place(cell).Inflated(slack).Contains(InkOn(cell))) << i;
        // The second bound catches a corner that shrinks the frame too much; the first alone would
        // accept an empty cell.
        EXPECT_TRUE(InkOn(cell).Contains(Place(cell).Inflated(-slack))) << i;
    }
}

TEST_P(FrameSheets, BordersStayWithinTheirRectangle) {
    for (const TBtnFrameStyle style : {FS_Sober, FS_Pad, FS_Plain}) {
        for (int i = bsNone; i <= bsOpaqueDoubleAlt; ++i) {
            const auto border = TQuickBorderStyle(i);
            TDIB& cell = AddFrame(std::to_string(i), style, All(style == FS_Pad ? BC_Pad_Light : BC_Square), border);
            // The classic border painter is run over the plain face, so its lines appear on the
            // same sheet as the vector ones.
            if (style == FS_Plain) DrawQuickBorderDIB(border, cell, Place(cell), FShades);
            EXPECT_TRUE(Place(cell).Inflated(FMetrics.LineThick()).Contains(InkOn(cell))) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AtPPI, FrameSheets, testing::Values(96, 192));

}  // namespace
