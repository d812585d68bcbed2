/// The one timer for delayed and repeated calls of which only one is wanted at a time. UI thread only.
#pragma once

#include "platform/core/object.h"

/// Calls `method` every `interval` ms until it is stopped, in place of whatever was being called.
void StartSharedTimer(int interval, TNotifyEvent method);

/// These stop it only when it is calling that method, or one of that object, and answer whether it was.
/// An object that may have started it calls the second when it is destroyed.
bool StopSharedTimer(TNotifyEvent method);
bool StopSharedTimerOf(const void* object);

void FreeSharedTimer();

class TQuickTimer;
/// Null until first started. Lets a test see the interval and raise OnTimer without waiting.
TQuickTimer* SharedTimer();
