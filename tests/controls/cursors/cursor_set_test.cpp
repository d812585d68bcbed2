/*
 * Reads cursors back from Windows as a hotspot and pixels, and checks those instead of the steps
 * that drew them. The tests share state that belongs to the whole process or desktop: the
 * registered cursors, their scale, the input device type and the system's cursor shadow setting.
 * Restart brings these into a known state by stopping the cursors, changing the settings and
 * starting them again. The fixture's destructor does the same with the shadow setting it found, so
 * one test does not set the scene for the next.
 */
#include "controls/cursors/cursor_set.h"

#include <gtest/gtest.h>

#include <set>

#include "base/settings.h"
#include "base/shared_folder.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/screen.h"
#include "support/controls/environment.h"
#include "support/pictures.h"
#include "support/scratch_folder.h"

namespace {

/// What Windows holds of a cursor.
struct TCursorImage {
    explicit TCursorImage(TCursor id) {
        ICONINFO info{};
        EXPECT_TRUE(GetIconInfo(Screen().Cursors(id), &info));
        // GetIconInfo creates both bitmaps for the caller, who has to delete them, so the mask is
        // wrapped too although only the colour bitmap is read.
        const TBitmap mask(info.hbmMask), image(info.hbmColor);
        Hotspot = {int(info.xHotspot), int(info.yHotspot)};
        Side = image.Size().Width;
        // The buffer holds a square of 32-bit pixels, with the height taken to equal the width.
        Pixels.resize(Side * Side);
        GetBitmapBits(image.Handle(), Pixels.size() * sizeof(TPixelColor), Pixels.data());
    }

    // Rows follow one another without padding: with a side of 32, the point (3, 2) is at index 67.
    TPixelColor At(TPoint point) const { return Pixels.at(point.Y * Side + point.X); }
    // A faint shadow pixel counts as much as a solid one, which is how the tests tell a shadowed
    // cursor from a plain one.
    int Coverage() const {
        return std::ranges::count_if(Pixels, [](TPixelColor pixel) { return PixelAlpha(pixel) > 0; });
    }

    TPoint Hotspot;
    int Side;
    std::vector<TPixelColor> Pixels;
};

std::vector<TCursor> DrawnCursors() {
    const std::set<TCursor> leftToTheSystem{204, crAppStart, crSQLWait, crHourGlass, -5, crIBeam, crNone};
    std::vector<TCursor> ids;
    // Goes up to crDefault, then jumps to 200 and on to 213. With crSizeAll at -22 and crDefault
    // at 0 that is 23 + 14 ids, less the 7 in the set: the 30 that the first test asks for.
    for (TCursor id = crSizeAll; id <= 213; id = id == crDefault ? 200 : id + 1) {
        if (!leftToTheSystem.contains(id)) ids.push_back(id);
    }
    return ids;
}

class CursorSet : public testing::Test {
protected:
    CursorSet() { SystemParametersInfoW(SPI_GETCURSORSHADOW, 0, &FHadShadows, 0); }
    ~CursorSet() override {
        // The device test ends on touch, so the mouse has to be back before the cursors start
        // again.
        SetInputDeviceType(idtMouse);
        Restart(0, FHadShadows);
    }

