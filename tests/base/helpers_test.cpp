/*
 * Covers small helpers that share no state with each other: wide multiplication, a reusable
 * buffer, text fields, window snapping and progress reports. Only the progress part keeps anything
 * between calls, namely a handler and a caption, which the test clears at its end.
 */
#include <gtest/gtest.h>

#include <thread>

#include "base/number_tools.h"
#include "base/progress.h"
#include "base/scratch_buffer.h"
#include "base/snap_rect.h"
#include "base/text_tools.h"

namespace {

TEST(MulDiv64, KeepsTheWholeProductAndTruncates) {
    // The product is 2 to the 64th and overflows 64 bits before the division brings it back.
    EXPECT_EQ(MulDiv64(int64_t{1} << 62, 4, 8), int64_t{1} << 61);
    EXPECT_EQ(MulDiv64(-7, 1, 2), -3);
}

TEST(ScratchBuffer, GrowsWithHeadroomOnly) {
    TScratchBuffer buffer;
    EXPECT_EQ(GetScratchBuffer(buffer, 0), nullptr);
    const void* block = GetScratchBuffer(buffer, 1000);
    // A request of 1000 reserves 512 more, so 1512 still fits in the same block; 2000 does not and
    // leads to 2512.
    EXPECT_EQ(GetScratchBuffer(buffer, 1512), block);
    GetScratchBuffer(buffer, 2000);
    EXPECT_EQ(buffer.Capacity, 2512);
}

TEST(TextTools, FieldsComeOffOneByOne) {
    std::wstring text = L"a,,bc";
    // The empty field between the commas counts, and once the text is used up the result is empty
    // too.
    for (const wchar_t* field : {L"a", L"", L"bc", L""}) EXPECT_EQ(CutField(text), field);
    constexpr std::wstring_view items[] = {L"Off", L"on", L"on"};
    EXPECT_EQ(IndexOfString(L"on", items), 1);
    EXPECT_EQ(IndexOfString(L"off", items), -1);
}

TEST(SnapRect, DocksThenAlignsCorners) {
    constexpr TRect kTarget{0, 0, 100, 100};
    // At (105, 3) the left side is 5 from the target's right edge, so it docks at 100, and the top
    // then aligns from 3 to 0. At (110, 3) the gap is exactly 10, which is no longer less than the
    // limit. At (3, 3) the rectangles overlap and at (105, 300) they are too far apart in height.
    const struct {
        TPoint From, To;
    } cases[] = {{{105, 3}, {100, 0}}, {{-56, 47}, {-50, 50}}, {{4, 108}, {0, 100}},    {{25, -52}, {25, -50}},
                 {{110, 3}, {110, 3}}, {{3, 3}, {3, 3}},       {{105, 300}, {105, 300}}};
    for (const auto& row : cases) {
        const TRect probe = TRect::FromSize(row.From.X, row.From.Y, 50, 50);
        TRect rect = probe;
        int bestDX = 10, bestDY = 10;
        SnapRect(rect, probe, kTarget, bestDX, bestDY);
        EXPECT_EQ(rect, TRect::FromSize(row.To.X, row.To.Y, 50, 50)) << row.From.X << ", " << row.From.Y;
    }
}

TEST(SnapRect, NearestTargetWins) {
    constexpr TRect kProbe{105, 25, 155, 75};
    TRect rect = kProbe;
    int bestDX = 10, bestDY = 10;
    // The gaps are 5, 3 and 4. The second beats the first and lowers the limit to 3, so the third
    // is refused.
    for (const int right : {100, 102, 101}) SnapRect(rect, kProbe, {0, 0, right, 100}, bestDX, bestDY);
    EXPECT_EQ(rect.Left, 102);
    EXPECT_EQ(bestDX, 3);
}

TEST(Progress, ReachesOnlyTheHandlerOfItsOwnThread) {
    std::wstring heard;
    auto listen = [&](TObject*, int position, int) { heard += ProgressCaption() + std::to_wstring(position); };
    ReportProgressText(nullptr, L"unheard", 0, 9);
    SetProgressHandler(Bind(listen));
    ReportProgress(nullptr, 1, 9);
    // The handler belongs to the thread that set it, so neither this report nor its caption is
    // heard here.
    std::thread([] { ReportProgressText(nullptr, L"other", 2, 9); }).join();
    ReportProgressText(nullptr, L"mix", 3, 9);
    // The handler refers to a local lambda and must be gone before the test returns.
    SetProgressHandler({});
    SetProgressCaption({});
    EXPECT_EQ(heard, L"1mix3");
}

}  // namespace
