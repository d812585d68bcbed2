/*
 * Keeps a container panel's derived look in step with its properties, its parent and the focus.
 * Setters store a value, stop if it is unchanged, and otherwise call the Update methods that
 * depend on it. Those turn the properties into a border width, blended colours, a caption area and
 * scroll bars. Messages about fonts, colours, focus and children come in through HandleMessage and
 * reach the same methods.
 */
#include "controls/panel/vector_panel.h"

#include <cmath>
#include <utility>

#include "base/animation/anim_client.h"

namespace {

constexpr int kFocusRingWidth = 2;
constexpr float kFocusFadeMs = 300;
// The fade only approaches its target, so within one step of the kFullLevel scale it counts as
// arrived.
constexpr float kFocusSnap = 1.0f / kFullLevel;

}  // namespace

TCustomVectorPanel::TCustomVectorPanel(TComponent* owner) : TExtraQuickCustomControl(owner), FScrollerColor(Color()) {
    SetControlStyle(csAcceptsControls, true);
    SetQuickOption(qoNoFlicker | qoDIBOnly, true);
    CreateQuickFont();
    UpdateBorderWidth();
    UpdateColors();
}

void TCustomVectorPanel::Loaded() {
    TExtraQuickCustomControl::Loaded();
    UpdateBorderWidth();
    UpdateColors();
    UpdateCaption();
    UpdateScrollers();
    if (std::exchange(FCollapsed, false)) SetCollapsed(true);
}

void TCustomVectorPanel::BeforeDestruction() {
    RemoveAnimCallbacksOf(this);
    FPanOrigin.reset();
    for (TScrollAxis& axis : FAxes) Free(std::exchange(axis.Bar, nullptr));
    TExtraQuickCustomControl::BeforeDestruction();
}

void TCustomVectorPanel::HandleMessage(TMessage& message) {
    if (message.Msg == WM_TOUCHHITTESTING) return AnswerTouchHitTest(message);
    if (message.Msg == WM_GESTURENOTIFY) ReleaseScrollers();
    if (message.Msg == CM_CURSORCHANGED) FSavedCursor.reset();

    // Input may end with the panel freed, so only these messages are followed up.
    switch (message.Msg) {
        case WM_SETFOCUS:
        case WM_KILLFOCUS: {
            const TWatched<TControl> self(this);
            TExtraQuickCustomControl::HandleMessage(message);
            if (self && !IsDestroying()) FocusChanged(message.Msg == WM_SETFOCUS);
            return;
        }
        case CM_TEXTCHANGED:
        case CM_FONTCHANGED:
            TExtraQuickCustomControl::HandleMessage(message);
            UpdateCaption();
            return InvalidateRect(FCaptionRect);
        case CM_COLORCHANGED:
        case CM_PARENTCOLORCHANGED: TExtraQuickCustomControl::HandleMessage(message); return UpdateColors();
        case CM_CONTROLCHANGE:
            TExtraQuickCustomControl::HandleMessage(message);
            // LParam is nonzero when a child is added and zero when it leaves; only a new one can
            // cover the bars.
            if (message.LParam) KeepScrollersOnTop(reinterpret_cast<TControl*>(message.WParam));
            return;
        default: TExtraQuickCustomControl::HandleMessage(message);
    }
}

void TCustomVectorPanel::Resize() {
    UpdateCaption();
    UpdateScrollers();
    TExtraQuickCustomControl::Resize();
}

