#pragma once

#include <string>

#include "base/newer_windows.h"
#include "base/quick_timer.h"
#include "base/settings.h"
#include "forms/menu/menu_builders.h"
#include "forms/menu/menu_window.h"
#include "support/anim_clock.h"
#include "support/controls/snapshot.h"
#include "support/ui/ui_test.h"

/// A menu over a host's window, on a desktop without a compositor. `Log` gathers the captions of the clicked items.
class TMenuTest : public TUiTest {
protected:
    static constexpr TPoint kPoint{300, 200};

    TMenuTest();
    ~TMenuTest() override;

    /// Appends items to `parent`, or to the menu. Those that can be chosen log their clicks.
    void Add(std::initializer_list<std::wstring> captions, TMenuItem* parent = nullptr);
    void AddNumbered(int count, TMenuItem* parent = nullptr);
    /// By caption, at any depth.
    TQuickMenuItem& Item(const std::wstring& caption) const;
    void LogClick(TObject* item);

    /// Pops the menu up and runs the steps inside it. It is closed afterwards, and its posted click has arrived.
    void RunMenu(std::initializer_list<std::function<void()>> steps, TPoint point = kPoint);

    // Inside the steps

    TQuickPopupMenuWindow& Level(int level) const;
    /// The caption of the deepest level's hot item.
    std::wstring Hot() const;
    TRect RectOf(const std::wstring& caption) const;
    TPoint At(const std::wstring& caption) const { return RectOf(caption).Center(); }
    /// Lets timers tick until this many levels are open.
    void AwaitLevels(int count) const;

    void SetComposition(bool on);
    /// Writes out/<name>.png with that part of the screen.
    static void SaveScreen(const TRect& area, const std::wstring& name);

    TManualAnimClock Clock;
    THostWindow Host;
    TOwned<TComponent> Owner = CreateOwned<TDataModule>();
    TQuickPopupMenu* Menu = Create<TQuickPopupMenu>(Owner.get());
    std::wstring Log;

private:
    TNewerWindows FRealWindows = NewerWindows();
};
