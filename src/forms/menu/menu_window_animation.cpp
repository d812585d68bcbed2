// What moves in a level: the highlight, the arrows, the opening slide, the opacity and the chosen item's flash.
#include <algorithm>
#include <cmath>

#include "base/animation/anim_client.h"
#include "base/newer_windows.h"
#include "base/settings.h"
#include "controls/scroller/num_bar.h"
#include "dsp/smoothing.h"
#include "forms/menu/menu_window.h"

namespace {

// Milliseconds in which each covers 99 % of its way.
constexpr float kHoverTime = 750;
constexpr float kUnhoverTime = 300;
constexpr float kSlideTime = 200;
constexpr float kFadeOutTime = 1800;
constexpr float kFadeInTime = 400;

// Pixels at scale 1. HoverLevel runs from 0 to this, and PaintCaption uses it directly as the
// caption's shift to the right.
constexpr float kHoverDistance = 1.75f;
constexpr float kItemAtRest = 1.0f / 1024;
// Far smaller than the limit for items because painting takes the square root: 1/65536 still
// counts as 1/256 of the way there.
constexpr float kSlideAtRest = 1.0f / 65536;

constexpr double kFlashTime = 1152;
// Sets how steeply the flash fades. The curve runs from this value down to 0, and halfway through
// the time only about 70 of the 5000 are left.
constexpr double kFlashRange = 5000;

/// All levels fade at one pace: that of the change asked for last.
float opacityCoef = 0;

/// What is left of a distance after a frame, when 99 % of it goes in this many milliseconds.
float CoefFor(float timeMs) { return float(DecayCoefficient(timeMs / AnimInterval())); }

// Lands exactly on the target once the rest is below `closeEnough`, so callers may test for
// arrival with ==. From 1 towards 0 with a decay of 0.5 it gives 0.5, 0.25 and so on, and then 0.
float Approach(float value, float target, float decay, float closeEnough) {
    const float distance = (value - target) * decay;
    return std::abs(distance) < closeEnough ? target : target + distance;
}

// Makes one step do the work of several frames: 0.9 over 3 frames leaves 0.729 of the distance.
float Powered(float coef, int frames) { return std::pow(coef, float(frames)); }

}  // namespace

// The coefficients depend on the frame interval. At 10 ms a frame, 300 ms are 30 frames, and each
// leaves about 0.86 of the distance.
void TQuickPopupMenuWindow::ComputeEasing() {
    FHoverCoef = CoefFor(kHoverTime);
    FFadeCoef = CoefFor(kUnhoverTime);
    FSlideCoef = CoefFor(kSlideTime);
}

void TQuickPopupMenuWindow::AnimateMenuWindow() {
    // The flash has the window to itself: the layout's items no longer move and the opacity
    // follows another curve.
    if (IsFlashing()) return AnimateFlash();
    std::erase_if(FAnimList, [this](TMenuAnimItem& entry) { return AnimateItem(entry); });
    AnimateSlideIn();
    AnimateOpacity();
}

// Items

TMenuInfo* TQuickPopupMenuWindow::StartItemAnim(TMenuItem* item) {
    const int index = IndexOf(item);
    if (index < 0 || FancyAnimationLevel() < 2) return nullptr;
    // One entry for each item, or it would move twice in a callback.
    if (std::ranges::count(FAnimList, item, [](const TMenuAnimItem& entry) { return entry.Item.Get(); }) == 0) {
        FAnimList.emplace_back(index, item);
    }
    return &FLayout.ItemInfos[index];
}

void TQuickPopupMenuWindow::RestartHover(TMenuItem& item) {
    if (TMenuInfo* info = StartItemAnim(&item)) info->HoverLevel = 0;
}

void TQuickPopupMenuWindow::PulseArrow(TMenuItem& item) {
    // The pulse falls from 1 to 0, and PaintItem turns that into one swing out and back.
    if (TMenuInfo* info = StartItemAnim(&item)) info->ArrowPulse = 1;
}

float TQuickPopupMenuWindow::FullHover() const { return Look.Scale * kHoverDistance; }