void TCustomVectorPanel::ChangeScale(int m, int d) {
    if (m == d) return TExtraQuickCustomControl::ChangeScale(m, d);
    // Multiplies before dividing and drops the fraction: a bar of 17 taken from 96 to 144 becomes
    // 2448 / 96 = 25.
    const auto scaled = [=](int value) { return value * m / d; };
    // Children are scaled where they lie, so they must be in their own places.
    const float collapseLevel = FCollapseLevel;
    if (collapseLevel > 0) ApplyCollapseLevel(0);
    if (Has(sbScrollChildren)) {
        for (const auto axis : kAxes) ScrollPos(axis, 0, {});
    }

    const std::array axes = FAxes;
    SetScrollerSizes(scaled(HScrollerSize()), scaled(VScrollerSize()));
    for (const auto axis : kAxes) {
        // kNoScroller is -1, a mark and not a length: doubled it would be -2 and no longer equal
        // the mark.
        if (axes[axis].Max >= 0) SetScrollerMax(axis, scaled(axes[axis].Max));
    }
    FTextLeft = scaled(FTextLeft);
    FCaptionHeight = scaled(FCaptionHeight);
    TExtraQuickCustomControl::ChangeScale(m, d);

    UpdateBorderWidth();
    UpdateCaption();
    UpdateScrollers();
    for (const auto axis : kAxes) ScrollPos(axis, scaled(axes[axis].Pos), {});
    // Read while the collapse level is 0; after the next line the height may be that of a
    // collapsed panel.
    FExpandedHeight = Height();
    if (collapseLevel > 0) ApplyCollapseLevel(collapseLevel);
}

// Look

void TCustomVectorPanel::SetScrollOptions(TQuickScrollBoxOptions options) {
    const TQuickScrollBoxOptions changed = std::exchange(FScrollOptions, options) ^ options;
    if (changed.IsEmpty()) return;
    if (changed.Has(sbParentAlphaAlt)) UpdateTransparency();
    UpdateColors();
    UpdateCaption();
    UpdateScrollers();
    if (changed.HasAny(sbAutoHMax | sbAutoVMax)) Realign();
    Invalidate();
}

void TCustomVectorPanel::SetStyle(TVectorPanelStyle style) {
    if (std::exchange(FStyle, style) == style) return;
    SetQuickOption(qoNoPaint, style == psNoPaint);
    UpdateBorderWidth();
}

void TCustomVectorPanel::SetBorderStyle(TQuickBorderStyle style) {
    if (std::exchange(FBorderStyle, style) != style) UpdateBorderWidth();
}

// Border and ring share one margin, the wider of the two: with thin lines of 1 and an unscaled
// ring, psSoberFocus gives 1 + 2 = 3 even without a border. GetRect_Outside grows by this width,
// so invalidating before and after covers both the old and the new outline.
void TCustomVectorPanel::UpdateBorderWidth() {
    const int thin = Metrics().LineThin();
    const int ringWidth = FStyle == psSoberFocus ? thin + Metrics().ScaleInt(kFocusRingWidth) : 0;
    InvalidateControl();
    FBorderWidth = std::max(BorderLines() * thin, ringWidth);
    InvalidateParentPaintList(*this);
    InvalidateControl();
}

TRect TCustomVectorPanel::GetRect_Opacity() const {
    const TRect covered = TExtraQuickCustomControl::GetRect_Opacity();
    return !covered.IsEmpty() && HasBorder() && DrawsBorder() ? covered.Inflated(Metrics().LineThin()) : covered;
}

void TCustomVectorPanel::SetBorderDarken(int amount) {
    if (std::exchange(FBorderDarken, amount) != amount) Invalidate();
}

void TCustomVectorPanel::SetCaptionDarken(int amount) {
    if (std::exchange(FCaptionDarken, amount) != amount) UpdateColors();
}

void TCustomVectorPanel::SetGradColor(TColor color) {
    if (std::exchange(FGradColor, color) == color) return;
    UpdateColors();
    Invalidate();
}

void TCustomVectorPanel::SetAlpha(int alpha) {
    const int former = std::exchange(FFillAlpha, std::clamp(alpha, 0, kFullLevel));
    if (former == FFillAlpha) return;
    // Only crossing full opacity changes the transparency: 256 to 200 does, 200 to 100 does not.
    if ((former < kFullLevel) != (FFillAlpha < kFullLevel)) UpdateTransparency();
    UpdateColors();
    Invalidate();
}

