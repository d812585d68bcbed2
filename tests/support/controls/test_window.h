#pragma once

#include "controls/bases/win_control.h"
#include "platform/ui/form.h"
#include "support/controls/snapshot.h"

/// A paint root in a form of its own, built as an editor is: described at 96 PPI, then scaled. It stays off the screen
/// until `Show`; `Render` works either way.
///
///     TTestWindow window(200, 100);
///     auto* label = window.Add<TQuickLabel>({10, 10, 90, 30}, [](auto& it) { it.SetCaption(L"Pitch"); });
///     window.ScaleTo(192);
///     window.Render().Save(L"label");
class TTestWindow {
public:
    static constexpr TColor kBackground = 0x4A443F;

    TTestWindow(int width, int height, TColor background = kBackground);
    ~TTestWindow();

    TCustomForm& Form() const { return *FForm; }
    /// Filled with the background colour; its font, which children follow, is "P_Normal" in light grey.
    TQuickCustomControl& Root() const { return *FRoot; }

    /// Makes a control in the root, or in `parent`. `describe` sets it up while it is loading; then `Loaded` runs.
    template <class T>
    T* Add(const TRect& bounds, auto describe, TWinControl* parent = nullptr) {
        T* control = Create<T>(FForm.get());
        control->BeginLoading();
        control->SetParent(parent ? parent : FRoot);
        control->SetBoundsRect(bounds);
        describe(*control);
        control->EndLoading();
        return control;
    }
    template <class T>
    T* Add(const TRect& bounds) {
        return Add<T>(bounds, [](T&) {});
    }

    /// Once, after the controls are added. The main metrics keep this scale for as long as the window lives.
    void ScaleTo(int ppi);

    TSnapshot Render() const { return TSnapshot::Of(*FRoot); }

    // On the screen. Tests that use these share the desktop: mark their program DESKTOP.

    /// Shows it with its top-left corner there, and paints it.
    void Show(TPoint screenPos = {100, 100});
    /// The box around what waits to be painted.
    TRect PendingRect() const;
    void PaintPending();

    /// These put the cursor at a point of `control` and send what Windows would, to the window that has the capture or
    /// lies there. They show the window if need be. `keys` are `MK_CONTROL` and `MK_SHIFT`.
    void Press(TControl& control, TPoint point, TMouseButton button = mbLeft, WPARAM keys = 0);
    void DoublePress(TControl& control, TPoint point, WPARAM keys = 0);
    void MoveTo(TControl& control, TPoint point, WPARAM keys = 0);
    void Click(TControl& control, TPoint point, TMouseButton button = mbLeft, WPARAM keys = 0);
    void Wheel(TControl& control, TPoint point, int notches, WPARAM keys = 0);
    /// These start from wherever the cursor is now.
    void MoveBy(int dx, int dy, WPARAM keys = 0);
    void Release(TMouseButton button = mbLeft, WPARAM keys = 0);

private:
    void PutCursor(TControl& control, TPoint point);
    void SendMouse(UINT msg, WPARAM keys);

    TOwned<TCustomForm> FForm;
    TQuickCustomControl* FRoot;
    TDispMetrics FFormerMetrics = MainMetrics();
    WPARAM FHeldButtons = 0;
};
