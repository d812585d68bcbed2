// Controls that write down what happens to them.
#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "support/ui/ui_test.h"

using TLog = std::vector<std::string>;

// Adds logging to a control class, so that a test can compare a whole sequence of events as text.
// The log is held by reference and has to outlive the probe.
template <class TBase>
class TProbe : public TBase {
public:
    TProbe(TComponent* owner, std::string name, TLog& log) : TBase(owner), FName(std::move(name)), FLog(log) {}

    // Answers the hit test; false lets the mouse through to what lies beneath.
    bool IsSolid = true;
    bool LogsHover = false;
    LRESULT DialogCode = 0;

    // Paints far beyond its own bounds, so a screenshot shows where clipping stops it.
    void Paint() override { this->Canvas().FillRect({-50, -50, 1000, 1000}, this->Color()); }

    void Click() override {
        // Logged before the base class runs `OnClick`, because that handler may free this object;
        // nothing here may touch it afterwards.
        Log("click");
        TBase::Click();
    }
    void DblClick() override { Log("double"); }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
        Log(fmt::format("down{} {},{}", int(button), x, y));
        TBase::MouseDown(button, shift, x, y);
    }
    void MouseUp(TMouseButton button, TShiftState, int x, int y) override {
        Log(fmt::format("up{} {},{}", int(button), x, y));
    }

protected:
    void HandleMessage(TMessage& message) override {
        switch (message.Msg) {
            // This query and the next are answered from the fields and never reach the base class.
            // The events below are logged and then handled as usual.
            case CM_HITTEST: message.Result = IsSolid; return;
            case WM_GETDLGCODE: message.Result = DialogCode; return;
            case CM_MOUSEENTER:
            case CM_MOUSELEAVE:
                if (LogsHover) Log(message.Msg == CM_MOUSEENTER ? "over" : "out");
                break;
            case CM_ENTER: Log("enter"); break;
            case CM_EXIT: Log("exit"); break;
            case WM_CHAR: Log(fmt::format("char {}", message.WParam)); break;
        }
        TBase::HandleMessage(message);
    }

private:
    void Log(const std::string& event) { FLog.push_back(FName + " " + event); }

    std::string FName;
    TLog& FLog;
};

using TShape = TProbe<TControl>;
using TPane = TProbe<TWinControl>;

class TRecordingMenu : public TPopupMenu {
public:
    using TPopupMenu::TPopupMenu;

    std::vector<TPoint> Shown;
    // Only notes the screen point. A real menu would run its own loop and hold up the test.
    void Popup(int x, int y) override { Shown.push_back({x, y}); }

    TMenuItem* Add(const std::wstring& caption, TMenuItem* parent = nullptr) {
        TMenuItem* item = CreateMenuItem();
        item->SetCaption(caption);
        (parent ? parent : Items())->Add(item);
        return item;
    }
};

class TProbeTest : public TUiTest {
protected:
    TProbeTest() { Root->SetBounds(20, 30, 400, 300); }

    template <class T>
    T* Add(const char* name, const TRect& bounds, TWinControl* parent = nullptr) {
        // `Root` is the owner whatever the parent is, so a control outlives a freed parent until
        // `Root` goes. The bounds are set before the parent, so it arrives with them.
        T* control = Create<T>(Root.get(), name, Log);
        control->SetBoundsRect(bounds);
        control->SetParent(parent ? parent : Root.get());
        return control;
    }

    TLog TakeLog() { return std::exchange(Log, {}); }

    // Declared before `Root`, so it is destroyed after it and can still take what the probes write
    // at their end.
    TLog Log;
    TOwned<TPane> Root = CreateOwned<TPane>("root", Log);
};

/// `Root` lives in a foreign window, as an editor does.
class THostedTest : public TProbeTest {
protected:
    THostedTest() { Root->SetParentWindow(Host.Handle()); }

    // Follows the window: after the host moves, the same arguments give another screen point.
    TPoint At(int x, int y) const { return Root->ClientToScreen({x, y}); }

    // Destroyed before `Root`, which then loses its window but remains usable.
    THostWindow Host;
};
