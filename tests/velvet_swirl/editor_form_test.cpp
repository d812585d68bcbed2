// The editor linked into the test, for what cannot be seen from outside the library.
#include "velvet_swirl/editor_form.h"

#include <gtest/gtest.h>

#include "base/startup.h"
#include "controls/startup.h"
#include "forms/startup.h"
#include "graphics/startup.h"
#include "platform/ui/startup.h"
#include "plugin/library.h"
#include "support/anim_clock.h"
#include "support/plugin/recording_host.h"
#include "velvet_swirl/chorus_plug.h"
#include "velvet_swirl/res_module.h"

namespace {

class ChorusForm : public testing::Test {
protected:
    // Runs before the members are destroyed, so the plug-in goes while its host, the clock and the
    // library are still there. A test that has destroyed it itself leaves null here.
    ~ChorusForm() override {
        if (Plug) Plug->DestroyInstance();
    }

    // Changes a parameter as the host does, updating both value and control. The tests imitate the
    // user by setting the control itself.
    void SetFromHost(TChorusParam param, int value) {
        Plug->HandleParam(param, value, pfUpdateValue | pfUpdateControl);
    }

    // The order of the members matters: the library is started before the plug-in is made and
    // stopped after everything else is gone.
    TStartupSequence Library{std::array{kPlatformStartup, kBaseStartup, kGraphicsStartup, kControlsStartup,
                                        kFormsStartup, kPluginStartup, TStartupStep{.Stop = FreeChorusResModule}}};
    TManualAnimClock Clock;
    TRecordingHost Host;
    TChorusPlug* Plug = static_cast<TChorusPlug*>(CreateInstance<TChorusPlug>(&Host, Host.Tag()));
    // Refers to the plug-in's own form, so it must not be used once the plug-in is destroyed.
    TChorusEditorForm& Form = static_cast<TChorusEditorForm&>(*Plug->EditorForm());
};

TEST_F(ChorusForm, TheLampFadesInOverThirteenTicksAndTheFadeEndsWithTheForm) {
    // Fades left from opening must end first, or they would be counted with the one under test.
    ASSERT_TRUE(Clock.RunUntilIdle());
    Form.ModeSelect->SetValueEx(cmChorus2, true);
    // One tick at once, eleven here and one more below make the thirteen.
    Clock.Step(11);  // the first tick came at once
    EXPECT_FALSE(Clock.IsIdle());
    Clock.Step();
    EXPECT_TRUE(Clock.IsIdle());

    Form.ModeSelect->SetValueEx(cmCustom, true);
    ASSERT_FALSE(Clock.IsIdle());
    // Clears the pointer first, so that the fixture does not destroy the plug-in again.
    std::exchange(Plug, nullptr)->DestroyInstance();
    EXPECT_TRUE(Clock.IsIdle());
}

TEST_F(ChorusForm, TheModeDecidesWhichControlsLookActiveWhoeverChoosesIt) {
    const auto inactive = [&] {
        std::vector<int> params;
        for (const TCustomSelector* control : Form.ParamControls) {
            const auto* wheel = dynamic_cast<const TCustomWheel*>(control);
            const auto* box = dynamic_cast<const TCustomQuickBtn*>(control);
            if (wheel ? wheel->Options().Has(wwShowDisabled) : box && box->Options().Has(tbShowDisabled)) {
                params.push_back(int(control->Tag()));
            }
            // Looking inactive is only a matter of drawing: the control must still take input.
            EXPECT_TRUE(control->Enabled());
        }
        return params;
    };
    // These are the controls' tags, which number their parameters, in the order of
    // `ParamControls`.
    const std::vector kCustomOnly{2, 4, 5, 6, 7, 9, 10, 11, 16};
    EXPECT_EQ(inactive(), kCustomOnly);
    SetFromHost(cpMode, cmCustom);
    EXPECT_EQ(inactive(), std::vector<int>{});
    SetFromHost(cpMode, cmChorus2);
    EXPECT_EQ(inactive(), kCustomOnly);

    Form.ModeSelect->SetValueEx(cmCustom, true);
    EXPECT_EQ(inactive(), std::vector<int>{});
    EXPECT_EQ(Plug->ParamValue(cpMode), cmCustom);
    Form.ModeSelect->SetValueEx(cmChorus1, true);
    EXPECT_EQ(inactive(), kCustomOnly);
}

TEST_F(ChorusForm, TheSpeedsPausesFollowTheSyncWhoeverSwitchesIt) {
    SetFromHost(cpSync, 1);
    EXPECT_EQ(Form.LFOSpeedWheel->Pauses().size(), 7u);
    Form.LFOSpeedHostSyncCheckBox->SetDownEx(false, true);
    // Without the sync a single pause is left, at 49152, in place of the seven.
    EXPECT_EQ(Form.LFOSpeedWheel->Pauses(), std::vector{49152});
}

}  // namespace
