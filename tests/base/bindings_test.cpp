/*
 * Checks the code that binds library functions at run time and what callers get while a function
 * is not bound: vector primitives, the video library and newer Windows functions. It then checks
 * the animation interval and delay that are derived from the compositor's timing. The bound
 * functions are kept in pointers shared by the whole process, so a test that replaces or unbinds
 * them has to put them back for the tests that follow.
 */
#include <gtest/gtest.h>

#include <vector>

#include "abi/export.h"
#include "base/frame_interval.h"
#include "base/newer_windows.h"
#include "base/perf_clock.h"
#include "base/renderer_binding.h"
#include "base/vector_primitives.h"
#include "base/video_binding.h"

// Exported from the test program itself, so that the lookup below can find it in the program's own
// module under the prefixed name.
ENTRY_POINT void legacy90ippsRetired() {}

namespace {

// Holds with or without the library. The source comes first and ranges may overlap: the move gives
// 1 1 2 3 5, doubling four values gives 2 2 4 6 5, and moving 8 bytes down gives 2 2 6 5 5.
// Zeroing 4 bytes clears the first value, and a negative size does nothing.
void ExpectBlockWrappersWork() {
    std::vector<float> values{1, 2, 3, 4, 5};
    MoveSingles(&values[0], &values[1], 3);
    MulSingles(2, &values[0], 4);
    MoveBytes(&values[3], &values[2], 8);
    ZeroBytes(&values[0], 4);
    ZeroBytes(&values[1], -4);
    EXPECT_EQ(values, (std::vector<float>{0, 2, 6, 5, 5}));
}

TEST(VectorPrimitives, BindingComesAndGoesWhileTheWrappersAlwaysWork) {
    UnloadVecPrims();
    EXPECT_FALSE(VecPrimsAreUsable());
    EXPECT_FALSE(BindAggCreateInstance());
    ExpectBlockWrappersWork();

    EXPECT_FALSE(BindVecPrims()) << "our library exports only what is called";
    // The first call binds what there is but answers false because entries are missing; this one
    // finds the library already bound.
    EXPECT_TRUE(BindVecPrims());
    EXPECT_TRUE(VecPrimsAreUsable());
    EXPECT_TRUE(BindAggCreateInstance());
    ExpectBlockWrappersWork();
}

TEST(VectorPrimitives, RetiredNamesAreFoundUnderThePrefix) {
    EXPECT_EQ(FindVecPrim(GetModuleHandleW(nullptr), "ippsRetired"), reinterpret_cast<void*>(legacy90ippsRetired));
    EXPECT_EQ(FindVecPrim(GetModuleHandleW(nullptr), "ippsAbsent"), nullptr);
}

TEST(VectorPrimitives, HugeBlocksAreScaledInPieces) {
    // Static, because the stub must be a lambda without captures to become a plain function
    // pointer.
    static std::vector<int> lengths;
    const auto real = ippsMulC_32f_I;
    ippsMulC_32f_I = [](float, float*, int length) { return lengths.push_back(length), TVecStatus::Ok; };
    float value = 0;
    // The count is 2147483647 + 5, more than an int length can hold, so it takes two calls. One
    // float is enough, as the stub never touches the data.
    MulSingles(1, &value, 2147483652);
    ippsMulC_32f_I = real;
    EXPECT_EQ(lengths, (std::vector{2147483647, 5}));
}

TEST(VideoLibrary, LoaderIsBoundThoughOtherEntriesAreMissing) {
    EXPECT_EQ(BindVideoLibrary(), 0);
    EXPECT_NE(VideoBitmapLoader(), nullptr);
    // Now already bound, so the answer is 1 although the first was 0.
    EXPECT_EQ(BindVideoLibrary(), 1);
}

TEST(NewerWindows, EveryLibraryIsReachedAtStartAndLetGoAtTheEnd) {
    const TNewerWindows& windows = NewerWindows();
    const std::pair<const char*, bool> someOfEach[] = {{"dwmapi", windows.DwmIsCompositionEnabled != nullptr},
                                                       {"user32", windows.UpdateLayeredWindowIndirect != nullptr},
                                                       {"avrt", windows.AvSetMmThreadCharacteristicsA != nullptr},
                                                       {"kernel32", windows.InitializeSRWLock != nullptr},
                                                       {"advapi32", windows.RegCopyTreeW != nullptr},
                                                       {"PowrProf", windows.PowerGetActiveScheme != nullptr},
                                                       {"SHCore", windows.GetDpiForMonitor != nullptr},
                                                       {"shell32", windows.SHGetKnownFolderPath != nullptr}};
    for (const auto& [library, isBound] : someOfEach) EXPECT_TRUE(isBound) << library;
    UnbindNewerWindows();
    EXPECT_FALSE(DwmAvailable());
    EXPECT_EQ(GetDwmTimingInfo(nullptr, nullptr), E_NOTIMPL);
    // The table is shared, so it is filled again for later tests.
    BindNewerWindows();
    EXPECT_TRUE(DwmAvailable());
}

// Puts stubs for the compositor's functions into the shared table. They are plain function
// pointers without captures, so what they answer and record lives in static members that a test
// sets before it calls.
class Compositor : public testing::Test {
protected:
    Compositor() {
        Windows.DwmIsCompositionEnabled = [](BOOL* enabled) { return *enabled = IsOn, S_OK; };
        Windows.DwmEnableBlurBehindWindow = [](HWND, const DWM_BLURBEHIND* blur) { return Blur = *blur, S_OK; };
        Windows.DwmGetCompositionTimingInfo = [](HWND, DWM_TIMING_INFO* timing) {
            timing->rateRefresh = {Hertz * 1000, 1000};
            timing->qpcRefreshPeriod = PerfFrequency() / Hertz;
            const double ahead = VBlankAheadMs * PerfFrequency() / 1000;
            // The time of the next refresh is given in counter ticks, so the milliseconds ahead
            // are converted to ticks too.
            timing->qpcVBlank = PerfTime(static_cast<int>(PerfFrequency())) + static_cast<int64_t>(ahead);
            return S_OK;
        };
    }
    ~Compositor() override {
        // Puts the whole table back, including entries that a test has set to null.
        Windows = Real;
        VBlankAheadMs = 0;
    }

