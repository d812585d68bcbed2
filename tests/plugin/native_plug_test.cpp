#include <gtest/gtest.h>

#include "base/progress.h"
#include "base/translation/gettext.h"
#include "base/translation/gettext_instance.h"
#include "forms/menu/menu_builders.h"
#include "host/state_buffer.h"
#include "platform/core/exception.h"
#include "platform/ui/application.h"
#include "plugin/fixture/sample_plug.h"
#include "plugin/language.h"
#include "plugin/library.h"
#include "support/anim_clock.h"
#include "support/forms/environment.h"
#include "support/plugin/recording_host.h"
#include "support/scratch_registry.h"
#include "support/ui/ui_test.h"

namespace {

const auto* const kPluginEnvironment = StartUpForTests({kPluginStartup});

using TRequests = std::vector<TRecordingHost::TRequest>;
using TTexts = std::vector<std::string>;

/// An instance in this program, whose insides a test can reach.
struct TLiveInstance {
    explicit TLiveInstance(TRecordingHost& host)
        : Plug(static_cast<TSamplePlug*>(CreateInstance<TSamplePlug>(&host, host.Tag()))) {}
    ~TLiveInstance() { Destroy(); }

    void Destroy() {
        if (Plug) std::exchange(Plug, nullptr)->DestroyInstance();
    }
    void ShowEditor(HWND parent) const { Plug->HostCommand(TPlugCommand::ShowEditor, 0, AsArgument(parent)); }
    TSamplePlug* operator->() const { return Plug; }