// The hover moves once a callback, however many frames have passed: a busy desktop slows it rather than skipping it.
bool TQuickPopupMenuWindow::AnimateItem(TMenuAnimItem& entry) {
    const TMenuItem* item = entry.Item;
    // If the list has changed, the item is looked up again. The count is tested first, as it is 0
    // when FItem is gone and FItem must not be used then.
    if (entry.Index >= ItemCount() || FItem->Item(entry.Index) != item) entry.Index = IndexOf(item);
    if (entry.Index < 0) return true;
    TMenuInfo& info = FLayout.ItemInfos[entry.Index];
    // A disabled item can be the hot one, yet its hover goes to 0.
    const bool isLit = item == FHotItem && item->Enabled();
    const float target = isLit ? FullHover() : 0;
    info.ArrowPulse = Approach(info.ArrowPulse, 0, Powered(FHoverCoef, AnimElapsedFrames()), kItemAtRest);
    info.HoverLevel = Approach(info.HoverLevel, target, isLit ? FHoverCoef : FFadeCoef, kItemAtRest);
    InvalidateMenuItem(item);
    return info.ArrowPulse == 0 && info.HoverLevel == target;
}

void TQuickPopupMenuWindow::AnimateSlideIn() {
    if (FSlideIn == 0) return;
    FSlideIn = Approach(FSlideIn, 0, Powered(FSlideCoef, AnimElapsedFrames()), kSlideAtRest);
    // Every caption and gutter glyph moves at once, so the whole inside is repainted.
    InvalidateArea(InnerRect());
}

// Opacity

void TQuickPopupMenuWindow::SetTargetOpacity(int alpha) {
    if (IsFlashing()) return;
    FTargetAlpha = std::clamp(alpha, 0, 255);
    // With animation, only the target and the pace are set here, and AnimateOpacity does the
    // moving. Otherwise the opacity jumps.
    if (PopupTransparencyMode() == TPopupTransparency::Animated && FAnimRegistered) {
        opacityCoef = CoefFor(GlassAlpha() > FTargetAlpha ? kFadeOutTime : kFadeInTime);
    } else if (GlassAlpha() != FTargetAlpha) {
        SetGlassAlpha(FTargetAlpha);
    }
    FCurrentAlpha = GlassAlpha();
}

void TQuickPopupMenuWindow::AnimateOpacity() {
    // Kept as a fraction between frames, since steps of less than one level would be lost by
    // rounding. Half a level from the target counts as there.
    FCurrentAlpha = Approach(FCurrentAlpha, FTargetAlpha, Powered(opacityCoef, AnimElapsedFrames()), 0.5f);
    if (Round(FCurrentAlpha) != GlassAlpha()) SetGlassAlpha(Round(FCurrentAlpha));
}

// The flash

void TQuickPopupMenuWindow::FlashChosenItem(TMenuItem& item) {
    const bool canFlash = FAnimRegistered && IsCompositionEnabled() && NewerWindows().UpdateLayeredWindow;
    if (!canFlash || !Menu() || Menu()->Dragging() || MenuItemFlags(item).Has(qmfNoAnim)) return;
    // The picture has to show the caption in its final place, so the slide ends before the item is
    // rendered.
    FSlideIn = 0;
    FFlashScale = float(GlassAlpha() / kFlashRange);
    FFlashRect = ItemRect(&item);
    // IsFlashing() holds from here on. The rectangle and the picture both come from the layout
    // while the window still has its full size.
    FFlashImage = RenderItemImage(item);

    FScrollBar->Hide();
    // The top left corner stays, so the item's client coordinates remain valid. An item at 2, 40
    // to 202, 62 leaves a window of 202 by 62, and the region then cuts away all but the item.
    SetBounds(Left(), Top(), FFlashRect.Right, FFlashRect.Bottom);
    UpdateGlass();
    SetQuickOption(qoSolid, false);
    TRegionHandle shape = MakeRegion(FFlashRect);
    // The window takes the region over.
    if (SetWindowRgn(Handle(), shape.get(), TRUE)) static_cast<void>(shape.release());
}

void TQuickPopupMenuWindow::AnimateFlash() {
    FFlashFrames += AnimElapsedFrames();
    const double timeLeft = 1 - FFlashFrames * AnimInterval() / kFlashTime;
    // At the start this gives the opacity the window had, as FFlashScale is that opacity over
    // 5000. From 255 it is about 4 at half time, and it rounds to 0 after some 72 % of kFlashTime,
    // which ends the flash early.
    const int alpha = Round((std::pow(kFlashRange + 1, timeLeft) - 1) * FFlashScale);
    if (alpha < 1) {
        // Does what CloseAndRelease left undone for a flashing window.
        RemoveAnimCallbacksOf(this);
        Release();
    } else if (FFlashFrames % 2 == 0) {
        SetGlassAlpha(alpha);
    }
}
