/*
 * Turns a column's range of values into the edges to draw, joined to the column before and widened
 * by style, and moves the old edges into the Previous fields.
 */
#include "graphics/scope_span.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array kWideningOfStyle = {-0.125f, 0.0f, 0.125f, 0.25f};

}  // namespace

void UpdateScopeColumnSpan(TScopeColumnSpan& span, float a, float b, int style, TScopeSpanFlags flags) {
    const auto [low, high] = std::minmax(a, b);
    const bool joined = !flags.HasAny(spanRestart | spanNoJoin);
    float top = joined ? std::min(span.LastMinimum, low) : low;
    float bottom = joined ? std::max(span.LastMaximum, high) : high;

    // A thin span shrinks to its middle and no further.
    const float widening = std::max(kWideningOfStyle[std::clamp(style, 0, 3)], (top - bottom) / 2);
    top -= widening;
    bottom += widening;

    const bool restart = flags.Has(spanRestart);
    // Stores `low` and `high` unwidened, so that widening does not build up from column to column.
    // A restart has no former edges and repeats its own.
    span = {restart ? top : span.Top, top, restart ? bottom : span.Bottom, bottom, low, high};
}
