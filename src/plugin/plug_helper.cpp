#include "plugin/plug_helper.h"

#include <utility>

#include "base/animation/anim_client.h"
#include "base/progress.h"
#include "base/shared_timer.h"
#include "base/touch_engine.h"
#include "controls/custom_selector.h"
#include "controls/endless_drag.h"
#include "forms/menu/popup_menu.h"
#include "platform/ui/application.h"
#include "platform/ui/startup.h"
#include "plugin/language.h"

namespace {

TPlugHelper* helper = nullptr;
THostMessages hostMessages;

bool RemoveFrom(TQuickList<TNativePlumoPlug>& list, TNativePlumoPlug& plug) {
    const int index = list.IndexOf(&plug);
    if (index >= 0) list.Delete(index);
    return index >= 0;
}

}  // namespace

TPlugHelper& PlugHelper() { return *helper; }

void StartPlugHelper() {
    hostMessages = {RegisterWindowMessageW(L"Morvane transport"), RegisterWindowMessageW(L"Morvane automation")};
    helper = new TPlugHelper;
}

void StopPlugHelper() { delete std::exchange(helper, nullptr); }

const THostMessages& HostMessages() { return hostMessages; }

TPlugHelper::TPlugHelper() { Application().OnIdle = Bind<&TPlugHelper::NotifyIdle>(this); }

TPlugHelper::~TPlugHelper() {
    RemoveAnimCallbacksOf(this);
    TApplication& application = Application();
    application.OnIdle = {};
    application.OnHint = {};
    application.OnGetMainFormHandle = {};
    application.SetHandle(nullptr);
}

// Instances

void TPlugHelper::Add(TNativePlumoPlug& plug) {
    plug.HostLink().Send(THostRequest::InstanceStarting);
    FInstances.Add(&plug);
    FHostMainWindow = plug.HostLink().Ask<HWND>(THostRequest::MainWindow);

    TApplication& application = Application();
    application.OnException = Bind<&TNativePlumoPlug::ReportException>(&plug);
    application.OnGetMainFormHandle = Bind<&TPlugHelper::HostMainWindow>(this);
    application.OnHint = Bind<&TPlugHelper::RouteHint>(this);
    application.MainFormOnTaskBar = true;
    application.SetHandle(plug.Host->MainWindow);
    // The host's message loop never tells us that it idles, so the hint tick does the tracking.
    application.TrackHintsOnIdle = false;
    SetProgressHandler(Bind<&TNativePlumoPlug::ShowProgress>(&plug));
}

void TPlugHelper::Remove(TNativePlumoPlug& plug) {
    if (!RemoveFrom(FInstances, plug)) return;
    SetEditorShown(plug, false);
    HandOver(plug);
    for (int index = 0; index < FInstances.Count(); ++index) FInstances[index]->InstanceDestroyed(plug, index == 0);
}

void TPlugHelper::HandOver(TNativePlumoPlug& leaving) {
    auto& onException = Application().OnException;
    if (TNativePlumoPlug* heir = First()) {
        SetProgressHandler(Bind<&TNativePlumoPlug::ShowProgress>(heir));
        if (onException.Data == &leaving) onException = Bind<&TNativePlumoPlug::ReportException>(heir);
    } else {
        SetProgressHandler({});
        onException = {};
    }
}

void TPlugHelper::SetEditorShown(TNativePlumoPlug& plug, bool shown) {
    const TAnimCallback hintTick = Bind<&TPlugHelper::HintTick>(this);
    if (shown) {
        if (FOpenEditors.Count() == 0) AddAnimCallback(hintTick, false);
        if (FOpenEditors.IndexOf(&plug) < 0) FOpenEditors.Add(&plug);
    } else if (RemoveFrom(FOpenEditors, plug) && FOpenEditors.Count() == 0) {
        RemoveAnimCallback(hintTick);
    }
}

void TPlugHelper::RestIfUnused() {
    if (First()) return;
    CloseActivePopup();
    EndEndlessDrag();
    CloseApplicationWindows();
    FreeSharedTimer();
    FreeTouchEngine();
    ForgetHostTranslator();
}

// Hints and idling

TNativePlumoPlug* TPlugHelper::FindEditorOf(TControl* control) const {
    for (int index = FInstances.Count() - 1; control && index >= 0; --index) {
        TNativePlumoPlug* plug = FInstances[index];
        if (plug->Constructed() && plug->EditorContains(*control)) return plug;
    }
    return nullptr;
}

void TPlugHelper::RouteHint(TObject*) {
    if (!First()) return;
    const std::wstring hint = Application().Hint();
    TControl* control = Application().MouseControl();
    TNativePlumoPlug* plug = FindEditorOf(control);

    const auto* selector = dynamic_cast<const TCustomSelector*>(control);
    const int param = plug && selector && !hint.empty() ? plug->ControlParamIndex(*selector) : -1;
    if (param >= 0) {
        plug->HandleParam(param, selector->Value(), pfShowHint);
    } else {
        (plug ? plug : First())->ShowHostHint(GetLongHint(hint));
    }
}

void TPlugHelper::HintTick() {
    // The timer would drop a callback that raises, and the hints with it.
    try {
        Application().TrackHintIfMoved();
    } catch (...) {
        Application().HandleException(nullptr);
    }
}

void TPlugHelper::NotifyIdle(TObject*, bool&) {
    if (const TNativePlumoPlug* plug = First()) plug->HostLink().Send(THostRequest::Idle);
}
