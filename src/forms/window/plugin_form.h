#pragma once

#include "forms/window/custom_form.h"
#include "forms/window/wp_control.h"

/// The base of every plug-in's editor. The form itself stays hidden: it owns the controls, and lends the
/// `TWPControlForm` that holds them to the host's window. It has no border and may lie anywhere.
class TPluginSupportForm : public TCustomWPForm {
public:
    explicit TPluginSupportForm(TComponent* owner);

    /// Offers a key to the focused control before it looks at it itself.
    void WndProc(TMessage& message) override;
    /// Inside a foreign window and without an active control, it leaves the focus to that window.
    void SetFocus() override;
    void ConstrainPosition(int&, int&, int) const override {}
    void Paint() override { FillBackground(*this); }

protected:
    void HandleMessage(TMessage& message) override;
};
