#pragma once

#include "base/quick_list.h"
#include "platform/core/object.h"
#include "plugin/native_plug.h"

/// Knows the instances of this library, and lets them share its one application object: hints, idle moments, exceptions
/// and progress each reach the host through one of them. UI thread only.
class TPlugHelper {
public:
    TPlugHelper();
    TPlugHelper(const TPlugHelper&) = delete;
    TPlugHelper& operator=(const TPlugHelper&) = delete;
    ~TPlugHelper();

    /// In the order of their creation.
    const TQuickList<TNativePlumoPlug>& Instances() const { return FInstances; }
    const TQuickList<TNativePlumoPlug>& OpenEditors() const { return FOpenEditors; }
    /// As the newest instance's host named it.
    HWND HostMainWindow() const { return FHostMainWindow; }

    /// The newcomer takes over exceptions and progress.
    void Add(TNativePlumoPlug& plug);
    /// Hands them to the oldest that remains, and tells the others. Nothing for one that is not listed.
    void Remove(TNativePlumoPlug& plug);
    void SetEditorShown(TNativePlumoPlug& plug, bool shown);

    /// Without instances, ends every window, hook and timer that belongs to none of them: the library may be unloaded
    /// next, and that is no moment to wait for anything.
    void RestIfUnused();

private:
    TNativePlumoPlug* First() const { return FInstances.Count() > 0 ? FInstances[0] : nullptr; }
    TNativePlumoPlug* FindEditorOf(TControl* control) const;
    void HandOver(TNativePlumoPlug& leaving);

    void RouteHint(TObject* sender);
    void HintTick();
    void NotifyIdle(TObject* sender, bool& done);

    TQuickList<TNativePlumoPlug> FInstances{true};
    TQuickList<TNativePlumoPlug> FOpenEditors{true};
    HWND FHostMainWindow = nullptr;
};

/// Exists between the two calls below.
TPlugHelper& PlugHelper();
void StartPlugHelper();
void StopPlugHelper();

/// Window messages that the host and its plug-ins know by name.
struct THostMessages {
    UINT Transport = 0;
    UINT Automation = 0;
};
const THostMessages& HostMessages();
