// Instances that end at the worst moment, and a hundred that come and go.
#include "support/plugin/shipped_plugs.h"
#include "support/ui/leaks.h"
#include "support/ui/pump.h"
#include "support/ui/real_input.h"

// It needs the types of the headers above.
#include <tlhelp32.h>

namespace {

/// A control of each editor, with its menu on the right button; Velvet Swirl opens it as the button goes down.
struct TEditorPlaces {
    const char* Plug;
    TPoint Control;
    bool MenuOnPress;
};

constexpr int kRate = 44100;

const TEditorPlaces kPlaces[] = {{"Tonewarp", {332, 144}, false}, {"VelvetSwirl", {527, 100}, true}};

/// Top-level windows of this thread that show: the host's, and any menu.
int VisibleWindows() {
    int count = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM counted) {
            *reinterpret_cast<int*>(counted) += IsWindowVisible(window) != 0;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

std::string PlaceName(const testing::TestParamInfo<TEditorPlaces>& info) { return info.param.Plug; }
void PrintTo(const TEditorPlaces& places, std::ostream* out) { *out << places.Plug; }

/// An instance that the host may destroy while its library stays, as a host does from inside a plug-in's own loop.
class TDoomedInstance {
public:
    explicit TDoomedInstance(const char* plug) : FLibrary(InstalledPlugPath(plug)) {
        FInstance.emplace(FLibrary, FHost);
        FInstance->Prepare(kRate);
    }

    HWND Editor() const { return FInstance->Plug().EditorHandle; }
    TPoint OnScreen(TPoint inEditor) const {
        POINT point = AsPOINT(inEditor);
        ClientToScreen(Editor(), &point);
        return AsPoint(point);
    }

    void OpenEditor() {
        FInstance->ShowEditor(FWindow.Handle());
        const TSize size = FInstance->EditorSize();
        SetWindowPos(FWindow.Handle(), HWND_TOP, 40, 40, size.Width, size.Height, 0);
        PumpMessages();
    }
    void Destroy() { FInstance.reset(); }

    /// A new instance of the same library that still renders.
    void ShowTheLibraryStillWorks() {
        FInstance.emplace(FLibrary, FHost);
        FInstance->Prepare(kRate);
        TSignal sound = Interleaved(Sawtooth(kRate, 220, kRate), Sawtooth(kRate, 220, kRate));
        FInstance->Process(sound);
        EXPECT_EQ(FirstNonFinite(sound), -1);
        EXPECT_GT(RmsOf(SecondHalf(sound)), 0.01);
        OpenEditor();
        FInstance->ShowEditor(nullptr);
    }

private:
    TPlugLibrary FLibrary;
    TRecordingHost FHost;
    THostWindow FWindow;
    std::optional<TPlugInstance> FInstance;
};

class DestroyedAtTheWorstMoment : public testing::TestWithParam<TEditorPlaces> {
protected:
    DestroyedAtTheWorstMoment() {
        MoveMouse({0, 0});
        Plug.OpenEditor();
        Editor = Plug.Editor();
        Control = Plug.OnScreen(GetParam().Control);
    }

    TDoomedInstance Plug{GetParam().Plug};
    HWND Editor = nullptr;
    TPoint Control;
};

TEST_P(DestroyedAtTheWorstMoment, WithItsMenuOpen) {
    bool destroyed = false;
    const int windows = VisibleWindows();
    MoveMouse(Control);
    {
        const TScript script({[&] {
                                  EXPECT_GT(VisibleWindows(), windows) << "the menu is open";
                                  destroyed = true;
                                  Plug.Destroy();
                              },
                              [] { TapKey(VK_ESCAPE); }});
        if (GetParam().MenuOnPress) {
            PressMouse(mbRight);
            ReleaseMouse(mbRight);
        } else {
            ClickAt(Control, mbRight);
        }
        ASSERT_TRUE(PumpUntil([&] { return script.IsFinished(); }));
        PumpMessages();
    }
    ASSERT_TRUE(destroyed);
    EXPECT_FALSE(IsWindow(Editor));
    Plug.ShowTheLibraryStillWorks();
}

TEST_P(DestroyedAtTheWorstMoment, InTheMiddleOfADrag) {
    MoveMouse(Control);
    PressMouse();
    MoveMouse(Control + TPoint{0, -20});
    EXPECT_NE(GetCapture(), nullptr) << "the control follows the mouse";
    Plug.Destroy();
    MoveMouse(Control + TPoint{0, -40});
    ReleaseMouse();
    PumpMessages();
    EXPECT_FALSE(IsWindow(Editor));
    EXPECT_EQ(GetCapture(), nullptr) << "no window of the instance keeps the mouse";
    Plug.ShowTheLibraryStillWorks();
}

INSTANTIATE_TEST_SUITE_P(Hostile, DestroyedAtTheWorstMoment, testing::ValuesIn(kPlaces), PlaceName);

constexpr int kRounds = 100;
constexpr int kWarmUpRounds = 3;
/// What a hundred rounds may add to the heaps without a leak, in bytes: Windows' own libraries keep a little.
constexpr std::size_t kHeapSlack = 512 << 10;

/// Threads of this process.
int CountThreads() {
    const TKernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 entry{.dwSize = sizeof(THREADENTRY32)};
    int count = 0;
    for (BOOL found = Thread32First(snapshot.get(), &entry); found; found = Thread32Next(snapshot.get(), &entry)) {
        count += entry.th32OwnerProcessID == GetCurrentProcessId();
    }
    return count;
}

/// Of all heaps of the process, in bytes: what is given out, and not what the heaps keep in reserve.
std::size_t HeapBytesInUse() {
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    heaps.resize(GetProcessHeaps(DWORD(heaps.size()), heaps.data()));
    std::size_t total = 0;
    for (const HANDLE heap : heaps) {
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData;
        }
        HeapUnlock(heap);
    }
    return total;
}

/// Keeps every library that is loaded now, but the release's own, loaded for good. Windows' libraries fill caches at
/// first, and some leak when they are unloaded.
void PinWindowsLibraries() {
    const TKernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0));
    MODULEENTRY32W entry{.dwSize = sizeof(MODULEENTRY32W)};
    for (BOOL found = Module32FirstW(snapshot.get(), &entry); found; found = Module32NextW(snapshot.get(), &entry)) {
        const std::wstring_view path = entry.szExePath;
        const bool isOurs = path.find(L"\\Shared\\") != path.npos || path.find(L"\\Plugins\\") != path.npos;
        if (!isOurs) LoadLibraryW(entry.szExePath);
    }
}

