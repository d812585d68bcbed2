/*
 * Works out the rectangle of the caption band and shrinks the panel down to it when it collapses.
 * New caption measures go through `UpdateCaption`, which recomputes `FCaptionRect` and passes a
 * moved bottom edge on to the padding and the bars. `SetCollapsed` flips its flag at once, while
 * `FCollapseLevel` follows from 0 (open) to 1 (collapsed), in ticks or in one step.
 * `ApplyCollapseLevel` turns a level into a height and a shift of the children.
 */
#include <cmath>
#include <utility>

#include "base/animation/anim_client.h"
#include "base/settings.h"
#include "controls/painting/scrolling.h"
#include "controls/panel/vector_panel.h"
#include "platform/ui/form.h"

namespace {

constexpr float kCaptionRowScale = 1.3f;
/// The room for the slanted end of the tab, as a share of its height.
constexpr double kTabEndShare = 0.65;

constexpr int kCollapseAnimationLevel = 2;
constexpr float kCollapseMs = 300;
constexpr float kExpandMs = 200;
// Exponential decay does not arrive by itself, so the last bit is jumped. For a panel that shrinks
// by 1000 pixels it is a quarter of a pixel.
constexpr float kCollapseSnap = 1.0f / 4096;

}  // namespace

// The band

void TCustomVectorPanel::SetCaptionHeight(int height) {
    if (std::exchange(FCaptionHeight, height) != height) UpdateCaption();
}

void TCustomVectorPanel::SetTextLeft(int left) {
    if (std::exchange(FTextLeft, left) == left) return;
    UpdateCaption();
    InvalidateRect(FCaptionRect);
}

TRect TCustomVectorPanel::ComputeCaptionRect() const {
    if (FCaptionHeight < 1 && Caption().empty() && !Has(sbCollapsible)) return {};
    const int thin = Metrics().LineThin();
    // The band starts one thin line outside the panel. With a height of 20 and lines of 1 it runs
    // from -1 to 21.
    const int height = (FCaptionHeight >= 1 ? FCaptionHeight : QuickFont().GetRowHeight(kCaptionRowScale)) + 2 * thin;
    int width = Width() + 2 * thin;
    if (!Has(sbFullCaption)) {
        const int tab =
            FTextLeft + QuickFont().TextExtent(Caption(), kCaptionFlags).Width + Round(height * kTabEndShare);
        // A tab of 100 in a width of 300 is 200 wide at a spread of 0.5.
        width = tab + Round(float(width - tab) * TabSpread());
    }
    return TRect::FromSize(-thin, -thin, width, height);
}

void TCustomVectorPanel::UpdateCaption() {
    const TRect former = std::exchange(FCaptionRect, ComputeCaptionRect());
    // The dots and the arrow change with the level, so a panel that is not fully open is repainted
    // even if its band stayed the same.
    if (FCaptionRect == former && FCollapseLevel == 0) return;
    if (FCaptionRect.Top != former.Top) InvalidatePaintList(*this);
    if (FCaptionRect.Bottom != former.Bottom) {
        if (Has(sbAutoPadding)) SetPadding({Padding().Left, FCaptionRect.Bottom, Padding().Right, Padding().Bottom});
        if (HScroller() || VScroller()) UpdateScrollers();
    }
    Invalidate();
}

// Collapsing

bool TCustomVectorPanel::SizesToChildren() const { return Align() != alClient && HasContentChildren(); }

bool TCustomVectorPanel::CanAutoSize(int& /*width*/, int& height) {
    // On the way to collapsed the height belongs to `ApplyCollapseLevel`, and the children's
    // extents would undo it.
    if (FCollapseLevel == 0 && SizesToChildren()) height = GetControlExtents().Bottom;
    return true;
}

void TCustomVectorPanel::SetCollapsed(bool collapsed) {
    if (std::exchange(FCollapsed, collapsed) == collapsed || IsLoading()) return;
    PassFocusForCollapse();
    // When a running animation is reversed, the present height is an intermediate one, so the
    // remembered height must stay.
    if (FCollapseLevel == 0) FExpandedHeight = Height();
    const TAnimCallback tick = Bind<&TCustomVectorPanel::CollapseTick>(this);
    const bool animates = FancyAnimationLevel() >= kCollapseAnimationLevel && !IsHiddenOrDesigning(*this);
    if (animates && AddAnimCallback(tick, true)) return;
    // An animation still running towards the other state would otherwise overrule the jump.
    RemoveAnimCallback(tick);
    ApplyCollapseLevel(collapsed);
}

void TCustomVectorPanel::PassFocusForCollapse() {
    TCustomForm* form = GetParentForm(this);
    if (!form) return;
    if (FCollapsed) {
        if (form->ActiveControl() && ContainsControl(form->ActiveControl())) form->SetActiveControl(nullptr);
        return;
    }
    std::vector<TWinControl*> candidates;
    GetTabOrderList(candidates);
    std::erase_if(candidates, [](const TWinControl* control) { return !control->CanFocus(); });
    if (candidates.empty()) return;
    const auto tabStop = std::ranges::find_if(candidates, &TWinControl::TabStop);
    form->SetActiveControl(tabStop != candidates.end() ? *tabStop : candidates.front());
}

void TCustomVectorPanel::CollapseTick() {
    const float target = FCollapsed;
    // It starts from the present level, so a reversal midway does not jump. With a factor of 0.8,
    // 0 goes to 0.2 and then to 0.36.
    float level = target + (FCollapseLevel - target) * AnimDecayFactor(FCollapsed ? kCollapseMs : kExpandMs);
    if (std::abs(level - target) <= kCollapseSnap) {
        level = target;
        RemoveAnimCallback(Bind<&TCustomVectorPanel::CollapseTick>(this));
    }
    ApplyCollapseLevel(level);
}

/// How far the children have been pushed down, out of the band that is all that will be left.
int TCustomVectorPanel::ChildShift(float level) const {
    return Has(sbCollapseNoMoveChildren) ? 0 : Round(level * float(FCaptionRect.Bottom - Metrics().LineThin()));
}

void TCustomVectorPanel::ApplyCollapseLevel(float level) {
    // Taken before the level and the band change, as the shift depends on both.
    const int formerShift = ChildShift(FCollapseLevel);
    if (AutoSize() && SizesToChildren()) FExpandedHeight = GetControlExtents().Bottom - formerShift;
    const TAlignLock lock(*this);
    const int collapsedHeight = std::max(FCaptionRect.Bottom - Metrics().LineThin(), 0);
    // From 200 to 20, a level of 0.25 gives 200 - 45 = 155.
    const int height = FExpandedHeight - Round(float(FExpandedHeight - collapsedHeight) * level);

    FCollapseLevel = level;
    UpdateCaption();
    // Needs the band that `UpdateCaption` has just computed. At a height of 155 out of 200 and a
    // shift of 5, the bottom padding below becomes -50, so aligned children still have room down
    // to 205.
    const int shift = ChildShift(level);
    // Aligned children keep their size, and slide out of sight.
    if (Has(sbAutoPadding))
        SetPadding({Padding().Left, Padding().Top, Padding().Right, height - FExpandedHeight - shift});
    // Moving by the difference of two rounded shifts keeps rounding errors from adding up over the
    // ticks.
    MoveChildControls(*this, 0, shift - formerShift);
    SetHeight(height);
}
