#pragma once

#include "platform/ui/win_control.h"

/// The wheel in a form or an editor: it goes to the control under the mouse, and to `window` if none takes it. While
/// the mouse is captured it is dropped, unless `alsoWhileCaptured`. Either way the message is answered.
void RouteMouseWheel(TWinControl& window, TMessage& message, bool alsoWhileCaptured);