    // Stopping comes first and starting last because a new scale has no effect on cursors that are
    // already running.
    static void Restart(int ppi, bool shadows) {
        StopCursors();
        SetCursorsPPI(ppi);
        // The flag travels in the pointer argument itself, and the final 0 keeps the change out of
        // the user's profile.
        SystemParametersInfoW(SPI_SETCURSORSHADOW, 0, reinterpret_cast<void*>(std::intptr_t{shadows}), 0);
        StartCursors();
    }

private:
    BOOL FHadShadows = FALSE;
};

TEST_F(CursorSet, EveryCursorIsAWhiteFaceInABlackOutline) {
    for (const auto& [ppi, shadows] : {std::pair{96, false}, {192, true}}) {
        Restart(ppi, shadows);
        TContactSheet sheet(10, {96, 70}, 0xFF8090A0);
        // A fixed count keeps the loop below from passing because the list came out short.
        ASSERT_EQ(DrawnCursors().size(), 30u);
        for (const TCursor id : DrawnCursors()) {
            SCOPED_TRACE(id);
            TCursorImage image(id);
            EXPECT_EQ(image.Side % 16, 0);
            const auto isFace = [](TPixelColor pixel) { return PixelAlpha(pixel) == 255 && PixelGreen(pixel) > 200; };
            // The outline may be slightly translucent, as its edges are smoothed, while a face
            // pixel must be fully opaque.
            const auto isOutline = [](TPixelColor pixel) { return PixelAlpha(pixel) > 200 && PixelGreen(pixel) < 50; };
            EXPECT_TRUE(std::ranges::any_of(image.Pixels, isFace));
            EXPECT_TRUE(std::ranges::any_of(image.Pixels, isOutline));
            EXPECT_EQ(PixelAlpha(image.Pixels.back()), 0);

            // The bitmap is created over the pixels of `image`, and premultiplying changes
            // colours, so the checks on Pixels have to come before this.
            TDIB picture = TDIB::CreateOnBuffer(image.Pixels.data(), image.Side, image.Side, image.Side * 4, 32);
            picture.PremultiplyRect(picture.GetBounds());
            TDIB& cell = sheet.AddCell(std::to_string(id));
            // Puts the hotspot at (40, 22) of the cell whatever the cursor's size; the red pixel
            // then marks it on the sheet.
            picture.AlphaDrawTo(cell, 40 - image.Hotspot.X, 22 - image.Hotspot.Y, picture.GetBounds(), 256);
            cell.SetPixelRaw32(40, 22, 0xFFFF0000);
        }
        sheet.Save("cursors_" + std::to_string(ppi));
    }
    EXPECT_EQ(Screen().Cursors(crIBeam), LoadCursorW(nullptr, IDC_IBEAM));
    EXPECT_EQ(Screen().Cursors(204), Screen().Cursors(crDefault));
}

TEST_F(CursorSet, TheHotspotIsAtTheArrowsTipWithOrWithoutShadow) {
    Restart(96, false);
    const TCursorImage plain(crArrow);
    EXPECT_GT(PixelAlpha(plain.At(plain.Hotspot)), 200);
    EXPECT_LE(plain.Hotspot.X, 2);
    EXPECT_LE(plain.Hotspot.Y, 3);

    Restart(96, true);
    const TCursorImage shadowed(crArrow);
    // The shadow costs one pixel of room on the left and top, so the tip moves by (1, 1).
    EXPECT_EQ(shadowed.Hotspot, (plain.Hotspot + TPoint{1, 1}));
    EXPECT_GT(shadowed.Coverage(), plain.Coverage() * 3 / 2);
}

TEST_F(CursorSet, TheSizeIsSettledAtTheStartAndHasALimit) {
    Restart(96, false);
    const TCursorImage small(crArrow);
    SetCursorsPPI(192);
    // Registering again without a stop must keep the old size, even though the scale has doubled.
    RegisterCursors();
    EXPECT_EQ(TCursorImage(crArrow).Pixels, small.Pixels);

    Restart(192, false);
    // Doubling the scale would give four times the area if edges scaled exactly; 2.5 to 4.5 times
    // is accepted.
    EXPECT_NEAR(double(TCursorImage(crArrow).Coverage()) / small.Coverage(), 3.5, 1);

    Restart(384, false);
    const TCursorImage largest(crArrow);
    Restart(600, false);
    // Equal pictures at 384 and 600 mean that the limit is reached at 384 or before.
    EXPECT_EQ(TCursorImage(crArrow).Pixels, largest.Pixels);
}

TEST_F(CursorSet, TheDefaultCursorFollowsTheInputDevice) {
    EXPECT_EQ(TCursorImage(crDefault).Pixels, TCursorImage(crArrow).Pixels);
    // Skip changes the device but leaves the picture; the next call, without it, brings crDefault
    // up to date.
    SetInputDeviceType(idtPen, TCursorRefresh::Skip);
    EXPECT_EQ(TCursorImage(crDefault).Pixels, TCursorImage(crArrow).Pixels);
    SetInputDeviceType(idtTouch);
    EXPECT_EQ(TCursorImage(crDefault).Pixels, TCursorImage(crPen).Pixels);
}

TEST_F(CursorSet, TheFaceTakesAColourValue) {
    CreateFontCursor(L'Z', 300, 0x0000FF);
    const TCursorImage image(300);
    // Colour values have red in the low byte, so 0x0000FF must come out as pure red. With the
    // channels swapped it would be blue and the count would be 0.
    EXPECT_GT(std::ranges::count(image.Pixels, MakePixel(255, 0, 0)), 10);
}

TEST_F(CursorSet, WithoutAGlyphTheSystemsCursorStays) {
    EXPECT_EQ(CreateFontCursor(L' ', crCross, 0), nullptr);
    // DrawnCursors lists crCross, yet after the failed call this id has the system's cross.
    EXPECT_EQ(Screen().Cursors(crCross), LoadCursorW(nullptr, IDC_CROSS));
}

TEST_F(CursorSet, TheSharedLibraryIsAskedFirstAndReleasedAtTheEnd) {
    // Declared before the library so that it is destroyed after it: Windows does not delete the
    // file of a loaded library.
    const TScratchFolder folder;
    const std::wstring path = folder.Path(L"REDavud_x64.dll");
    std::filesystem::copy_file(GetHostFolder() + L"cursor_library_fixture.dll", path);
    TModuleHandle library(LoadLibraryW(path.c_str()));
    ASSERT_TRUE(library);

    Restart(0, false);
    EXPECT_EQ(Screen().Cursors(crStepLeft), LoadCursorW(nullptr, IDC_HELP));
    EXPECT_EQ(Screen().Cursors(crDefault), LoadCursorW(nullptr, IDC_ARROW));

    StopCursors();
    library.reset();
    // A module is found as long as anyone holds a reference, so null here shows that StopCursors
    // gave up its own.
    EXPECT_EQ(GetModuleHandleW(path.c_str()), nullptr);
}

}  // namespace