void TCustomVectorPanel::UpdateTransparency() { SetTransparent(FFillAlpha < kFullLevel && !Has(sbParentAlphaAlt)); }

// Colours

void TCustomVectorPanel::AnimateDisabledFade() {
    TExtraQuickCustomControl::AnimateDisabledFade();
    UpdateColors();
}

TBackgroundFill TCustomVectorPanel::ParentFill() const {
    const auto* form = Parent() ? dynamic_cast<const IFormCommands*>(FindPaintRoot(*Parent()).Window) : nullptr;
    const auto formFill = form ? form->BackgroundFill() : std::nullopt;
    const TBackgroundFill fill = formFill.value_or(TBackgroundFill{GetParentBackColor(*this)});
    return {ColorToRGB(fill.Color), fill.Opacity};
}

void TCustomVectorPanel::UpdateColors() {
    const TBackgroundFill parent = ParentFill();
    // The sign of the fade is dropped and its square sets the blend amount, so it starts gently: a
    // fade of 0.5 gives 0.25 * 256 = 64.
    const float fade = std::abs(DisabledFade());
    const auto faded = [&](TColor color) {
        return Opaque(ColorBlend(parent.Color, ColorToRGB(color), Round(fade * fade * kFullLevel)));
    };
    TColor back = faded(Color()), bottom = faded(FGradColor);
    TColor caption = Has(sbCaptionParentCol) ? Opaque(parent.Color) : ShadeByLuminance(back, FCaptionDarken);

    if (parent.Opacity < kFullLevel && FScrollOptions.HasAny(sbParentAlpha | sbParentAlphaAlt)) {
        // On a see-through parent the panel fills its own share of the opacity that is left. With
        // parent and alpha both at 128 and no fade, that is 128 + 128 * 0.5 = 192; with
        // sbParentAlpha it stays at 128.
        const double ownShare = Has(sbParentAlpha) ? 0 : double(FFillAlpha) / kFullLevel * (1 - fade);
        const int opacity = parent.Opacity + Round((kFullLevel - parent.Opacity) * ownShare);
        back = ColorScaleAll(back, opacity);
        bottom = ColorScaleAll(bottom, opacity);
        if (Has(sbCaptionParentCol)) caption = ColorScaleAll(caption, parent.Opacity);
    }

    if (back == FBackColor && bottom == FBottomColor && caption == FCaptionColor) return;
    FBottomColor = bottom;
    FCaptionColor = caption;
    // Child panels answer this message with their own UpdateColors, so it goes out only when the
    // back colour differs. All three colours are stored by then, and a child that asks for
    // GetBackColor gets the new one.
    if (std::exchange(FBackColor, back) != back) NotifyControls(CM_PARENTCOLORCHANGED);
    Invalidate();
}

// Focus

void TCustomVectorPanel::FocusChanged(bool gained) {
    if (gained && Has(sbForwardKeys)) return DropFocus(*this);
    // A true result leaves the fade to FocusTick; otherwise the level jumps to its end, 0 or 1, at
    // once.
    if (AddAnimCallback(Bind<&TCustomVectorPanel::FocusTick>(this), false)) return;
    FFocusLevel = gained;
    Invalidate();
}

void TCustomVectorPanel::FocusTick() {
    const float target = Focused();
    // The focus is read anew on each tick, so a fade turns round if it changes midway. The
    // distance left shrinks by the decay factor: with 0.5, a level of 0 goes to 0.5 and then to
    // 0.75.
    FFocusLevel = target + (FFocusLevel - target) * AnimDecayFactor(kFocusFadeMs);
    if (std::abs(FFocusLevel - target) <= kFocusSnap) {
        FFocusLevel = target;
        RemoveAnimCallback(Bind<&TCustomVectorPanel::FocusTick>(this));
    }
    // Other styles show a focus level of 0, so they need no repaint.
    if (FStyle == psSoberFocus) Invalidate();
}
