#pragma once

#include <ostream>

#include "base/settings.h"
#include "forms/window/custom_form.h"
#include "support/anim_clock.h"
#include "support/controls/snapshot.h"
#include "support/forms/environment.h"
#include "support/ui/ui_test.h"

inline void PrintTo(const TRect& rect, std::ostream* out) {
    *out << rect.Left << ", " << rect.Top << " to " << rect.Right << ", " << rect.Bottom;
}

inline constexpr TColor kFace = 0x3B3731;

class TFormTest : public TUiTest {
protected:
    ~TFormTest() override {
        Owner.reset();
        SetFancyAnimations(FFormerLevel);
        MainMetrics() = FFormerMetrics;
    }

    /// A hidden form whose content lies at `content`, with a border of this width on every side.
    template <class T = TCustomWPForm>
    T& MakeForm(const TRect& content, int border = 0, TWinControl* parent = nullptr) {
        T& form = *Create<T>(Owner.get());
        form.SetBorderStyle(TFormBorderStyle::bsNone);
        form.SetColor(kFace);
        form.SetParent(parent);
        form.SetWindowBorder({border, border, border, border});
        form.SetContentBounds(content.Left, content.Top, content.Width(), content.Height());
        return form;
    }

    template <class T = TCustomWPForm>
    T& ShowForm(const TRect& content, int border = 0, TWinControl* parent = nullptr) {
        T& form = MakeForm<T>(content, border, parent);
        form.Show();
        PumpMessages();
        return form;
    }

    static void ScaleTo(TCustomWPForm& form, int ppi) {
        MainMetrics().SetPPI(ppi, kDesignPPI);
        ApplyMainDispMetrics(form);
    }

    TManualAnimClock Clock;
    TOwned<TComponent> Owner = CreateOwned<TComponent>();

private:
    int FFormerLevel = FancyAnimationLevel();
    TDispMetrics FFormerMetrics = MainMetrics();
};
