/*
 * Common ground for the editing tests: a window with a hand-driven animation clock, and helpers
 * that add a field and give it the focus.
 */
#pragma once

#include "forms/memo/memo.h"
#include "support/anim_clock.h"
#include "support/controls/test_window.h"
#include "support/forms/environment.h"
#include "support/ui/ui_test.h"

class TEditingTest : public TUiTest {
protected:
    static constexpr TColor kPaper = 0x2B2721;

    template <class T = TQuickCustomMemo>
    T& AddMemo(const TRect& bounds, TQuickMemoOptions options, const std::wstring& text) {
        return *Window.Add<T>(bounds, [&](T& it) {
            it.SetColor(kPaper);
            it.SetScrollerColor(TTestWindow::kBackground);
            it.SetOptions(options);
            it.SetText(text);
        });
    }

    TQuickEdit& AddEdit(const std::wstring& text, TQuickMemoOptions options = {}) {
        return AddMemo<TQuickEdit>({10, 10, 190, 34}, options | qmSingleLine, text);
    }

    void Focus(TWinControl& control) {
        /* A hidden window cannot take the focus, so it is shown first. */
        Window.Show();
        control.SetFocus();
        PumpMessages();
    }

    /* Declared before Window, so it is created earlier and destroyed later. */
    TManualAnimClock Clock;
    TTestWindow Window{420, 260};
};
