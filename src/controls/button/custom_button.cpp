/*
 * Holds the state and look that the button classes share, and turns control messages into changes
 * of that state. `HandleMessage` leads to `SetHover`, `EnabledChanged` and the colour shades,
 * while `Loaded` completes the setup once the properties are in. The setters store the new value
 * first and act only if it differs, so the code they call already sees the new state and a
 * repeated call costs nothing.
 */
#include "controls/button/custom_button.h"

#include <utility>

#include "base/number_tools.h"
#include "platform/ui/system_colors.h"

namespace {

constexpr int kInitialSize = 32;
constexpr int kFrameShadeAmount = 86;
constexpr TFXSpeed kDropDownAttack = 85;
constexpr TFXSpeed kDropDownRelease = 64;

}  // namespace

TCustomQuickBtn::TCustomQuickBtn(TComponent* owner) : TCustomSelector(owner) {
    SetControlStyle(csClickEvents | csDoubleClicks, false);
    SetNoFlicker(true);
    CreateQuickFont();
    SetMax(1);
    SetDefaultValue(0);
    SetBounds(0, 0, kInitialSize, kInitialSize);
    SetColor(clBtnFace);
    SetParentColor(true);
}

void TCustomQuickBtn::Loaded() {
    TCustomSelector::Loaded();
    LoadGlyph();
    if (IsDesigning()) {
        FOptions.Set(tbTrashGlyph, false);
    } else {
        ApplyDropDownDefaults();
    }
    if (OnGetText) SetValue(Value());
}

// Gives a drop-down button a colour effect on hover in place of the `tbOnOver` look. An effect
// type that is already chosen is kept with its speeds, but speeds set while the type is `FX_None`
// are overwritten.
void TCustomQuickBtn::ApplyDropDownDefaults() {
    if (!FOptions.Has(tbDownArrow)) return;
    FOptions.Set(tbOnOver, false);
    if (FFXType != FX_None) return;
    FFXWhen = FX_OnOver;
    FFXAttack = kDropDownAttack;
    FFXRelease = kDropDownRelease;
    SetFXType(FX_Color);
}

void TCustomQuickBtn::ChangeScale(int m, int d) {
    TCustomSelector::ChangeScale(m, d);
    if (m == d) return;
    // Going from 96 to 144 units, a spacing of 2 becomes 2 * 144 / 96 = 3.
    FSpacing = int(MulDiv64(FSpacing, m, d));
    if (TDIBmp* glyph = FindGlyph(); glyph && !glyph->Empty()) glyph->SetPPI(Metrics().PPI());
    UpdateGlyphIndices();
}

void TCustomQuickBtn::UpdateHotRect() {
    if (!FHotRectFixed) TCustomSelector::UpdateHotRect();
}

void TCustomQuickBtn::HandleMessage(TMessage& message) {
    // A case that breaks goes on to the base class below, while one that returns has set the
    // result itself. `WM_CONTEXTMENU` calls the base first, so that its own result of 1 is the one
    // that stands.
    switch (message.Msg) {
        case CM_MOUSEENTER: SetHover(true); break;
        case CM_MOUSELEAVE: SetHover(false); break;
        case CM_ENABLEDCHANGED: EnabledChanged(); break;
        case CM_COLORCHANGED: InitColorShades(FFrameShades, ColorToRGB(Color()), kFrameShadeAmount); break;
        case CM_TEXTCHANGED: Invalidate(); break;
        case CM_DIALOGCHAR:
            if (!HandleAccelerator(message)) break;
            message.Result = 1;
            return;
        case CM_HITTEST:
            // This compares positions in the enum: styles up to and including
            // `FS_VectorTransparent` leave the hit test to the base class, so the order of the
            // styles matters.
            if (!PreciseHitTest() || FStyle <= FS_VectorTransparent) break;
            message.Result = FrameContains(message.Pos()) ? HTCLIENT : HTNOWHERE;
            return;
        case WM_CONTEXTMENU:
            TCustomSelector::HandleMessage(message);
            message.Result = 1;
            return;
        case kHasClickMenuMessage: message.Result = PopupMenu() && FPopupButton != mbRight; return;
    }
    TCustomSelector::HandleMessage(message);
}

// State

void TCustomQuickBtn::SetDown(bool down) {
    if (std::exchange(FDown, down) != down) DownChanged();
}

void TCustomQuickBtn::SetDownEx(bool down, bool click) {
    if (down == FDown) return;
    SetDown(down);
    if (click) Click();
}

void TCustomQuickBtn::SetHover(bool hover) {
    const HWND capture = GetCapture();
    // A capture held by the parent's window counts as the button's own. Under any other capture a
    // request for hover is turned into false, which also ends a hover that was on.
    const bool mouseIsOurs = !capture || (Parent() && capture == Parent()->WindowHandle());
    hover = hover && Enabled() && mouseIsOurs;
    if (std::exchange(FHover, hover) == hover) return;
    if (FFXWhen == FX_OnOver) StartFX(hover);
    if (FOptions.Has(tbOnOver)) Invalidate();
}

void TCustomQuickBtn::EnabledChanged() {
    if (Enabled()) return;
    // The press is forgotten along with the hover. A push button that was down comes up as well,
    // since `FDown && StayDown()` is false for it.
    FPressState.reset();
    SetHover(false);
    // A toggle stands for a setting, which must outlast being disabled.
    SetDownInstant(FDown && StayDown());
}

// Look

void TCustomQuickBtn::SetOptions(TTransBtnOptions options) {
    // The exclusive or leaves just the options that differ: going from `tbBorder` to `tbBorder |
    // tbTransparent` yields `tbTransparent` alone.
    const TTransBtnOptions changed = std::exchange(FOptions, options) ^ options;
    if (changed.IsEmpty()) return;
    if (changed.Has(tbTransparent)) UpdateQuickOptions();
    if (changed.HasAny(tbHasDownGlyph | tbHasDisabledGlyph | tbHasOnOverGlyph)) UpdateGlyphIndices();
    Invalidate();
}

void TCustomQuickBtn::SetStyle(TBtnFrameStyle style) {
    if (std::exchange(FStyle, style) == style) return;
    UpdateQuickOptions();
    Invalidate();
}

void TCustomQuickBtn::SetBorderStyle(TQuickBorderStyle style) {
    if (style != bsUnknown) SetBorderStyleEx(BorderStyleToEx(style));
}

void TCustomQuickBtn::UpdateQuickOptions() {
    // Transparency comes from either the style or the option, so this must run again when one of
    // them changes.
    SetTransparent(HasTransparentStyle() || FOptions.Has(tbTransparent));
    SetQuickOption(qoDIBOnly, IsVectorFrameStyle(FStyle));
}

int TCustomQuickBtn::BorderWidth() const {
    if (!FOptions.Has(tbBorder)) return 0;
    // Two lines at a `LineThick()` of 3 take 6 pixels in a vector style and 2 in the others.
    return BorderLineCount(FBorderStyleEx) * (IsVectorFrameStyle(FStyle) ? Metrics().LineThick() : 1);
}

TColor TCustomQuickBtn::FontColor() const { return ColorToRGB(QuickFont().Color()); }
