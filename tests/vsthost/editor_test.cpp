#include "platform/ui/window_class.h"
#include "vsthost/hosting.h"

namespace {

/// Answers a key with its code, so that a test can tell who got it, and closes the editor that its user data points at.
LRESULT CALLBACK OwnerWindowProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != WM_KEYDOWN) return DefWindowProcW(window, msg, wParam, lParam);
    if (const LONG_PTR editor = GetWindowLongPtrW(window, GWLP_USERDATA)) {
        reinterpret_cast<TBaseAudioPluginEditor*>(editor)->Close();
    }
    return static_cast<LRESULT>(wParam);
}

class Editor : public THosting {
protected:
    Editor() {
        Script.Flags |= effFlagsHasEditor;
        NeedWindowClass(L"Owner", OwnerWindowProcedure, 0);
        Window = CreateWindowW(L"Owner", L"", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr, ThisModule(),
                               nullptr);
    }
    ~Editor() override { DestroyWindow(Window); }

    TBaseAudioPluginEditor& Open() {
        if (!Plugin) Load();
        Plugin->GetEditor(0)->Open(Window, 10, 20);
        return *Plugin->GetEditor(0);
    }

    TRect PanelBounds() const {
        RECT bounds{};
        GetWindowRect(Plugin->GetEditor(0)->GetWindowHandle(), &bounds);
        return AsRect(bounds);
    }

    HWND Window;
};

TEST_F(Editor, OpensInAPanelOfItsSizeAndClosesBeforeThePlugin) {
    Open();
    const HWND panel = Open().GetWindowHandle();
    EXPECT_EQ(GetParent(Script.EditorWindow), panel);
    EXPECT_EQ(GetParent(panel), Window);
    EXPECT_TRUE(IsWindowVisible(Script.EditorWindow));
    EXPECT_EQ(PanelBounds(), (TRect{10, 20, 210, 120}));

    Plugin.reset();
    EXPECT_FALSE(IsWindow(panel));
    EXPECT_EQ(TakeCalls({effEditOpen, effEditClose, effClose}),
              (TCalls{{effEditOpen}, {effEditClose}, {effEditOpen}, {effEditClose}, {effClose}}));
}

TEST_F(Editor, WithoutASizeIsClosedAgain) {
    Script.EditorRect = {};
    const TBaseAudioPluginEditor& editor = Open();
    EXPECT_FALSE(editor.IsOpen() || editor.HasEditor() || editor.GetWindowHandle());
    EXPECT_EQ(TakeCalls({effEditOpen, effEditClose}), (TCalls{{effEditOpen}, {effEditClose}}));
}

TEST_F(Editor, AsksForARefusedSizeUntilItIsGranted) {
    Open();
    Owner.GrantsSizes = false;
    Script.EditorRect = {0, 0, 150, 300};
    EXPECT_EQ(Script.AskHost(audioMasterSizeWindow, 300, 150), 1);
    Script.AskHost(audioMasterIdle);
    EXPECT_EQ(PanelBounds().Width(), 200);
    Owner.GrantsSizes = true;
    Plugin->EditIdle();
    Plugin->EditIdle();
    EXPECT_EQ(PanelBounds(), (TRect{10, 20, 310, 170}));
    EXPECT_EQ(Owner.SizesAsked, std::vector(3, TSize{300, 150}));
}

TEST_F(Editor, MayAskForItsSizeWhileItOpens) {
    Script.OnCall = [this](const TCall& call, void*) {
        if (call.Opcode != effEditOpen) return;
        Script.EditorRect = {0, 0, 150, 300};
        Script.AskHost(audioMasterSizeWindow, 300, 150);
    };
    const TBaseAudioPluginEditor& editor = Open();
    Script.OnCall = nullptr;
    Plugin->EditIdle();
    EXPECT_TRUE(editor.IsOpen());
    EXPECT_EQ(PanelBounds(), (TRect{10, 20, 310, 170}));
    EXPECT_EQ(Owner.SizesAsked, (std::vector{TSize{300, 150}})) << "a granted size is not asked for again";
}