    TNewerWindows& Windows = NewerWindows();
    // Copied before the constructor's body installs the stubs; it must stay declared after
    // Windows, from which it is initialized.
    const TNewerWindows Real = Windows;
    static inline BOOL IsOn;
    static inline UINT Hertz;
    static inline double VBlankAheadMs = 0;
    static inline DWM_BLURBEHIND Blur;
};

TEST_F(Compositor, BlurNeedsCompositionAndSendsOnlyARealRegion) {
    IsOn = FALSE;
    // A mark that stays in place if the stub is never called.
    Blur = {.dwFlags = 0xBAD};
    EXPECT_FALSE(EnableBlurBehind(nullptr, true));
    EXPECT_EQ(DWORD{Blur.dwFlags}, 0xBAD) << "the window manager is not asked";
    IsOn = TRUE;
    EXPECT_TRUE(EnableBlurBehindEx(nullptr, true, false, reinterpret_cast<HRGN>(1)));
    // Enable (1) and transition (4) without region (2): the value 1 does not count as a region
    // handle, while the 8 below does and gives 7.
    EXPECT_EQ(DWORD{Blur.dwFlags}, 5);
    EXPECT_EQ(Blur.fEnable, TRUE);
    EXPECT_EQ(Blur.fTransitionOnMaximized, FALSE);
    EXPECT_TRUE(EnableBlurBehindEx(nullptr, false, true, reinterpret_cast<HRGN>(8)));
    EXPECT_EQ(DWORD{Blur.dwFlags}, 7);
    EXPECT_EQ(Blur.hRgnBlur, reinterpret_cast<HRGN>(8));
    EXPECT_EQ(Blur.fEnable, FALSE);
    EXPECT_EQ(Blur.fTransitionOnMaximized, -1);
}

TEST_F(Compositor, FrameIntervalFollowsAPlausibleRefresh) {
    for (const auto& [hertz, interval] : {std::pair{60, 16}, {144, 12}, {240, 8}, {50, 20}}) {
        // At 60 Hz one refresh lasts 16.67 ms and gives 16. At 144 Hz one lasts only 6.94 ms, so
        // the interval spans two and comes to 12.
        Hertz = hertz;
        EXPECT_EQ(GetAnimFrameInterval(0), interval);
    }
    Hertz = 60;
    // Three refreshes of 16.67 ms.
    EXPECT_EQ(GetAnimFrameInterval(2), 50);
    Hertz = 30;
    // A negative interval means that this rate is not accepted. The delay still stays within one
    // and a half times the 20 ms asked for.
    EXPECT_LT(GetAnimFrameInterval(0), 0);
    EXPECT_LE(DelayToRefresh(20), 30);

    Windows.DwmGetCompositionTimingInfo = nullptr;
    EXPECT_EQ(GetDwmTimingInfo(nullptr, nullptr), E_NOTIMPL);
    EXPECT_LT(GetAnimFrameInterval(0), 0);
    EXPECT_EQ(DelayToRefresh(20), 20);
}

TEST_F(Compositor, TicksAreAimedJustPastTheRefreshNearestToAnInterval) {
    // Milliseconds to the refresh nearest to 16 ms ahead, plus 2; never more than one and a half intervals.
    const struct {
        UINT Hertz;
        double VBlankAhead;
        int Delay;
    } cases[] = {{60, 0.5, 19}, {60, 3.5, 22}, {60, 12.5, 14}, {30, 10.5, 12}, {30, 30.5, 24}};
    // With 0.5 ms ahead at 60 Hz the next refreshes come at 0.5 and 17.17 ms; the second is nearer
    // to 16, and 2 more give 19. In the last row 30.5 + 2 would be 32, so the limit of 24 applies.
    for (const auto& row : cases) {
        Hertz = row.Hertz;
        VBlankAheadMs = row.VBlankAhead;
        EXPECT_EQ(DelayToRefresh(16), row.Delay) << row.Hertz << " Hz, " << row.VBlankAhead << " ms";
    }
}

}  // namespace
