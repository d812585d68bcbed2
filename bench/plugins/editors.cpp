// The UI thread's cost, in a real window: from the host's call or the timer's message to the pixels handed to Windows.
#include <map>

#include "abi/anim_timer.h"
#include "base/display_setup.h"
#include "plugins/subjects.h"
#include "support/scratch_registry.h"
#include "support/timing.h"
#include "support/voice.h"

namespace {

constexpr int kNormalPPI = 96, kDoublePPI = 192;
constexpr int kRounds = 3, kRepaints = 30, kFrames = 30, kStepsOfEachControl = 8;
/// A little more sound than a frame lasts.
constexpr int kBlocksPerFrame = 4;
/// A parameter with fewer values is a switch, which may restyle the whole editor.
constexpr int kFewestKnobValues = 100;
constexpr DWORD kPatienceMilliseconds = 1000;
/// Longer than any control takes to glide to a value.
constexpr int kMostSettlingFrames = 120;

constexpr double kMostForRepaint = kDefaultAnimInterval / 4.0, kMostForFrame = kDefaultAnimInterval / 16.0;  // ms
constexpr double kMostForDoublePPI = 4.5;

struct TEditorTimes {
    /// A still frame pays for what runs at every frame, such as following the mouse for hints.
    TBestTime Repaint, StillFrame, SpectrumFrame, ClosedFrame;
    /// By parameter, for those whose control is in sight.
    std::map<int, TBestTime> Steps;
    int PaintsWhileClosed = 0;

    double DearestStep() const {
        double dearest = 0;
        for (const auto& [index, step] : Steps) dearest = std::max(dearest, step.Seconds);
        return dearest;
    }
};

/// Counts the paint messages that are sent to this thread's windows, and so pass no queue.
class TSentPaintCounter {
public:
    TSentPaintCounter() { Count = 0; }
    TSentPaintCounter(const TSentPaintCounter&) = delete;
    TSentPaintCounter& operator=(const TSentPaintCounter&) = delete;
    ~TSentPaintCounter() { UnhookWindowsHookEx(FHook); }

    static inline int Count = 0;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HC_ACTION) Count += reinterpret_cast<const CWPSTRUCT*>(lParam)->message == WM_PAINT;
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    HHOOK FHook = SetWindowsHookExW(WH_CALLWNDPROC, Hook, nullptr, GetCurrentThreadId());
};

class TEditorRun {
public:
    TEditorRun(const TSubject& subject, const std::vector<float>& voice, TEditorTimes& times)
        : FLibrary(InstalledPlugPath(subject.Product)), FRunning(FLibrary, subject), FVoice(voice), FTimes(times) {
        FPlug.ShowEditor(FFrame.Handle);
        DispatchWaiting();
        TimeRepaints();
        TimeStillFrames();
        if (subject.HasSpectrum) TimeSpectrum();
        TimeSteps();
        FPlug.ShowEditor(nullptr);
        DispatchWaiting();
        WatchClosedEditor(subject.HasSpectrum);
    }

private:
    void TimeRepaints() {
        constexpr UINT kAllAtOnce = RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW;
        FTimes.Repaint.Add(
            BestSeconds([&] { RedrawWindow(FPlug.Plug().EditorHandle, nullptr, nullptr, kAllAtOnce); }, 1, kRepaints));
    }

    void TimeStillFrames() {
        for (int frame = 0; frame < kFrames; ++frame) {
            AwaitFrame();
            FTimes.StillFrame.Add(SecondsFor(DispatchWaiting));
        }
    }

    void TimeSpectrum() {
        for (int frame = 0; frame < kFrames; ++frame) {
            PlayOneFrame();
            TimePaintedFrame(FTimes.SpectrumFrame, [] {});
        }
    }

    void TimeSteps() {
        for (int index = 0; index < FPlug.ParamCount(); ++index) {
            if (FPlug.ValueAt(index, 1) - FPlug.ValueAt(index, 0) < kFewestKnobValues) continue;
            // A host that turns one control pays for no other control's glide.
            Settle();
            TBestTime& best = FTimes.Steps[index];
            for (int step = 0; step < kStepsOfEachControl; ++step) TimePaintedFrame(best, [&] { Turn(index, step); });
            if (std::isinf(best.Seconds)) FTimes.Steps.erase(index);
        }
    }

