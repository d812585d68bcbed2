#pragma once

#include "graphics/dib.h"
#include "platform/ui/handles.h"

/// Switches a bitmap's pixel mode until the end of the scope.
class TPixelModeScope : TScoped {
public:
    TPixelModeScope(TDIB& dib, TDIBPixelMode mode) : FDIB(dib), FFormer(dib.PixelMode()) { dib.SetPixelMode(mode); }
    ~TPixelModeScope() { FDIB.SetPixelMode(FFormer); }

private:
    TDIB& FDIB;
    TDIBPixelMode FFormer;
};
