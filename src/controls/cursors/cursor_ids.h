// The cursors that the cursor set adds to the standard ones.
#pragma once

#include "platform/ui/cursors.h"

enum : TCursor {
    // An arrow at an edge: of an increment zone, or of a scroll bar's knob.
    crStepLeft = 200,
    crStepRight = 201,
    crStepUp = 202,
    crStepDown = 203,

    crDraw = 205,
    crZoom = 206,
    crCollapse = 207,
    crAdd = 208,
    crSpin = 209,  ///< over a number that can be dragged up and down
    crPointUp = 210,
    crMenu = 211,
    crPen = 212,
};
