#pragma once

#include <cstdint>

#include "abi/flags.h"

enum TNumBarOption : std::uint32_t {
    nbInteger = 1 << 0,
    nbCanSelect = 1 << 1,    ///< the knob spans a selection, whose ends can be dragged
    nbEndless = 1 << 2,      ///< a step past one end arrives at the other
    nbPages = 1 << 3,        ///< the track is a centred row of squares, one for each page
    nbSnapToPage = 1 << 4,   ///< comes to rest on a multiple of `PageSize`, as it does with `nbPages`
    nbElastic = 1 << 5,      ///< may be pulled out of the move range, and springs back
    nbAutoElastic = 1 << 6,  ///< `SetRange` sets the move range, and adds room for that around it
    nbHideArrows = 1 << 7,
    nbArrowsOnly = 1 << 8,
    nbShowNumber = 1 << 9,  ///< the knob shows the position
    nbNoGrip = 1 << 10,
    nbNotPressed = 1 << 11,      ///< the knob does not look pressed during a drag
    nbSlideKnob = 1 << 12,       ///< a press on the knob does not centre it under the mouse
    nbSlideKnobOnly = 1 << 13,   ///< nor does a press on the track
    nbUpdateOnChange = 1 << 14,  ///< repaints at once
    nbSnapKnobWidth = 1 << 15,   ///< with `ssDefault`, the knob's length suits its grip lines
    nb1To1KnobWidth = 1 << 16,   ///< the knob travels a pixel for each unit

    // What `OnPaintKnob` paints.
    nbPaint_Arrows = 1 << 17,
    nbPaint_Handle = 1 << 18,
    nbPaint_Background = 1 << 19,

    nbIncrementalScroll = 1 << 20,  ///< a press beside the knob presses the arrow on that side; Shift reverses this
    nbReversed = 1 << 21,           ///< no knob: the mouse drags the content itself
};
FLAG_SET(TNumBarOptions, TNumBarOption);

enum TQuickScrollerStyle : std::uint8_t {
    ssDefault,            ///< a black frame around a flat track
    ssSimple,             ///< a flat, slightly translucent track
    ssSimpleOpaque,       ///< a flat track
    ssSimpleTransparent,  ///< no track
    ssSober,              ///< the track is a pressed button
    ssSoberOpaque,        ///< a framed, dithered track
    ssArrowEnds,          ///< `ssSober` with pointed arrow buttons
    ssRoundedEnds,        ///< `ssSober` with round ones
};

constexpr bool IsOpaqueScrollerStyle(TQuickScrollerStyle style) {
    return style == ssDefault || style == ssSimpleOpaque || style == ssSoberOpaque;
}

/// How a new position takes effect.
enum TScrollFlag : std::uint8_t {
    sfSmooth = 1 << 0,       ///< the shown position glides there
    sfSample = 1 << 1,       ///< it is part of a drag, and counts towards the speed of a flick
    sfKeepInertia = 1 << 2,  ///< a flick that is under way goes on
    sfRelease = 1 << 3,      ///< `DoRelease` follows
    sfInMoveRange = 1 << 4,  ///< no elastic overshoot
};
FLAG_SET(TScrollFlags, TScrollFlag);

/// The `Tag` of a scroll bar's buttons, and what `OnPaintKnob` is asked to draw.
enum TScrollerPart { spKnob = -2, spTrack, spLeftArrow, spRightArrow, spUpArrow, spDownArrow };
