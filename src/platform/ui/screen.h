#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/ui/cursors.h"
#include "platform/ui/handles.h"
#include "platform/ui/monitors.h"

class TCustomForm;

/// The desktop as this library sees it: monitors, fonts, cursors and its own forms. UI thread only.
class TScreen {
public:
    /// At least one, the primary first.
    std::vector<TMonitor> Monitors() const { return ListMonitors(); }
    /// These answer the nearest one.
    TMonitor MonitorFromPoint(TPoint point) const { return NearestMonitor(TRect::FromSize(point.X, point.Y, 1, 1)); }
    TMonitor MonitorFromRect(const TRect& rect) const { return NearestMonitor(rect); }
    TMonitor MonitorFromWindow(HWND window) const;
    /// Of the primary monitor.
    TRect WorkAreaRect() const { return Monitors().front().WorkareaRect; }
    /// The rectangle around all monitors.
    TRect DesktopRect() const;
    int PixelsPerInch() const;

    /// The names of the installed font families, sorted.
    std::vector<std::wstring> Fonts() const;

    /// The handle for a cursor; that of `crDefault` for one that is unknown. Borrowed.
    HCURSOR Cursors(TCursor cursor) const;
    /// Replaces an entry of the table and takes the handle over. Null brings the system's cursor back.
    void SetCursors(TCursor cursor, HCURSOR handle);
    /// The same with a handle that stays its maker's.
    void SetExternalCursor(TCursor cursor, HCURSOR handle);
    /// Brings all the system's cursors back.
    void ResetCursors();
    /// Unless it is `crDefault`, this one is shown instead of the controls' own.
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor cursor);
    /// Shows the cursor that belongs at the mouse's place, when that is in a window of ours.
    void RefreshCursor();

    /// Every form that exists, the oldest first.
    const std::vector<TCustomForm*>& CustomForms() const { return FForms; }
    /// The innermost form that had the focus last; null when that one is gone.
    TCustomForm* ActiveForm() const { return FActiveForm; }

private:
    friend class TCustomForm;
    friend class TWinControl;

    struct TCursorEntry {
        HCURSOR Handle = nullptr;
        TCursorHandle Owned;
    };
    void ReplaceCursor(TCursor cursor, TCursorEntry entry);

    std::map<TCursor, TCursorEntry> FCursors;
    TCursor FCursor = crDefault;
    std::vector<TCustomForm*> FForms;
    TCustomForm* FActiveForm = nullptr;
};

TScreen& Screen();