    TSamplePlug* Plug;
};

void RaiseInTheApplication(const char* message) {
    try {
        throw Exception(message);
    } catch (...) {
        Application().HandleException(nullptr);
    }
}

class NativePlug : public testing::Test {
protected:
    TManualAnimClock Clock;
    TRecordingHost Host, OtherHost;
    TLiveInstance Plug{Host};
};

TEST_F(NativePlug, IntroducesItselfInOrder) {
    std::vector<int> ids;
    for (const auto& request : Host.Requests) ids.push_back(int(request.Id));
    EXPECT_EQ(ids, (std::vector{71, 86, 13, 46, 71, 29, 33}));
    EXPECT_EQ(Host.Requests.back().Value, 1);
    EXPECT_EQ(Plug->GetFolderName(), L"SamplePlug\\");
}

TEST_F(NativePlug, TheNewestReportsAndHandsOverToTheOldest) {
    TRecordingHost thirdHost;
    TLiveInstance second(OtherHost), third(thirdHost);
    RaiseInTheApplication("For the third");
    EXPECT_EQ(thirdHost.TakeExceptions().at(0).Message, L"For the third");

    third.Destroy();
    EXPECT_EQ(Plug->Farewells, std::vector{true});
    EXPECT_EQ(second->Farewells, std::vector{false});
    RaiseInTheApplication("For the first");
    EXPECT_EQ(Host.TakeExceptions().at(0).Message, L"For the first");
    ReportProgressText(nullptr, L"Busy", 0, 0);
    EXPECT_EQ(Host.LastHint(), "Busy");
    bool done = true;
    Application().OnIdle(nullptr, done);
    EXPECT_EQ(Host.RequestsOf(THostRequest::Idle).size(), 1u);

    Plug.Destroy();
    second.Destroy();
    EXPECT_FALSE(Application().OnException);
    EXPECT_FALSE(ProgressHandler());
}

TEST_F(NativePlug, ProgressIsALetterForEachTwentieth) {
    for (const auto& [position, total] : {std::pair{5, 10}, {-3, 10}, {11, 10}, {INT_MAX - 1, INT_MAX}, {5, 0}}) {
        ReportProgressText(nullptr, L"Café", position, total);
    }
    EXPECT_EQ(Host.Hints, (TTexts{"^.kCafé", "^.aCafé", "^.uCafé", "^.tCafé", "Café"}));
}

TEST_F(NativePlug, NoExceptionLeavesAnOperation) {
    TStateBuffer stream;
    char text[kHostTextSize] = "as it was";
    float block[] = {1, 1};
    Plug->IsBroken = true;
    EXPECT_EQ(Plug->HostCommand(TPlugCommand::Reset, 0, 0), 0);
    EXPECT_EQ(Plug->HandleParam(0, 7, pfUpdateValue), 7);
    Plug->HandleEvent(TPlugEvent::Tempo, 0);
    Plug->SaveLoadState(&stream, TRUE);
    Plug->GetText(TTextSection::ValueText, 0, 0, text);
    Plug->RenderEffect(block, block, 1);

    EXPECT_EQ(block[1], 0);
    const auto reports = Host.TakeExceptions();
    ASSERT_EQ(reports.size(), 5u) << "rendering does not call the host";
    EXPECT_EQ(reports[0].Message, L"Broken");
    EXPECT_NE(reports[0].Stack.find(L": plugin_tests.exe\r"), std::wstring::npos);
}

TEST_F(NativePlug, ParameterFlags) {
    const TCustomSelector& knob = *Plug->Editor().Params[0];
    EXPECT_EQ(Plug->HandleParam(0, 33, {}), 33);
    EXPECT_EQ(Plug->HandleParam(0, 33, pfGetValue), 100);
    EXPECT_EQ(Plug->HandleParam(0, kWholeParamRange / 4, pfFromFraction | pfUpdateValue | pfGetValue), 50);
    EXPECT_EQ(knob.Value(), 100);
    EXPECT_EQ(Plug->HandleParam(0, 0, pfGetValue | pfUpdateControl | pfShowHint), 50);
    EXPECT_EQ(knob.Value(), 50);
    EXPECT_EQ(Plug->HandleParam(0, INT_MAX, pfUpdateValue), 200);
    EXPECT_EQ(Plug->HandleParam(1, kWholeParamRange / 2, pfFromFraction), 0) << "a half goes to the even neighbour";
    for (const int index : {-1, 2}) EXPECT_EQ(Plug->HandleParam(index, 9, pfUpdateValue | pfShowHint), 9);
    EXPECT_EQ(Host.Hints, TTexts{"^b^aGain: 50%"});

    Plug->EditParam(1, 1);
    EXPECT_EQ(Host.ParamChanges, (std::vector<TRecordingHost::TParamChange>{{1, 1}}));
    EXPECT_EQ(Host.LastHint(), "^b^aGain polarity: Inverted");
}

TEST_F(NativePlug, HintsGoToTheInstanceUnderTheMouse) {
    const THostWindow window({100, 100, 500, 300}), otherWindow({520, 100, 920, 300});
    const TLiveInstance other(OtherHost);
    Plug.ShowEditor(window.Handle());
    other.ShowEditor(otherWindow.Handle());
    for (const TControl* control : std::initializer_list<TControl*>{other->Editor().Params[0], Plug->Editor().Label,
                                                                    other->Editor().Label, Plug->Editor().Params[1]}) {
        MoveMouse(CenterOf(*control));
        Clock.Step();
        MoveMouse(control->Parent()->ClientToScreen({2, 2}));
        Clock.Step();
    }
    EXPECT_EQ(Host.Hints, (TTexts{"Only a label", "", "^b^aGain polarity: Normal", ""}));
    EXPECT_EQ(OtherHost.Hints, (TTexts{"^b^aGain: 100%", "", "Only a label", ""}));
    EXPECT_EQ(Plug->ControlParamIndex(*other->Editor().Params[1]), -1);
}

TEST_F(NativePlug, ClosingAnEditorThatWasNeverOpenStillNamesItsPanel) {
    Plug.ShowEditor(nullptr);
    TWPControlForm& panel = *Plug->Editor().Panel;
    EXPECT_EQ(Plug->EditorHandle, panel.Handle());
    EXPECT_EQ(GetParent(panel.Handle()), Plug->Editor().Handle());
    EXPECT_FALSE(IsWindowVisible(panel.Handle()));
}

TEST_F(NativePlug, TicksRunOnlyWhileTheEditorIsShown) {
    const THostWindow window;
    Plug.ShowEditor(nullptr);
    for (int twice = 0; twice < 2; ++twice) Plug.ShowEditor(window.Handle());
    Clock.Step(3);
    Plug.ShowEditor(nullptr);
    EXPECT_TRUE(Clock.RunUntilIdle());
    EXPECT_EQ(Plug->Ticks, 3);

    Plug->KeepEditorTick = true;
    Plug.ShowEditor(window.Handle());
    Plug.ShowEditor(nullptr);
    Clock.Step();
    EXPECT_EQ(Plug->Ticks, 4);
    Plug.ShowEditor(window.Handle());
    Plug.Destroy();
    EXPECT_TRUE(Clock.IsIdle());
}

TEST_F(NativePlug, ParameterMenuEndsWithTheHostsEntries) {
    const auto menu = CreateOwned<TMenuItem>();
    for (const wchar_t* caption : {L"Reset", L"-", L"Stale"}) InsertQuickMenuItem(*menu, -1, caption);
    Host.MenuEntries = {{"Édit", pmfChecked}, {"Link", pmfDisabled}};
    TObject* clicked = nullptr;
    auto onClick = [&](TObject* sender) { clicked = sender; };

    Plug->BuildParamMenu(*menu, 1, 2, Bind(onClick));
    ASSERT_EQ(menu->Count(), 4);
    EXPECT_FALSE(menu->Item(1)->Visible());
    TMenuItem &edit = *menu->Item(2), &link = *menu->Item(3);
    EXPECT_EQ(edit.Caption(), L"Édit");
    EXPECT_TRUE(edit.Checked() && edit.Enabled() && !link.Checked() && !link.Enabled());
    EXPECT_EQ(link.Tag(), 1);
    edit.Click();
    EXPECT_EQ(clicked, &edit);
    EXPECT_EQ(Host.Requests.back(), (TRecordingHost::TRequest{THostRequest::ParamMenuEntry, 1, 2}));

    Host.MenuEntries.clear();
    Plug->BuildParamMenu(*menu, 1, 0, {});
    EXPECT_EQ(menu->Count(), 0);
}

TEST_F(NativePlug, SideInputsAndOutputsAreRefreshedOnRequest) {
    Plug->SideOutputs().Add({8});
    Plug->SideInputs().Add({5});
    Host.Requests.clear();
    for (const int bits : {1, 2}) Plug->HostCommand(TPlugCommand::SideIOChanged, 0, bits);
    EXPECT_EQ(Host.Requests, (TRequests{{THostRequest(72), 5, 1}, {THostRequest(73), 8, 1}}));
}

TEST_F(NativePlug, TheLatestInstanceChoosesTheLanguage) {
    TScratchRegistry registry;
    registry.Write(kLanguageSettingsKey, L"Program Language", L"de");
    registry.Write(kLanguageSettingsKey, L"Regional note names", 2);
    EXPECT_EQ(DefaultInstance().CurrentLanguage(), L"en");
    OtherHost.LanguageFolder = std::string(1023, 'x');
    OtherHost.Translations = {{"Normal", "Gewöhnlich"}};

    TLiveInstance other(OtherHost);
    EXPECT_EQ(DefaultInstance().CurrentLanguage(), L"de");
    EXPECT_EQ(RegionalNoteNames(), 2);
    EXPECT_EQ(gettext(L"Normal"), L"Gewöhnlich");
    EXPECT_EQ(other->PathManager().GetPath(THostPath::LanguageFolder).size(), 1023u);
    EXPECT_EQ(Plug->PathManager().GetPath(THostPath::LanguageFolder), L"");

    other.Destroy();
    Plug.Destroy();
    EXPECT_EQ(gettext(L"Normal"), L"Normal") << "the translator was only lent";
}

}  // namespace
