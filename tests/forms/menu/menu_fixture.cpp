/*
 * Implements the fixture the menu tests share. It starts the libraries once, replaces the
 * compositor functions so that results do not depend on the desktop, and puts global settings back
 * afterwards. Menus block while they are open, so RunMenu prepares a script first and lets its
 * steps run from inside the menu's loop. The remaining helpers find items and levels by caption or
 * number and throw when there is none.
 */
#include "menu_fixture.h"

#include "base/startup.h"
#include "controls/startup.h"
#include "forms/startup.h"
#include "graphics/startup.h"
#include "platform/ui/screen.h"
#include "platform/ui/startup.h"
#include "support/startup_environment.h"

namespace {

// Nothing reads this: it exists for its initializer, which starts the libraries up.
const auto* const kEnvironment =
    StartUpForTests({kPlatformStartup, kBaseStartup, kGraphicsStartup, kControlsStartup, kFormsStartup});

// The answer is a template argument because the table takes plain function pointers, which cannot
// carry a value.
template <BOOL kAnswer>
HRESULT WINAPI AnswerComposition(BOOL* enabled) {
    *enabled = kAnswer;
    return S_OK;
}

HRESULT WINAPI AcceptGlass(HWND, const MARGINS*) { return S_OK; }

// Looks at an item before its children, so of several equal captions the first in menu order is
// found.
TMenuItem* Find(const TMenuItem& parent, const std::wstring& caption) {
    for (TMenuItem* item : parent.Items()) {
        if (item->Caption() == caption) return item;
        if (TMenuItem* inner = Find(*item, caption)) return inner;
    }
    return nullptr;
}

}  // namespace

TMenuTest::TMenuTest() { SetComposition(false); }

TMenuTest::~TMenuTest() {
    CloseApplicationWindows();
    // The copy was made before the constructor's body replaced anything, as members are
    // initialised first.
    NewerWindows() = FRealWindows;
    SetFancyAnimations(2);
    // Last, so that the look is built from the settings just restored.
    DefaultMenuLook().SetDefaultLook();
}

void TMenuTest::SetComposition(bool on) {
    NewerWindows().DwmIsCompositionEnabled = on ? AnswerComposition<TRUE> : AnswerComposition<FALSE>;
    NewerWindows().DwmExtendFrameIntoClientArea = AcceptGlass;
    // Replacing the functions is not enough: the mode and then the look have to be worked out
    // again.
    UpdatePopupTransparency();
    DefaultMenuLook().SetDefaultLook();
}

void TMenuTest::Add(std::initializer_list<std::wstring> captions, TMenuItem* parent) {
    for (const auto& caption : captions) {
        InsertQuickMenuItem(parent ? *parent : *Menu->Items(), -1, caption, Bind<&TMenuTest::LogClick>(this));
    }
}

void TMenuTest::AddNumbered(int count, TMenuItem* parent) {
    for (int index = 0; index < count; ++index) Add({L"Item " + std::to_wstring(index)}, parent);
}

TQuickMenuItem& TMenuTest::Item(const std::wstring& caption) const {
    TMenuItem* item = Find(*Menu->Items(), caption);
    if (!item) throw std::runtime_error("no item " + ToUtf8(caption));
    // The cast is unchecked, so every item in the tree has to be a TQuickMenuItem.
    return static_cast<TQuickMenuItem&>(*item);
}

void TMenuTest::LogClick(TObject* sender) {
    const auto& item = static_cast<TMenuItem&>(*sender);
    // Items with children are left out here rather than in Add, because they may get their
    // children later.
    if (item.Count() == 0) Log += item.Caption() + L";";
}

void TMenuTest::RunMenu(std::initializer_list<std::function<void()>> steps, TPoint point) {
    std::deque<std::function<void()>> all(steps);
    all.emplace_back(CloseActivePopup);
    // Has to exist before Popup, which returns only once the menu has closed. Steps left over by
    // then run in the pump below.
    const TScript script(std::move(all));
    Menu->Popup(point.X, point.Y);
    EXPECT_TRUE(PumpUntil([&] { return script.IsFinished(); }));
}

TQuickPopupMenuWindow& TMenuTest::Level(int level) const {
    if (!Menu->Window(level)) throw std::runtime_error("no level " + std::to_string(level));
    return *Menu->Window(level);
}

std::wstring TMenuTest::Hot() const {
    const TMenuItem* hot = Level(Menu->LevelCount() - 1).HotItem();
    return hot ? hot->Caption() : L"";
}

TRect TMenuTest::RectOf(const std::wstring& caption) const {
    // Ends at the latest when Level throws for a level that is not open.
    int level = 0;
    while (Level(level).IndexOf(&Item(caption)) < 0) ++level;
    return Level(level).ItemScreenRect(&Item(caption));
}

void TMenuTest::AwaitLevels(int count) const {
    for (const ULONGLONG limit = GetTickCount64() + 30'000; Menu->LevelCount() != count; Sleep(5)) {
        ASSERT_LT(GetTickCount64(), limit);
        MSG msg;
        // Takes timer ticks alone out of the queue, so posted input waits for its turn.
        if (PeekMessageW(&msg, nullptr, kTimerTickMessage, kTimerTickMessage, PM_REMOVE)) DispatchMessageW(&msg);
    }
}

void TMenuTest::SaveScreen(const TRect& area, const std::wstring& name) {
    const TSnapshot picture(area.Width(), area.Height());
    picture.DIB().MakeDIBSection();
    const HDC target = picture.DIB().GetDC();
    // Copies form by form, so later forms cover earlier ones. UpdateWindow first paints what is
    // still pending.
    for (const TCustomForm* form : Screen().CustomForms()) {
        if (!form->Showing()) continue;
        UpdateWindow(form->WindowHandle());
        BitBlt(target, form->Left() - area.Left, form->Top() - area.Top, form->Width(), form->Height(),
               TWindowDC(form->WindowHandle(), DCX_CACHE), 0, 0, SRCCOPY);
    }
    // GDI may hold drawing calls back, and the picture's bits are read next.
    GdiFlush();
    picture.Save(name);
}
