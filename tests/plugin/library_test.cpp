// The sample plug-in as a library of its own, seen through the binary interface alone.
#include <gtest/gtest.h>

#include "base/file_tools.h"
#include "plugin/fixture/sample_plug.h"
#include "support/plugin/plug_driver.h"
#include "support/ui/leaks.h"
#include "support/ui/pump.h"

namespace {

const std::filesystem::path kSample = ExtractFilePath(GetModulePath(nullptr)) + L"sample_plugin.dll";

/// Calls a slot by its number, as a host in another language does.
template <class TResult, class... TArgs>
TResult CallSlot(void* object, int slot, TArgs... args) {
    return (*static_cast<TResult (***)(void*, TArgs...)>(object))[slot](object, args...);
}

TEST(PlugLibrary, SlotsAndModuleNameAreWhereAHostLooks) {
    TPlugDriver driver(kSample);
    TPlumoPlug* plug = &driver.Plug();
    const auto command = [&](int id) { return CallSlot<std::int64_t>(plug, 1, id, std::int64_t{}, std::int64_t{}); };
    EXPECT_EQ(command(50), 1);
    for (const int id : {47, 23, 5, 35, 51, 4, 9999}) EXPECT_EQ(command(id), 0) << id;
    char name[kHostTextSize] = {};
    CallSlot<void>(plug, 4, 0, 0, 0, +name);
    EXPECT_STREQ(name, "^b^aGain");
    EXPECT_EQ(CallSlot<int>(plug, 6, 0, 0, 2), 100);

    TPlumoPlugHost* host = &driver.Host;
    for (const int slot : {32, 33}) CallSlot<void>(host, slot, driver.Host.Tag());
    EXPECT_EQ(driver.Host.DisplayChanges, 1);

    const auto* image = reinterpret_cast<const char*>(driver.Library.Module());
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(image + PIMAGE_DOS_HEADER(image)->e_lfanew);
    const auto* exports = PIMAGE_EXPORT_DIRECTORY(image + headers->OptionalHeader.DataDirectory[0].VirtualAddress);
    EXPECT_STREQ(image + exports->Name, "PlumoPlug_x64.dll");
    EXPECT_EQ(exports->NumberOfNames, 1u);
}

TEST(PlugLibrary, TextsFitTheHostsBufferAndTypedValuesItsRange) {
    std::string umlauts;
    for (int count = 0; count < 200; ++count) umlauts += "ö";
    TPlugDriver plug(kSample, [&](TRecordingHost& host) { host.Translations = {{"Normal", umlauts}}; });
    EXPECT_EQ(plug.ValueText(1), umlauts.substr(0, 254));
    EXPECT_EQ(plug.ParamName(2), "");

    EXPECT_EQ(plug.ConvertText(0, "50"), 0.25);
    EXPECT_EQ(plug.ConvertText(0, "900"), 1.0);
    EXPECT_EQ(plug.ConvertText(0, "-900"), 0.0);
    for (const int index : {-1, 1, 2}) EXPECT_FALSE(plug.ConvertText(index, "1"));
}

TEST(PlugLibrary, AStateThatIsCutShortChangesNothing) {
    TPlugDriver saver(kSample), loader(kSample);
    saver.SetParam(0, 42);
    const auto state = saver.SaveState();
    EXPECT_FALSE(loader.LoadState(std::span(state).first(7)));
    EXPECT_EQ(loader.ParamValue(0), 100);
    EXPECT_TRUE(loader.LoadState(state));
    EXPECT_EQ(loader.ParamValue(0), 42);
}

TEST(PlugLibrary, SnapshotsShowTheEditorAlsoOnceItIsClosed) {
    TPlugDriver plug(kSample);
    EXPECT_TRUE(plug.Snapshot().Pixels.empty());
    plug.OpenEditor();
    plug.CloseEditor();
    const TEditorPicture picture = plug.Snapshot();
    ASSERT_EQ(picture.Size, TSampleEditor::kSize);
    EXPECT_EQ(picture.At(25, 15), TSampleEditor::kLabelColor);
    EXPECT_EQ(picture.At(25, 105), TSampleEditor::kPanelColor);

    constexpr std::uint8_t kUntouched = 0xEE;
    std::vector<std::uint8_t> pixels(25 * 120 * 3 + 1, kUntouched);
    TEditorSnapshot snapshot{.Pixels = pixels.data(), .MaxSize = {25, 400}, .Size = {1, 0}};
    plug.Command(TPlugCommand::TakeSnapshot, 0, AsArgument(&snapshot));
    EXPECT_EQ(pixels.front(), kUntouched) << "the width was not 0";
    snapshot.Size = {};
    plug.Command(TPlugCommand::TakeSnapshot, 0, AsArgument(&snapshot));
    EXPECT_EQ(snapshot.Size, (TSize{25, 120}));
    EXPECT_EQ(pixels.front(), 0x44) << "blue comes first";
    EXPECT_EQ(pixels.back(), kUntouched);
}

TEST(PlugLibrary, NothingOutlivesTheLastInstanceHoweverItEnds) {
    const THostWindow window;
    const TPlugLibrary library(kSample);
    const int windows = CountWindows(window.Handle());
    for (const std::string fate : {"Lives", "Unusable", "Raise"}) {
        TRecordingHost host;
        host.HostText = fate.c_str();
        TPlumoPlug* plug = library.CreatePlugInstance(host, host.Tag());
        ASSERT_EQ(plug != nullptr, fate == "Lives");
        if (plug) {
            plug->HostCommand(TPlugCommand::ShowEditor, 0, AsArgument(window.Handle()));
            PumpMessages();
            plug->DestroyInstance();
        }
        EXPECT_EQ(host.TakeExceptions().size(), fate == "Raise" ? 1u : 0u);
        EXPECT_EQ(CountWindows(window.Handle()), windows) << fate;
    }
}

// Unloading runs under the loader lock, where waiting for the ring's thread would hang the host.
TEST(PlugLibrary, ATurningWaitRingEndsWithTheLastInstance) {
    const auto ring = [] { return FindWindowW(L"TLightweightLayeredControl", nullptr); };
    auto library = std::make_unique<TPlugLibrary>(kSample);
    TRecordingHost host;
    host.HostText = "Busy";
    TPlumoPlug* plug = library->CreatePlugInstance(host, host.Tag());
    ASSERT_NE(plug, nullptr);
    EXPECT_TRUE(PumpUntil(ring));
    plug->DestroyInstance();
    if (ring()) {
        library.release();  // it would never unload
        FAIL() << "the ring outlived the last instance";
    }
    library.reset();
    EXPECT_EQ(GetModuleHandleW(kSample.c_str()), nullptr);
}

TEST(PlugLibrary, UnloadsWithoutLeavingHandlesBehind) {
    const auto round = [] {
        TPlugDriver(kSample).OpenEditor();
        EXPECT_EQ(GetModuleHandleW(kSample.c_str()), nullptr);
    };
    round();
    const int gdiObjects = CountGdiObjects();
    for (int count = 0; count < 10; ++count) round();
    EXPECT_EQ(CountGdiObjects(), gdiObjects);
}

}  // namespace
