#include "forms/placement.h"

#include <algorithm>

#include "platform/ui/screen.h"

TMonitor ControlMonitor(const TControl* control, HWND window) {
    if (!control) return Screen().MonitorFromWindow(window);
    if (const auto* form = dynamic_cast<const TCustomForm*>(control)) return form->Monitor();
    return Screen().MonitorFromPoint(control->ClientOrigin());
}

TPoint MonitorCentredOrigin(const TControl* control, HWND window, int width, int height) {
    const TRect area = ControlMonitor(control, window).WorkareaRect;
    return {area.Left + area.Width() / 2 - width / 2, area.Top + area.Height() / 2 - height / 2};
}

void CenterFormOnMonitor(TCustomForm& form, const TControl* control, TCenterAxes axes) {
    const TPoint origin = MonitorCentredOrigin(control, nullptr, form.Width(), form.Height());
    form.SetBounds(axes.Has(centerHorizontally) ? origin.X : form.Left(),
                   axes.Has(centerVertically) ? origin.Y : form.Top(), form.Width(), form.Height());
}

TRect KeepInside(const TRect& rect, const TRect& area) {
    return TRect::FromSize(std::min(std::max(rect.Left, area.Left), area.Right - rect.Width()),
                           std::min(std::max(rect.Top, area.Top), area.Bottom - rect.Height()), rect.Width(),
                           rect.Height());
}

void PlaceFormAtPoint(TCustomForm& form, TPoint point, int margin) {
    if (point.X == kKeepPosition) point = form.BoundsRect().TopLeft();
    const TRect area = Screen().MonitorFromPoint(point).WorkareaRect.Inflated(-margin);
    form.SetBoundsRect(KeepInside(TRect::FromSize(point.X, point.Y, form.Width(), form.Height()), area));
}
