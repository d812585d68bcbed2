/*
 * Treats each axis with the same helper, which reaches the edges through member pointers. A target
 * must be in reach on both axes before anything moves, and corners are lined up on one axis only
 * after docking on the other.
 */
#include "base/snap_rect.h"

#include <cstdlib>

namespace {

using TEdge = int TRect::*;

/// Snapping along one axis.
struct TSnapAxis {
    TRect& Rect;
    const TRect& Probe;
    const TRect& Target;
    TEdge Low, High;
    int& Best;

    bool IsInReach() const { return Probe.*Low < Target.*High + Best && Probe.*High > Target.*Low - Best; }

    // The distance is measured from the probe, but the shift from `Rect`, which an earlier snap
    // may have moved. With Probe.Left 95, a target edge at 100 and Best 10, the left edge lands on
    // 100 and Best becomes 5.
    bool Snap(TEdge own, TEdge theirs) const {
        const int distance = std::abs(Probe.*own - Target.*theirs);
        if (distance >= Best) return false;
        const int shift = Target.*theirs - Rect.*own;
        Rect.*Low += shift;
        Rect.*High += shift;
        Best = distance;
        return true;
    }

    bool Dock() const {
        const bool after = Snap(Low, High);
        const bool before = Snap(High, Low);
        // Both snaps have run by now; joining the calls with || would skip the second, possibly
        // nearer edge.
        return after || before;
    }

    void Align() const {
        Snap(Low, Low);
        Snap(High, High);
    }
};

}  // namespace

void SnapRect(TRect& rect, const TRect& probe, const TRect& target, int& bestDX, int& bestDY) {
    const TSnapAxis across{rect, probe, target, &TRect::Left, &TRect::Right, bestDX};
    const TSnapAxis down{rect, probe, target, &TRect::Top, &TRect::Bottom, bestDY};
    if (!across.IsInReach() || !down.IsInReach()) return;
    if (across.Dock()) down.Align();
    if (down.Dock()) across.Align();
}
