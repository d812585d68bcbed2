#include <gtest/gtest.h>

#include "vsthost/audio_plugin.h"

namespace {

/// A plug-in of no format, that keeps what reaches its MIDI input.
struct TListeningPlugin : TBaseAudioPlugin {
    using TBaseAudioPlugin::TBaseAudioPlugin;
    void SendMidi(std::uint32_t message, int) override { Messages.push_back(message); }

    std::vector<std::uint32_t> Messages;
};

// Logs true for entering the lock and false for leaving it, so the order of the calls can be
// checked.
struct TScalingOwner : TAudioPluginHostIf {
    void Lock(bool entering) override { Locks.push_back(entering); }
    const TDispMetrics& GetDispMetrics() override { return Metrics; }

    std::vector<bool> Locks;
    TDispMetrics Metrics;
};

TEST(AudioPlugin, OptionsAreReadAndWrittenAsMasks) {
    constexpr std::int32_t kDefaults =
        1 << poAcceptAutomation | 1 << poCyclePositions | 1 << poEditorIdle | 1 << poCheckProgram;
    TBaseAudioPlugin plugin(nullptr, {}, {});
    std::int32_t all = 0;
    std::int32_t set = 0;
    // Names no option in the first mask, so nothing changes although the second is all ones.
    plugin.SetOptions(0, ~0);
    plugin.GetOptions(all, set);
    EXPECT_EQ(all, -1);
    EXPECT_EQ(set, kDefaults);

    // Both options are named in the first mask. The second holds 0 for poEditorIdle, which goes
    // off, and 1 for poScaleEditor, which goes on. The bit past the last option must not show up.
    plugin.SetOptions(1 << poEditorIdle | 1 << poScaleEditor | 1 << kPluginOptionCount, ~0 ^ 1 << poEditorIdle);
    plugin.GetOptions(all, set);
    EXPECT_EQ(set, kDefaults - (1 << poEditorIdle) + (1 << poScaleEditor));
    EXPECT_TRUE(plugin.Host().CanSizeWindow()) << "without an owner, one that shows editors stands in";
}

TEST(AudioPlugin, NotesGoToTheNearestKeyInsideTheRangeUnderTheOwnersLock) {
    TScalingOwner owner;
    TListeningPlugin plugin(&owner, {}, {});
    plugin.NoteOn(-3.2f, 100, 1, false, 0);
    plugin.NoteOn(130.4f, 0x1FF, 0, false, 0);
    plugin.NoteOff(60.5f, 64, 15, false, 0);
    plugin.NoteOff(61.5f, 64, 15, false, 0);
    // Lowest byte first: status with channel, key, velocity. Keys -3.2 and 130.4 end at 0 and 127,
    // and the velocity 0x1FF keeps its low byte. Halves go to the even key: 60.5 to 60, 61.5 to
    // 62.
    EXPECT_EQ(plugin.Messages, (std::vector<std::uint32_t>{0x640091, 0xFF7F90, 0x403C8F, 0x403E8F}));
    EXPECT_EQ(owner.Locks, (std::vector<bool>{true, false, true, false, true, false, true, false}));
}

TEST(AudioPluginEditor, KeepsItsSizeWhenTheOwnerOrTheEditorSaysSo) {
    struct TCase {
        bool ScaleOption;
        bool ScaleWithDisplay;
        TAudioPluginInfoFlags Flags;
        int Width;
    };
    const TCase cases[] = {
        {true, false, pifDoNotScale, 150},
        {false, true, {}, 150},
        {false, true, pifDoNotScale, 100},
        {false, false, {}, 100},
    };
    TScalingOwner owner;
    // 144 PPI is 1.5 times 96, so a scaled width of 100 becomes 150.
    owner.Metrics.SetPPI(144, 144);
    for (const TCase& scaling : cases) {
        SCOPED_TRACE(&scaling - cases);
        TBaseAudioPlugin plugin(&owner, {.Flags = scaling.Flags}, {});
        TBaseAudioPluginEditor editor(plugin);
        editor.ScaleWithDisplay = scaling.ScaleWithDisplay;
        // The scale is taken while the option is on, and kept.
        plugin.SetOption(poScaleEditor, true);
        editor.UpdateSize();
        plugin.SetOption(poScaleEditor, scaling.ScaleOption);
        int width = 100;
        int height = 100;
        editor.ScaleSize(width, height);
        EXPECT_EQ(width, scaling.Width);
        EXPECT_EQ(height, scaling.Width);
    }
}

}  // namespace
