// The canvas that makes a control part of the toolkit. UI thread only.
#pragma once

#include <memory>

#include "base/display_metrics.h"
#include "controls/bases/quick_options.h"
#include "platform/ui/control.h"

class TDIB;
class TQuickPaintList;

/// Painting, invalidation and scaling know a control only by this. So a form takes part by installing one with
/// `SetCanvas` and being an `IQuickOptionsOwner`; see also bases/quick_window.h.
class TQuickControlCanvasEx final : public TControlCanvas {
public:
    explicit TQuickControlCanvasEx(TControl& control, TQuickOptions options = {});
    ~TQuickControlCanvasEx() override;

    /// What `Paint` draws into, with origin and clip set for the control. Null outside painting.
    TDIB* DIB = nullptr;
    /// Set while a window with `qoTopLayer` paints over its children.
    bool TopLayer = false;
    /// A copy of the control's word.
    TQuickOptions Options;
    /// Borrowed.
    const TDispMetrics* DispMetrics = &DefaultMetrics();

    /// Made on first use.
    TQuickPaintList& PaintList();
    TQuickPaintList* ExistingPaintList() const { return FPaintList.get(); }

private:
    std::unique_ptr<TQuickPaintList> FPaintList;
};

/// Null for a control that is not of the toolkit.
TQuickControlCanvasEx* FindQuickCanvas(const TControl& control);

/// Any other control has no options and cannot be given any.
TQuickOptions GetControlQuickOptions(const TControl& control);
void SetControlQuickOptions(TControl& control, TQuickOptions options);

/// The scale that the control paints and measures with; 96 PPI for one that is not of the toolkit.
const TDispMetrics& GetControlDispMetrics(const TControl& control);
/// Lends the metrics to the control and all that it holds. Nothing is scaled.
void SetControlDispMetrics(TControl& control, const TDispMetrics& metrics);

/// These bring a window that was designed at 96 PPI to the scale of forms or of popups, once.
void ApplyMainDispMetrics(TWinControl& window);
void ApplyPopupDispMetrics(TWinControl& window);