    void WatchClosedEditor(bool hasSpectrum) {
        for (int frame = 0; hasSpectrum && frame < kFrames; ++frame) {
            PlayOneFrame();
            AwaitFrame();
            FTimes.ClosedFrame.Add(SecondsFor(DispatchWaiting));
        }
        const TSentPaintCounter sent;
        for (int index = 0; index < FPlug.ParamCount(); ++index) {
            PlayOneFrame();
            Turn(index, index);
            Sleep(kDefaultAnimInterval);
            FTimes.PaintsWhileClosed += DispatchWaiting();
        }
        FTimes.PaintsWhileClosed += sent.Count;
    }

    /// The change and the animation frame that shows it, unless that paints nothing.
    static void TimePaintedFrame(TBestTime& best, auto change) {
        AwaitFrame();
        int paints = 0;
        const double seconds = SecondsFor([&] {
            change();
            paints = DispatchWaiting();
        });
        if (paints > 0) best.Add(seconds);
    }

    /// Until a frame paints nothing.
    static void Settle() {
        for (int frame = 0; frame < kMostSettlingFrames; ++frame) {
            AwaitFrame();
            if (DispatchWaiting() == 0) return;
        }
    }

    static void AwaitFrame() {
        MsgWaitForMultipleObjectsEx(0, nullptr, kPatienceMilliseconds, QS_POSTMESSAGE, MWMO_INPUTAVAILABLE);
    }

    void Turn(int index, int step) { FPlug.SetParam(index, FPlug.ValueAt(index, step % 2 ? 0.6 : 0.7)); }

    void PlayOneFrame() {
        float out[kBlockSamples];
        for (int block = 0; block < kBlocksPerFrame; ++block)
            FRunning.Render(&FVoice[FBlocksPlayed++ * kBlockSamples], out);
    }

    const TEditorFrame FFrame;
    const TPlugLibrary FLibrary;
    TRunningPlug FRunning;
    TPlugInstance& FPlug = FRunning.Plug;
    const std::vector<float>& FVoice;
    int FBlocksPlayed = 0;
    TEditorTimes& FTimes;
};

/// A library reads the scale when it is loaded.
void RunAt(int ppi, const TSubject& subject, const std::vector<float>& voice, TEditorTimes& times) {
    TScratchRegistry registry;
    registry.Write(kSharedSettingsKey, L"Main PPI", std::to_wstring(ppi));
    const TEditorRun run(subject, voice, times);
}

void ReportBothScales(std::string_view what, double normal, double doubled, double mostMilliseconds) {
    ReportFigure(what, 1000 * normal, "ms", mostMilliseconds);
    ReportRatio(fmt::format("    at {} PPI", kDoublePPI), doubled / normal, "that", kMostForDoublePPI);
}

void Measure(const TSubject& subject, const std::vector<float>& voice) {
    TEditorTimes normal, doubled;
    for (int round = 0; round < kRounds; ++round) {
        RunAt(kNormalPPI, subject, voice, normal);
        RunAt(kDoublePPI, subject, voice, doubled);
    }
    ReportBothScales(fmt::format("{}: full repaint", subject.Name), normal.Repaint.Seconds, doubled.Repaint.Seconds,
                     kMostForRepaint);
    ReportFigure("  still frame, before any sound", 1000 * normal.StillFrame.Seconds, "ms");
    ReportBothScales("  step of the dearest knob or slider", normal.DearestStep(), doubled.DearestStep(),
                     kMostForFrame);
    if (subject.HasSpectrum) {
        ReportBothScales("  spectrum frame", normal.SpectrumFrame.Seconds, doubled.SpectrumFrame.Seconds,
                         kMostForFrame);
        ReportFigure("  closed: frame", 1000 * normal.ClosedFrame.Seconds, "ms");
    }
    ReportFigure("  closed: while it plays and is automated", normal.PaintsWhileClosed + doubled.PaintsWhileClosed,
                 "paints", 0);
}

}  // namespace

void MeasureEditors(const std::vector<float>& voice) {
    ReportHeading(fmt::format("Editors at {} PPI, where a frame lasts {} ms", kNormalPPI, kDefaultAnimInterval));
    for (const TSubject& subject : Subjects()) Measure(subject, voice);
}
