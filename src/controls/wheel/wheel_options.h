#pragma once

#include <cstdint>

#include "abi/flags.h"

enum TWheelOption : std::uint32_t {
    wwAutoSize = 1 << 0,           ///< a slider grows until its ruler's steps are whole pixels
    wwCentered = 1 << 1,           ///< the fill starts in the middle of the range
    wwRight = 1 << 2,              ///< the fill starts at the maximum
    wwEndless = 1 << 3,            ///< the range wraps around
    wwPause = 1 << 4,              ///< the default value is a pause
    wwRulerPauses = 1 << 5,        ///< the ruler's big ticks are pauses
    wwRulerPauses_Small = 1 << 6,  ///< all its ticks are
    wwShowDisabled = 1 << 7,       ///< never lights up
    wwNoMouseRelocation = 1 << 8,  ///< after a slider's drag the cursor comes back where it was, not on the handle
    wwSmoothing = 1 << 9,          ///< the shown position glides
    wwTweakSmoothing = 1 << 10,    ///< even under a mouse drag or auto-repeat
    wwBorder = 1 << 11,
    wwNoPress = 1 << 12,        ///< a digit wheel never counts as pressed
    wwIncMode = 1 << 13,        ///< a press near the top or bottom steps the value
    wwSliderIncMode = 1 << 14,  ///< a press beside a slider's handle steps towards it
    wwNeedRelease = 1 << 15,    ///< `OnRelease` even when the gesture changed nothing
    wwDelayedChange = 1 << 16,  ///< `OnRelease` also whenever a drag rests
    wwNoVisSmoothing = 1 << 17,
    wwInvalidateHandle = 1 << 18,  ///< a slider repaints only where its handle moved
    wwKnobBeforeMask = 1 << 19,
    wwFixedMoveSpeed = 1 << 20,   ///< a finger or pen drags no faster than the mouse
    wwFlipOrientation = 1 << 21,  ///< drags along the other axis
    wwNoRightClick = 1 << 22,     ///< a knob does not jump to a right click
    wwBigLine = 1 << 23,
    wwShadow = 1 << 24,
    wwUpdateOnSmooth = 1 << 25,  ///< `OnChange` for every step of the shown position
    wwReversedLink = 1 << 26,    ///< the linked wheel gets the same movement, not the one across
};
FLAG_SET(TWheelOptions, TWheelOption);

/// When a wheel lights up.
enum TFXWhen : std::uint8_t { FX_OnPress, FX_OnOver, FX_OnDemand };
/// When its light pulses.
enum TFXBlink : std::uint8_t { FX_NoBlink, FX_BlinkOnPress, FX_BlinkOnOver };

/// What a press does with the value under the pointer. Without `paSetValue` it is an ordinary press.
enum TPointAction : std::uint8_t {
    paSetValue = 1,
    paDragOn = 2,  ///< the press then goes on as a drag instead of ending
};
FLAG_SET(TPointActions, TPointAction);

enum TPauseDisplayMode { pdNoMarks, pdMarksIgnored, pdMarks };
