/*
 * Checks the layered window that floats over the screen without taking part in input, and the
 * waiting ring shown in such a window. The first tests drive the layer classes directly. The ring
 * is started by `StartWaitAnimation` or a busy cursor, and then found by its window class, as the
 * tests hold no pointer to it. Where the ring has to work without the UI thread, the tests wait by
 * sleeping and handle no messages. The last test paints the ring into bitmaps, with no window at
 * all.
 */
#include <numbers>
#include <thread>

#include "base/busy_cursor.h"
#include "base/settings.h"
#include "editing_test.h"
#include "forms/overlay/layered_control.h"
#include "forms/overlay/wait_animation.h"
#include "platform/ui/startup.h"

namespace {

using Overlay = TUiTest;

// Local atoms are shared by all modules of a process, so this name tells other libraries there
// that a ring is running.
constexpr wchar_t kAtomName[] = L"Quillon waiting cursor animation";

HWND OverlayWindow() { return FindWindowW(L"TLightweightLayeredControl", nullptr); }

// Without a window the result stays empty, so a comparison made before the window exists just
// fails and can be tried again.
TRect ScreenBounds(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return AsRect(rect);
}

/// Handles no message meanwhile.
bool SleepUntil(auto condition) {
    // Gives up after 4000 sleeps of 5 ms, about 20 seconds.
    for (int tries = 0; tries < 4000 && !condition(); ++tries) Sleep(5);
    return condition();
}

class TFrameCounter : public TThreadedLayeredControl {
public:
    using TThreadedLayeredControl::TThreadedLayeredControl;

