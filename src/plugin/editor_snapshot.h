#pragma once

#include "abi/plug.h"
#include "platform/ui/win_control.h"

/// Paints as much of an editor as the host has room for, from its top left corner, into the host's pixels. A window
/// that is not the toolkit's stands for its first child that is. UI thread only.
void RenderControlSnapshot(TWinControl& control, TEditorSnapshot& snapshot);
