#include "controls/bases/quick_canvas.h"

#include "controls/painting/paint_list.h"

namespace {

void ApplyDispMetrics(TWinControl& window, const TDispMetrics& metrics) {
    if (&GetControlDispMetrics(window) == &metrics) return;
    SetControlDispMetrics(window, metrics);
    if (metrics.PPI() == kDesignPPI) return;
    const TPaintListLock lock(window);
    window.ScaleBy(metrics.PPI(), kDesignPPI);
}

}  // namespace

TQuickControlCanvasEx::TQuickControlCanvasEx(TControl& control, TQuickOptions options)
    : TControlCanvas(control), Options(options) {}

TQuickControlCanvasEx::~TQuickControlCanvasEx() = default;

TQuickPaintList& TQuickControlCanvasEx::PaintList() {
    if (!FPaintList) FPaintList = std::make_unique<TQuickPaintList>();
    return *FPaintList;
}

TQuickControlCanvasEx* FindQuickCanvas(const TControl& control) {
    return dynamic_cast<TQuickControlCanvasEx*>(&control.Canvas());
}

TQuickOptions GetControlQuickOptions(const TControl& control) {
    const TQuickControlCanvasEx* canvas = FindQuickCanvas(control);
    return canvas ? canvas->Options : TQuickOptions{};
}

void SetControlQuickOptions(TControl& control, TQuickOptions options) {
    if (auto* owner = dynamic_cast<IQuickOptionsOwner*>(&control)) owner->SetQuickOptions(options);
}

const TDispMetrics& GetControlDispMetrics(const TControl& control) {
    const TQuickControlCanvasEx* canvas = FindQuickCanvas(control);
    return canvas ? *canvas->DispMetrics : DefaultMetrics();
}

void SetControlDispMetrics(TControl& control, const TDispMetrics& metrics) {
    if (TQuickControlCanvasEx* canvas = FindQuickCanvas(control)) canvas->DispMetrics = &metrics;
    if (const TWinControl* window = control.AsWinControl()) {
        for (TControl* child : window->Controls()) SetControlDispMetrics(*child, metrics);
    }
}

void ApplyMainDispMetrics(TWinControl& window) { ApplyDispMetrics(window, MainMetrics()); }

void ApplyPopupDispMetrics(TWinControl& window) { ApplyDispMetrics(window, PopupsMetrics()); }
