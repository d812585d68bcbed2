/*
 * The shared fixture for dialog tests: it supplies a host window, a hand-driven animation clock,
 * steps for scripts and a lookup of open forms. Remembered colours, names and palette settings are
 * global, so its private members replace them with fixed starting values for each test.
 */
#pragma once

#include <ranges>

#include "base/settings.h"
#include "controls/button/quick_button.h"
#include "forms/dialogs/color_stock.h"
#include "forms/dialogs/name_edit_form.h"
#include "forms/dialogs/palette/palette_editor.h"
#include "platform/core/scoped_value.h"
#include "platform/ui/screen.h"
#include "support/anim_clock.h"
#include "support/controls/snapshot.h"
#include "support/forms/environment.h"
#include "support/ui/ui_test.h"

/// Starts with nothing remembered, and with the palette editor as it is the first time.
class TDialogTest : public TUiTest {
protected:
    /// The newest open form of the class.
    template <class T>
    static T& Open() {
        // Goes from the newest form back, so with nested dialogs the innermost match is found.
        for (TCustomForm* form : Screen().CustomForms() | std::views::reverse) {
            if (auto* found = dynamic_cast<T*>(form)) return *found;
        }
        throw std::runtime_error("no such form is open");
    }
    static TNameEditForm& Popup() { return Open<TNameEditForm>(); }

    /// Steps for a script.
    static auto Key(WORD key) {
        return [key] { TapKey(key); };
    }
    static auto Type(std::wstring text) {
        return [text] { TypeText(text); };
    }

    void Save(TWinControl& form, const std::wstring& name) {
        // The clock moves only when told, so animations are carried forward before the picture is
        // taken.
        Clock.Advance(1000);
        TSnapshot::OfScreen(form).Save(name);
    }

    static void ScaleTo(int ppi) {
        for (TDispMetrics* metrics : {&MainMetrics(), &PopupsMetrics()}) metrics->SetPPI(ppi, kDesignPPI);
        // Changing the metrics alone does not tell the open controls, so the listeners are
        // notified as well.
        NotifySettingsListeners(TSettingsEvent::MenuLook);
    }

    // The metrics are global and would otherwise keep the scale for the next test.
    ~TDialogTest() override { ScaleTo(kDesignPPI); }

    TManualAnimClock Clock;
    THostWindow Host;

private:
    TScopedValue<TRecentList> FColors{RecentColors(), {}};
    TScopedValue<TRecentList> FNames{RecentNames(), {}};
    TScopedValue<TColor> FDefault{NameEditDefaultColor, 0};
    TScopedValue<TPaletteEditorMode> FMode{PaletteEditorMode, pemCircle};
    TScopedValue<bool> FLock{PaletteSafeLock, true};
    TScopedValue<bool> FSnap{PaletteSnap, true};
};
