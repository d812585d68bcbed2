#pragma once

#include <optional>

#include "runtime/vecprims/renderer/path.h"

/// The form of the line that is drawn along a path.
struct TLineStyle {
    double Width = 1;
    /// Set for a band: how far outside the path its outer edge lies. A stroke is centred instead.
    std::optional<double> BandOuter;
    TLineJoin Join = TLineJoin::Round;
    TLineCap Cap = TLineCap::Round;
};

/// Makes `shape` the area that the line along `path` covers. Round joins and caps are true within the tolerance.
void BuildLineShape(const TPath& path, const TLineStyle& style, double tolerance, TPath& shape);
