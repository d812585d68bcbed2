#pragma once

#include "abi/vst2.h"

/// One of Windows' virtual keys, with the modifiers that are held now, as an editor wants to hear of it.
VstKeyCode MakeVstKeyCode(int key);