    std::atomic<int> Frames = 0;
    std::atomic<DWORD> Painter = 0;

private:
    void PaintFrame() override {
        // Set before the count, so whoever sees a frame counted also sees its painter.
        Painter = GetCurrentThreadId();
        ++Frames;
    }
};

TEST_F(Overlay, LetsTheMouseThroughAndIsNeverEmpty) {
    const THostWindow host;
    const auto layer = CreateOwned<TLightweightLayeredControl>();
    layer->CreateLayerWindow();
    // The right edge lies left of the left one and the height is 0, yet one pixel by one must
    // remain.
    layer->SetLayerBounds({200, 200, 150, 200}, true);
    EXPECT_EQ(ScreenBounds(layer->Window()), (TRect{200, 200, 201, 201}));
    EXPECT_EQ(GetActiveWindow(), host.Handle());
    EXPECT_EQ(SendMessageW(layer->Window(), WM_NCHITTEST, 0, 0), HTTRANSPARENT);

    MoveMouse({300, 300});
    layer->PlaceAtCursor({5, -5});
    // At alpha 0 the layer stays visible but no longer follows, so the second offset has no
    // effect.
    layer->Alpha = 0;
    layer->PlaceAtCursor({50, 50});
    EXPECT_EQ(ScreenBounds(layer->Window()).TopLeft(), (TPoint{305, 295}));
    EXPECT_TRUE(IsWindowVisible(layer->Window()));
}

TEST_F(Overlay, PaintsOnItsThreadAndIsReleasedFromAny) {
    for (const bool threaded : {false, true}) {
        const TWatched<TFrameCounter> layer(Create<TFrameCounter>(nullptr));
        layer->SetThreaded(threaded);
        layer->CreateLayerWindow();
        ASSERT_TRUE(PumpUntil([&] { return layer->Frames >= 3; }));
        EXPECT_EQ(layer->Painter != GetCurrentThreadId(), threaded);

        // Released from a foreign thread first, then again from this one. The object goes while
        // messages are pumped.
        std::thread([&] { layer->Release(); }).join();
        layer->Release();
        EXPECT_TRUE(PumpUntil([&] { return !layer; }));
        EXPECT_EQ(OverlayWindow(), nullptr);
    }
}

TEST_F(Overlay, EndsWhileItsThreadIsStarting) {
    for (int round = 0; round < 30; ++round) {
        StartWaitAnimation();
        // Pauses of 0, 1 and 2 ms let the stop meet the new thread at different moments.
        Sleep(round % 3);
        StopWaitAnimation();
        ASSERT_EQ(OverlayWindow(), nullptr);
    }
}

TEST_F(Overlay, RingFollowsTheCursorWhileTheUIThreadSleeps) {
    const THostWindow host;
    const int formerLevel = FancyAnimationLevel();
    SetFancyAnimations(3);
    kWaitAnimationStartup.Start();
    MoveMouse({200, 200});
    {
        const TBusyCursorScope busy;
        for (const TPoint cursor : {TPoint{300, 300}, TPoint{420, 250}}) {
            SetCursorPos(cursor.X, cursor.Y);
            // At cursor (300, 300) the ring spans (292, 269) to (325, 302).
            const TRect expected = TRect::FromSize(cursor.X - 8, cursor.Y - 31, 33, 33);
            EXPECT_TRUE(SleepUntil([&] { return ScreenBounds(OverlayWindow()) == expected; }));
        }
    }
    EXPECT_EQ(OverlayWindow(), nullptr);
    kWaitAnimationStartup.Stop();
    SetFancyAnimations(formerLevel);
}

TEST_F(Overlay, RingNestsAndEndsWithTheLastInstance) {
    for (int start = 0; start < 3; ++start) StartWaitAnimation();
    ASSERT_TRUE(SleepUntil(OverlayWindow));
    StopWaitAnimation();
    EXPECT_NE(OverlayWindow(), nullptr);
    // Two of the three starts are still open here, and closing ends the ring all the same. The
    // late stop at the end must then do no harm.
    CloseApplicationWindows();
    EXPECT_EQ(OverlayWindow(), nullptr);
    EXPECT_EQ(FindAtomW(kAtomName), 0);
    StopWaitAnimation();
}

TEST_F(Overlay, RingLeavesTheStageToAnotherLibrary) {
    TManualAnimClock clock;
    const ATOM foreign = AddAtomW(kAtomName);
    StartWaitAnimation();
    // Atoms are counted, so had the ring added the name too, it would outlast this deletion.
    DeleteAtom(foreign);
    EXPECT_EQ(FindAtomW(kAtomName), 0) << "no ring of ours holds the name";
    StopWaitAnimation();
}

TEST_F(Overlay, RingFadesInAndOpensIntoSixEvenDots) {
    TDIB ring = TDIB::CreateSize(33, 33, 32, true);
    // About 1485 ms.
    const int widestAtMs = Round((1 + 2.0 / 3) * 2800 / std::numbers::pi);
    PaintWaitRing(ring, 2.2f, widestAtMs, 0);
    // Six points 60 degrees apart, about 14 pixels from the centre (16, 16). (30, 16) is as far
    // out but between two dots, so it stays empty.
    for (const TPoint dot : {TPoint{16, 30}, {28, 23}, {28, 9}, {16, 2}, {4, 9}, {4, 23}}) {
        EXPECT_EQ(ring.GetPixel(dot.X, dot.Y) >> 16, 0xFFFFu) << "opaque, and red at this time";
    }
    EXPECT_EQ(ring.GetPixel(30, 16), 0u);

    PaintWaitRing(ring, 2.2f, 0, 0);
    EXPECT_EQ(ring.GetPixel(16, 30), 0u);

    const TSnapshot film(12 * 70, 70, TTestWindow::kBackground);
    TDIB frame = TDIB::CreateSize(67, 67, 32, true);
    for (int index = 0; index < 12; ++index) {
        PaintWaitRing(frame, 4.4f, 200 + 300 * index, 800 * index);
        frame.AlphaDrawTo(film.DIB(), 70 * index, 0, frame.GetBounds(), 256);
    }
    film.Save(L"wait_ring");
}

}  // namespace
