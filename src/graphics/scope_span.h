// The stretch of a pixel column that a waveform covers, carried from one column to the next.
#pragma once

#include <cstdint>

#include "abi/flags.h"

/// In rows, so a top is the smaller value. The first four are what TDIB::DrawFadedVSpan takes.
struct TScopeColumnSpan {
    float PreviousTop = 0, Top = 0;
    float PreviousBottom = 0, Bottom = 0;
    float LastMinimum = 0, LastMaximum = 0;
};

enum TScopeSpanFlag : uint8_t {
    spanRestart = 1,  ///< the first column of a trace
    spanNoJoin = 2,   ///< does not reach over to the range of the column before
};
FLAG_SET(TScopeSpanFlags, TScopeSpanFlag);

/// Advances to a column that covers `a` to `b`, in either order. Style 0..3 makes the trace thinner to bolder.
void UpdateScopeColumnSpan(TScopeColumnSpan& span, float a, float b, int style, TScopeSpanFlags flags = {});