TEST_F(Editor, IsNotCalledIntoItsIdleTimeFromWithinIt) {
    Open();
    int depth = 0;
    int deepest = 0;
    int idles = 0;
    Script.OnCall = [&](const TCall& call, void*) {
        if (call.Opcode != effEditIdle) return;
        ++idles;
        deepest = std::max(deepest, ++depth);
        Script.AskHost(audioMasterUpdateDisplay);
        --depth;
    };
    Plugin->EditIdle();
    Plugin->RefreshEditors(true);
    Script.OnCall = nullptr;
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(idles, 2);
    EXPECT_EQ(Owner.DisplayUpdates, 2);
}

TEST_F(Editor, IsScaledOnceAndMeasuredAgainOnlyAfterAForeignResize) {
    Owner.Metrics.SetPPI(192, 192);
    Script.Answers[effCanDo] = 1;
    Load().SetOption(poScaleEditor, true);
    EXPECT_EQ(TakeCalls({effVendorSpecific}).at(0), (TCall{effVendorSpecific, FourCC("PreS"), FourCC("AeCs"), 2}));

    const HWND panel = Open().GetWindowHandle();
    Script.EditorRect.right = 250;
    Plugin->EditIdle();
    EXPECT_EQ(PanelBounds().Width(), 400);
    SetWindowPos(panel, nullptr, 0, 0, 50, 50, SWP_NOMOVE | SWP_NOZORDER);
    Plugin->EditIdle();
    EXPECT_EQ(PanelBounds(), (TRect{10, 20, 510, 220}));
}

TEST_F(Editor, HearsOfTheDisplayScaleOnlyIfItSaysItCan) {
    Owner.Metrics.SetPPI(192, 192);
    for (const int answer : {-1, 0}) {
        Script.Answers[effCanDo] = answer;
        Load();
        EXPECT_EQ(std::ranges::count(TakeCalls({effVendorSpecific}), FourCC("PreS"), &TCall::Index), 0);
    }
}

TEST_F(Editor, GetsKeysAndTheWheel) {
    Script.Answers[effEditKeyDown] = 1;
    EXPECT_FALSE(Load().KeyDown('A'));
    const HWND panel = Open().GetWindowHandle();
    Script.Calls.clear();

    BYTE keys[256]{};
    SetKeyboardState(keys);
    EXPECT_TRUE(Plugin->KeyDown('A'));
    keys[VK_SHIFT] = keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    EXPECT_FALSE(Plugin->KeyUp(VK_F5));
    keys[VK_SHIFT] = keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    Plugin->MouseWheel(-60);
    EXPECT_EQ(Script.Calls, (TCalls{{effEditKeyDown, 97},
                                    {effEditKeyUp, VK_F5, 44, 9},
                                    {effVendorSpecific, FourCC("stCA"), FourCC("Whee"), -0.5f}}));

    for (const int key : {VK_SPACE, VK_TAB, VK_LEFT}) EXPECT_EQ(SendMessageW(panel, WM_KEYDOWN, key, 0), key);
}

TEST_F(Editor, MayBeClosedByAKeyThatItsPanelPassesOn) {
    TBaseAudioPluginEditor& editor = Open();
    SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&editor));
    const HWND panel = editor.GetWindowHandle();
    EXPECT_EQ(SendMessageW(panel, WM_KEYDOWN, VK_ESCAPE, 0), VK_ESCAPE);
    EXPECT_FALSE(editor.IsOpen() || IsWindow(panel));
}

TEST_F(Editor, IdlesWithoutRecursionAndGivesTheKeyboardBackWhenAsked) {
    Open();
    Script.OnCall = [this](const TCall& call, void*) {
        if (call.Opcode == effEditIdle) Script.AskHost(audioMasterIdle);
    };
    for (const bool giveBack : {false, true}) {
        Plugin->SetOption(poReturnFocus, giveBack);
        SetFocus(Script.EditorWindow);
        for (int i = 0; i < 10; ++i) Plugin->EditIdle();
        EXPECT_EQ(GetFocus(), giveBack ? Window : Script.EditorWindow);
        EXPECT_EQ(TakeCalls({effEditIdle}).size(), 10u);
    }
}

}  // namespace
