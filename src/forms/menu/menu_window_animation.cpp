// What moves in a level: the highlight, the arrows, the opening slide, the opacity and the chosen item's flash.
#include <algorithm>
#include <cmath>

#include "base/animation/anim_client.h"
#include "base/newer_windows.h"
#include "base/settings.h"
#include "controls/scroller/num_bar.h"
#include "forms/menu/menu_window.h"
#include "graphics/image_strip.h"

namespace {

// Milliseconds in which each covers 99 % of its way.
constexpr float kHoverTime = 750;
constexpr float kUnhoverTime = 300;
constexpr float kSlideTime = 200;
constexpr float kFadeOutTime = 1800;
constexpr float kFadeInTime = 400;

constexpr float kHoverDistance = 1.75f;
constexpr float kItemAtRest = 1.0f / 1024;
constexpr float kSlideAtRest = 1.0f / 65536;

constexpr double kFlashTime = 1152;
constexpr double kFlashRange = 5000;

/// All levels fade at one pace: that of the change asked for last.
float opacityTime = kFadeInTime;

/// What is left of a distance after this many frames.
float Decay(float timeMs, int frames) { return std::pow(0.01f, float(frames * AnimInterval()) / timeMs); }

float Approach(float value, float target, float decay, float closeEnough) {
    const float distance = (value - target) * decay;
    return std::abs(distance) < closeEnough ? target : target + distance;
}

}  // namespace

void TQuickPopupMenuWindow::AnimateMenuWindow() {
    if (IsFlashing()) return AnimateFlash();
    std::erase_if(FAnimList, [this](int index) { return AnimateItem(index); });
    AnimateSlideIn();
    AnimateOpacity();
}

// Items

TMenuInfo* TQuickPopupMenuWindow::StartItemAnim(const TMenuItem* item) {
    const int index = IndexOf(item);
    if (index < 0 || FancyAnimationLevel() < 2) return nullptr;
    if (std::ranges::count(FAnimList, index) == 0) FAnimList.push_back(index);
    return &FLayout.ItemInfos[index];
}

void TQuickPopupMenuWindow::RestartHover(const TMenuItem& item) {
    if (TMenuInfo* info = StartItemAnim(&item)) info->HoverLevel = 0;
}

void TQuickPopupMenuWindow::PulseArrow(const TMenuItem& item) {
    if (TMenuInfo* info = StartItemAnim(&item)) info->ArrowPulse = 1;
}

float TQuickPopupMenuWindow::FullHover() const { return Look.Scale * kHoverDistance; }

bool TQuickPopupMenuWindow::AnimateItem(int index) {
    if (index >= ItemCount()) return true;
    const TMenuItem* item = FItem->Item(index);
    TMenuInfo& info = FLayout.ItemInfos[index];
    const bool isLit = item == FHotItem && item->Enabled();
    const float target = isLit ? FullHover() : 0;
    info.ArrowPulse = Approach(info.ArrowPulse, 0, Decay(kHoverTime, AnimElapsedFrames()), kItemAtRest);
    info.HoverLevel = Approach(info.HoverLevel, target, Decay(isLit ? kHoverTime : kUnhoverTime, 1), kItemAtRest);
    InvalidateMenuItem(item);
    return info.ArrowPulse == 0 && info.HoverLevel == target;
}

void TQuickPopupMenuWindow::AnimateSlideIn() {
    if (FSlideIn == 0) return;
    FSlideIn = Approach(FSlideIn, 0, Decay(kSlideTime, AnimElapsedFrames()), kSlideAtRest);
    InvalidateArea(InnerRect());
}

// Opacity

void TQuickPopupMenuWindow::SetTargetOpacity(int alpha) {
    if (IsFlashing()) return;
    FTargetAlpha = std::clamp(alpha, 0, 255);
    if (PopupTransparencyMode() == TPopupTransparency::Animated && FAnimRegistered) {
        opacityTime = GlassAlpha() > FTargetAlpha ? kFadeOutTime : kFadeInTime;
    } else if (GlassAlpha() != FTargetAlpha) {
        SetGlassAlpha(FTargetAlpha);
    }
    FCurrentAlpha = GlassAlpha();
}

void TQuickPopupMenuWindow::AnimateOpacity() {
    FCurrentAlpha = Approach(FCurrentAlpha, FTargetAlpha, Decay(opacityTime, AnimElapsedFrames()), 0.5f);
    if (Round(FCurrentAlpha) != GlassAlpha()) SetGlassAlpha(Round(FCurrentAlpha));
}

// The flash

void TQuickPopupMenuWindow::FlashChosenItem(TMenuItem& item) {
    const bool canFlash = FAnimRegistered && IsCompositionEnabled() && NewerWindows().UpdateLayeredWindow;
    if (!canFlash || !Menu() || Menu()->Dragging() || MenuItemFlags(item).Has(qmfNoAnim)) return;
    FSlideIn = 0;
    FFlashScale = float(GlassAlpha() / kFlashRange);
    FFlashRect = ItemRect(&item);
    FFlashImage = RenderItemImage(item);

    FScrollBar->Hide();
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
    const int alpha = Round((std::pow(kFlashRange + 1, timeLeft) - 1) * FFlashScale);
    if (alpha < 1) {
        RemoveAnimCallbacksOf(this);
        Release();
    } else if (FFlashFrames % 2 == 0) {
        SetGlassAlpha(alpha);
    }
}
