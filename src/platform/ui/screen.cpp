#include "platform/ui/screen.h"

#include <algorithm>
#include <utility>

#include "platform/ui/win_control.h"

namespace {

/// The nearest of Windows' own cursors; the arrow where it has nothing like it.
LPCWSTR SystemCursorName(TCursor cursor) {
    switch (cursor) {
        case crCross: return IDC_CROSS;
        case crIBeam: return IDC_IBEAM;
        case crSizeNESW: return IDC_SIZENESW;
        case crSizeNWSE: return IDC_SIZENWSE;
        case crSizeNS:
        case crVSplit: return IDC_SIZENS;
        case crSizeWE:
        case crHSplit: return IDC_SIZEWE;
        case crUpArrow: return IDC_UPARROW;
        case crHourGlass:
        case crSQLWait: return IDC_WAIT;
        case crNo:
        case crNoDrop: return IDC_NO;
        case crAppStart: return IDC_APPSTARTING;
        case crHelp: return IDC_HELP;
        case crHandPoint: return IDC_HAND;
        case crSizeAll: return IDC_SIZEALL;
        default: return IDC_ARROW;
    }
}

int CALLBACK AddFontName(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM names) {
    reinterpret_cast<std::vector<std::wstring>*>(names)->emplace_back(font->lfFaceName);
    return TRUE;
}

}  // namespace

TScreen& Screen() {
    static TScreen screen;
    return screen;
}

TMonitor TScreen::MonitorFromWindow(HWND window) const {
    RECT bounds;
    return GetWindowRect(window, &bounds) ? NearestMonitor(AsRect(bounds)) : Monitors().front();
}

TRect TScreen::DesktopRect() const {
    TRect desktop;
    for (const TMonitor& monitor : Monitors()) desktop = desktop.Union(monitor.BoundsRect);
    return desktop;
}

int TScreen::PixelsPerInch() const { return GetDeviceCaps(TWindowDC(), LOGPIXELSY); }

std::vector<std::wstring> TScreen::Fonts() const {
    std::vector<std::wstring> names;
    LOGFONTW any{.lfCharSet = DEFAULT_CHARSET};
    EnumFontFamiliesExW(TWindowDC(), &any, AddFontName, reinterpret_cast<LPARAM>(&names), 0);
    std::ranges::sort(names);
    names.erase(std::ranges::unique(names).begin(), names.end());
    return names;
}

HCURSOR TScreen::Cursors(TCursor cursor) const {
    if (cursor == crNone) return nullptr;
    if (const auto entry = FCursors.find(cursor); entry != FCursors.end()) return entry->second.Handle;
    const bool isStandard = cursor >= crSizeAll && cursor <= crDefault;
    return isStandard ? LoadCursorW(nullptr, SystemCursorName(cursor)) : Cursors(crDefault);
}

void TScreen::SetCursors(TCursor cursor, HCURSOR handle) { ReplaceCursor(cursor, {handle, TCursorHandle(handle)}); }

void TScreen::SetExternalCursor(TCursor cursor, HCURSOR handle) { ReplaceCursor(cursor, {handle}); }

void TScreen::ReplaceCursor(TCursor cursor, TCursorEntry entry) {
    const auto former = FCursors.extract(cursor);
    if (entry.Handle) FCursors.emplace(cursor, std::move(entry));
    // Windows does not destroy the cursor that it is showing.
    if (former && GetCursor() == former.mapped().Handle) ::SetCursor(Cursors(cursor));
}

void TScreen::ResetCursors() {
    while (!FCursors.empty()) ReplaceCursor(FCursors.begin()->first, {});
}

void TScreen::SetCursor(TCursor cursor) {
    if (std::exchange(FCursor, cursor) != cursor) RefreshCursor();
}

void TScreen::RefreshCursor() {
    POINT mouse;
    if (FCursor != crDefault) {
        ::SetCursor(Cursors(FCursor));
    } else if (const TControl* capture = GetCaptureControl()) {
        ::SetCursor(Cursors(capture->Cursor()));
    } else if (TWinControl* under = GetCursorPos(&mouse) ? FindControl(WindowFromPoint(mouse)) : nullptr) {
        const LRESULT hit = under->Perform(WM_NCHITTEST, 0, PointToLParam(AsPoint(mouse)));
        under->Perform(WM_SETCURSOR, WPARAM(under->Handle()), MAKELPARAM(hit, WM_MOUSEMOVE));
    }
}
