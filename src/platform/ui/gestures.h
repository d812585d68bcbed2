// Touch gestures: which of them a control wants, and what it is told about one.
#pragma once

#include <cstdint>

#include "abi/flags.h"
#include "abi/geometry.h"

enum TInteractiveGesture : std::uint8_t {
    igZoom = 0x1,
    igPan = 0x2,
    igRotate = 0x4,
    igTwoFingerTap = 0x8,
    igPressAndTap = 0x10,
};
FLAG_SET(TInteractiveGestures, TInteractiveGesture);

enum TInteractiveGestureOption : std::uint8_t {
    igoPanSingleFingerHorizontal = 0x1,
    igoPanSingleFingerVertical = 0x2,
    igoPanInertia = 0x4,
    igoPanGutter = 0x8,
    igoParentPassthrough = 0x10,  ///< gestures that the control does not want go to its parent
};
FLAG_SET(TInteractiveGestureOptions, TInteractiveGestureOption);

enum TTabletOption : std::uint8_t {
    toPressAndHold = 0x1,  ///< holding a finger or pen still is a right click
    toTouchUIForceOff = 0x2,
    toFlickFallbackKeys = 0x4,
};
FLAG_SET(TTabletOptions, TTabletOption);

/// The gestures that a control asks for. They are read when a finger comes down; without any, it acts as a mouse.
struct TTouchManager {
    TInteractiveGestures InteractiveGestures;
    TInteractiveGestureOptions InteractiveGestureOptions =
        igoPanSingleFingerHorizontal | igoPanSingleFingerVertical | igoPanInertia | igoPanGutter | igoParentPassthrough;
};

enum TGestureID { igiZoom = 259, igiPan, igiRotate, igiTwoFingerTap, igiPressAndTap };

enum TInteractiveGestureFlag : std::uint8_t { gfBegin = 0x1, gfInertia = 0x2, gfEnd = 0x4 };
FLAG_SET(TInteractiveGestureFlags, TInteractiveGestureFlag);

struct TGestureEventInfo {
    TGestureID GestureID = igiPan;
    TPoint Location;  ///< in the coordinates of the control that is told
    TInteractiveGestureFlags Flags;
    double Angle = 0;    ///< of a rotation, in radians since its beginning
    int Distance = 0;    ///< between the two fingers, in pixels
    TPoint TapLocation;  ///< of the second finger of a press-and-tap
};
