/*
 * Checks how display settings reach the scaled metrics and the listeners, either from texts in the
 * registry or through direct setter calls. The settings are shared by the whole process, so the
 * fixture swaps in a fixed monitor list and puts the settings back after each test. Registry
 * values take effect only when the metrics are shut down and started again, while ApplyPPISettings
 * works at once.
 */
#include "base/display_setup.h"

#include <gtest/gtest.h>

#include "base/display_metrics.h"
#include "base/settings.h"
#include "platform/ui/monitors.h"
#include "support/scratch_registry.h"

namespace {

class DisplaySetup : public testing::Test {
protected:
    DisplaySetup() { ListMonitors.Replace(Bind<&DisplaySetup::Monitors>(this)); }
    ~DisplaySetup() override {
        // An empty binding takes the fixture's own method out of the hook before the fixture is
        // gone; the calls after it undo what the tests changed, since later tests share these
        // settings.
        ListMonitors.Replace({});
        SetFancyAnimations(2);
        SetMenuTransparency(true);
        SetSharedHighVisibility(false);
        SetInputDeviceType(idtMouse);
        SetPPIFlags(ppiScaleLines);
        ApplyPPISettings(0, 0, 0, 0, 0);
    }

    // With this single desktop of 1920 by 1080 the largest scale the tests get is 2, so the
    // clipping does not depend on the real screen.
    std::vector<TMonitor> Monitors() const { return {{.BoundsRect = {0, 0, 1920, 1080}}}; }
};

TEST_F(DisplaySetup, RegistryTextsBecomeSettings) {
    TScratchRegistry registry;
    for (const auto& [name, text] : {std::pair<const wchar_t*, const wchar_t*>{L"Input device type", L"2"},
                                     {L"Fancy animations", L"3"},
                                     {L"Smoothing factor", L"much"},
                                     {L"Menu transparency", L"0"},
                                     {L"High Visibility", L"1"},
                                     {L"Main PPI", L"192"},
                                     {L"Popups PPI", L"144"},
                                     {L"True PPI", L"288"},
                                     {L"PPI flags", L"0"}}) {
        registry.Write(kSharedSettingsKey, name, text);
    }
    // Written as a number, unlike the texts above. The toolbars end up at 2, which is the main
    // scale of 192 / 96, and not at 120 / 96 = 1.25.
    registry.Write(kSharedSettingsKey, L"Toolbars PPI", 120);
    // The metrics must be closed first so that starting them reads the scratch registry afresh.
    DoneDisplayMetrics();
    InitDisplayMetrics();

    EXPECT_EQ(InputDeviceType(), idtTouch);
    EXPECT_EQ(FancyAnimationLevel(), 3);
    EXPECT_EQ(SmoothingFactor(), 128);
    EXPECT_FALSE(MenuTransparency());
    EXPECT_TRUE(SharedHighVisibility());
    EXPECT_EQ(MainMetrics().Scale(), 2);
    EXPECT_EQ(MainMetrics().LineThick(), 1);
    EXPECT_EQ(PopupsMetrics().Scale(), 1.5);
    EXPECT_EQ(ToolbarsMetrics().Scale(), 2);
    EXPECT_EQ(DefaultMetrics().Scale(), 1);
    // Two pixels at the true PPI of 288 are 2 * 288 / 96 = 6, although the GUI itself is only
    // scaled by 2.
    EXPECT_EQ(TrueTwoPixels(), 6);
    EXPECT_EQ(PendingScalingNotice(), L"");
}

TEST_F(DisplaySetup, ScaleIsClippedToTheDesktopButTheRoundedOneIsNot) {
    // 240 / 96 = 2.5 is cut to 2 for the main metrics, while the rounded ones go up to 3 and
    // ignore the limit.
    ApplyPPISettings(240, 96, 0, 240, 0);
    EXPECT_EQ(MainMetrics().Scale(), 2);
    EXPECT_EQ(PopupsMetrics().Scale(), 1);
    EXPECT_EQ(RoundedMetrics().Scale(), 3);
    EXPECT_EQ(PendingScalingNotice(), L"The GUI scaling factor has been clipped for safety on this desktop.");
    // 143 / 96 is just under 1.5, so it rounds down to 1, which is 96 PPI.
    ApplyPPISettings(143, 0, 0, 0, 0);
    EXPECT_EQ(RoundedMetrics().PPI(), 96);
}

TEST_F(DisplaySetup, ListenersHearOnlyWhatConcernsThem) {
    // Static, because the listeners below capture nothing.
    static std::string heard;
    const std::pair<TSettingsEvent, TSettingsListener> listeners[] = {
        {TSettingsEvent::Cursors, [] { heard += "cursors "; }},
        {TSettingsEvent::MenuLook, [] { heard += "look "; }},
        {TSettingsEvent::Scale, [] { heard += "scale "; }},
        {TSettingsEvent::FancyAnimations, [] { heard += "fancy "; }}};
    for (const auto& [event, listener] : listeners) AddSettingsListener(event, listener);
    SetInputDeviceType(idtPen);
    SetInputDeviceType(idtPen);
    SetInputDeviceType(idtTouch, TCursorRefresh::Skip);
    SetFancyAnimations(FancyAnimationLevel());
    ApplyPPISettings(0, 0, 0, 0, 0);
    SetFancyAnimations(0);
    for (const auto& [event, listener] : listeners) RemoveSettingsListener(event, listener);
    SetFancyAnimations(1);
    // Only one "cursors" is heard, so neither the repeated pen nor the skipped refresh adds
    // another. "fancy" comes once and after "scale", so setting the current level again is silent,
    // as is the change made after removal.
    EXPECT_EQ(heard, "cursors look look look look scale fancy ");
}

}  // namespace