struct TLevels {
    int Threads = CountThreads();
    int KernelHandles = CountKernelHandles();
    int GdiObjects = CountGdiObjects();
    int FreeThreadSlots = CountFreeThreadSlots();
    std::size_t HeapBytes = HeapBytesInUse();
};

class HundredRounds : public testing::TestWithParam<const char*> {
protected:
    void Round(bool pinWindowsLibraries = false) {
        {
            TPlugDriver plug(GetParam());
            plug.Prepare(kRate);
            plug.OpenEditor();
            plug.Render(TSignal(2 * 4096));
            if (pinWindowsLibraries) PinWindowsLibraries();
            plug.CloseEditor();
        }
        ASSERT_TRUE(PumpUntil([] { return !GetModuleHandleA((std::string(GetParam()) + "_x64.dll").c_str()); }));
    }
};

TEST_P(HundredRounds, OfLoadOpenCloseAndUnloadLeaveNothingBehind) {
    ASSERT_NO_FATAL_FAILURE(Round(true));
    for (int round = 1; round < kWarmUpRounds; ++round) ASSERT_NO_FATAL_FAILURE(Round());
    const TLevels before;
    for (int round = 0; round < kRounds; ++round) ASSERT_NO_FATAL_FAILURE(Round());
    ASSERT_TRUE(PumpUntil([&] { return CountThreads() <= before.Threads; })) << CountThreads() - before.Threads;
    const TLevels after;
    EXPECT_EQ(after.GdiObjects, before.GdiObjects);
    EXPECT_EQ(after.FreeThreadSlots, before.FreeThreadSlots);
    // Windows' thread pool opens handles as it pleases, so only one for every round counts as a leak.
    EXPECT_LT(after.KernelHandles, before.KernelHandles + kRounds);
    EXPECT_LT(after.HeapBytes, before.HeapBytes + kHeapSlack) << (after.HeapBytes - before.HeapBytes) / 1024 << " KB";
}

INSTANTIATE_TEST_SUITE_P(Hostile, HundredRounds, testing::ValuesIn(kShippedPlugs), PlugName);

}  // namespace
