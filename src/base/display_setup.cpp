/*
 * Collects monitor densities, screen density and registry values and turns them into the scales of
 * the four process-wide metrics. InitDisplayMetrics measures the monitor first because
 * ApplyPPISettings falls back on that result for the true density. A density of 0 stands for "not
 * known" or "not chosen" throughout, and ChosenOr replaces it with the next best source.
 */
#include "base/display_setup.h"

#include <algorithm>
#include <utility>

#include "base/display_metrics.h"
#include "base/newer_windows.h"
#include "base/reg_ini_file.h"
#include "base/settings.h"
#include "base/translation/gettext.h"
#include "platform/ui/screen.h"

namespace {

constexpr int kHighestMonitorPPI = 400;
/// However large the scale, the desktop keeps this many design pixels of height.
constexpr int kLeastDesktopHeight = 512;

bool isInitialized = false;
int rawMonitorPPI = 0;
int effectiveMonitorPPI = 0;
std::wstring scalingNotice;

int ReadSetting(const wchar_t* name, int fallback) {
    return TQuickRegIniFile().ReadInteger(kSharedSettingsKey, name, fallback);
}

int FirstMonitorPPI(MONITOR_DPI_TYPE kind) {
    const auto getDpi = NewerWindows().GetDpiForMonitor;
    UINT x = 0, y = 0;
    if (!getDpi || FAILED(getDpi(Screen().Monitors().front().Handle, kind, &x, &y))) return 0;
    // Averages both directions before limiting them, so 90 and 92 give 91 and then 96.
    return std::clamp(static_cast<int>(x + y) / 2, kDesignPPI, kHighestMonitorPPI);
}

int ChosenOr(int ppi, int fallback) { return ppi >= kDesignPPI ? ppi : fallback; }

int NearestWholeScale(int ppi) {
    // Adding half a step before the whole-number division rounds to the nearest multiple of 96:
    // 143 gives 96, and 144 gives 192. Limiting the input to 400 keeps the result at 384 or less.
    return (std::min(ppi, kHighestMonitorPPI) + kDesignPPI / 2) / kDesignPPI * kDesignPPI;
}

void ClipToDesktop(int& ppi) {
    // A desktop 1080 pixels high allows 1080 * 96 / 512 = 202. On a very low desktop the limit can
    // fall below 96, but SetPPI raises it to 96 again.
    const int limit = Screen().DesktopRect().Height() * kDesignPPI / kLeastDesktopHeight;
    if (ppi <= limit) return;
    ppi = limit;
    scalingNotice = gettext(L"The GUI scaling factor has been clipped for safety on this desktop.");
}

}  // namespace

void InitDisplayMetrics() {
    // The flag is set before the work starts, so a call that arrives during it returns as well.
    if (std::exchange(isInitialized, true)) return;
    rawMonitorPPI = FirstMonitorPPI(MDT_RAW_DPI);
    effectiveMonitorPPI = FirstMonitorPPI(MDT_EFFECTIVE_DPI);
    // Where Windows lacks this function, the process counts as aware.
    if (const auto isAware = NewerWindows().IsProcessDPIAware; !isAware || isAware()) {
        const int ppi = Screen().PixelsPerInch();
        ApplyPPISettings(ppi, ppi, ppi, ppi, ppi);
    }
    ReadSharedGuiSettings();
    ReadHighVisibility();
}

void DoneDisplayMetrics() {
    isInitialized = false;
    scalingNotice.clear();
}

void ReadSharedGuiSettings() {
    SetInputDeviceType(static_cast<TInputDeviceType>(ReadSetting(L"Input device type", idtMouse)),
                       TCursorRefresh::Skip);
    // Handing in the current value as the fallback lets a missing entry leave the setting
    // unchanged.
    SetFancyAnimations(ReadSetting(L"Fancy animations", FancyAnimationLevel()));
    SetSmoothingFactor(ReadSetting(L"Smoothing factor", SmoothingFactor()));
    SetMenuTransparency(ReadSetting(L"Menu transparency", MenuTransparency()) != 0);
    SetCursorsPPI(ReadSetting(L"Cursors PPI", 0));
    // Must precede ApplyPPISettings, whose SetPPI calls read the flags to choose the line widths.
    SetPPIFlags(TPPIFlags::FromBits(ReadSetting(L"PPI flags", ppiScaleLines)));
    ApplyPPISettings(ReadSetting(L"Main PPI", 0), ReadSetting(L"Popups PPI", 0), ReadSetting(L"Toolbars PPI", 0),
                     ReadSetting(L"Rounded PPI", 0), ReadSetting(L"True PPI", 0));
}

void ReadHighVisibility() { SetSharedHighVisibility(ReadSetting(L"High Visibility", SharedHighVisibility()) != 0); }

void ApplyPPISettings(int main, int popups, int toolbars, int rounded, int truePPI) {
    // Settled first, since the other scales fall back on it.
    main = ChosenOr(main, std::max(Screen().PixelsPerInch(), kDesignPPI));
    popups = ChosenOr(popups, main);
    toolbars = ChosenOr(toolbars, main);
    for (int* ppi : {&main, &popups, &toolbars}) ClipToDesktop(*ppi);
    // Comes after the clipping, so the last resort is the clipped main scale. A chosen or measured
    // true density is not clipped, because it describes the monitor and not a preference.
    truePPI = ChosenOr(truePPI, ChosenOr(rawMonitorPPI, main));

    MainMetrics().SetPPI(main, truePPI);
    PopupsMetrics().SetPPI(popups, truePPI);
    ToolbarsMetrics().SetPPI(toolbars, truePPI);
    RoundedMetrics().SetPPI(NearestWholeScale(ChosenOr(rounded, main)), truePPI);
    // Listeners hear of the change only when all four metrics are set, so none of them sees a
    // mixture of old and new scales.
    NotifySettingsListeners(TSettingsEvent::MenuLook);
    NotifySettingsListeners(TSettingsEvent::Scale);
}

const std::wstring& PendingScalingNotice() { return scalingNotice; }

int RawMonitorPPI() { return rawMonitorPPI; }

int EffectiveMonitorPPI() { return effectiveMonitorPPI; }
