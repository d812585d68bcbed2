#include "forms/menu/menu_look.h"

#include <algorithm>
#include <memory>

#include "base/color_math.h"
#include "base/display_metrics.h"
#include "base/newer_windows.h"
#include "base/settings.h"

namespace {

constexpr TColor kDefaultBase = 0xC7C2B9;
constexpr TColor kDefaultHighlight = 0x756C5E;
constexpr int kDefaultOpacity = 251;
constexpr int kDarkLookOpacity = 236;
constexpr int kDefaultFadeStep = 40;
constexpr int kDesignMargin = 2;
constexpr float kMinScale = 0.8181818f;
constexpr float kLightFontFromScale = 2;
constexpr float kRowSpacing = 1.25f;
constexpr float kMaxTintSaturation = 0.3f;

constinit std::unique_ptr<TQuickMenuProp> defaultLook;
TPopupTransparency transparencyMode = TPopupTransparency::None;

void ReloadDefaultLook() { defaultLook->SetDefaultLook(); }

void FollowAnimationLevel() {
    UpdatePopupTransparency();
    defaultLook->SetMargins(FancyAnimationLevel() < 3 ? 0 : kDesignMargin);
}

constexpr std::pair<TSettingsEvent, TSettingsListener> kListeners[] = {
    {TSettingsEvent::MenuLook, ReloadDefaultLook},
    {TSettingsEvent::FancyAnimations, FollowAnimationLevel},
    {TSettingsEvent::MenuTransparency, UpdatePopupTransparency},
};

}  // namespace

void TQuickMenuProp::Assign(const TQuickMenuProp& source) {
    for (int font = 0; font < kMenuFontCount; ++font) Fonts[font].AssignFont(source.Fonts[font]);
    TMenuLookValues::operator=(source);
}

void TQuickMenuProp::SetDefaultLook() {
    SetDefaultFonts();
    SetBaseColors(kDefaultBase, kDefaultHighlight, TMenuColorMode::TintedHeaders);
    Opacity = PopupTransparencyMode() == TPopupTransparency::None ? 255 : kDefaultOpacity;
    FadeStep = kDefaultFadeStep;
    MinWidth = 0;
    TextIndent = 0;
    ApplyScale();
}

void TQuickMenuProp::SetDefaultFonts() {
    Fonts[mfCaption].SetName(PopupsMetrics().Scale() >= kLightFontFromScale ? L"P_NormalLight" : L"P_Normal");
    for (const TMenuFont font : {mfDefaultCaption, mfHeader, mfShortcut}) Fonts[font].AssignFont(Fonts[mfCaption]);
    Fonts[mfDefaultCaption].SetWeight(0.5f);
    Fonts[mfHeader].SetWeight(0.2f);
    Fonts[mfHeader].XSpacing = 0.5;
    Fonts[mfShortcut].SetItalic(0.75f);
    Fonts[mfShortcut].SetAspect(0.97f);
    Fonts[mfShortcut].SetWeight(0.25f);
    for (const TMenuFont font : {mfGlyph, mfImageGlyph}) Fonts[font].SetName(L"P_QNGlyphs");
}

void TQuickMenuProp::SetScale(float scale) {
    Scale = std::max(scale, kMinScale);
    const float frameScale = std::max(Scale, 1.0f);
    const float captionHeight = Scale * kCaptionHeight;

    Fonts[mfCaption].SetHeight(captionHeight);
    Fonts[mfDefaultCaption].SetHeight(captionHeight);
    Fonts[mfHeader].SetHeight(Scale * 9);
    Fonts[mfShortcut].SetHeight(std::max(std::min(captionHeight, 14.0f), captionHeight * 0.8f));
    Fonts[mfGlyph].SetHeight(frameScale * 16);
    Fonts[mfImageGlyph].SetHeight(frameScale * 9);

    GutterWidth = ArrowWidth = Round(Fonts[mfGlyph].Height());
    RowHeight = Fonts[mfCaption].GetRowHeight(kRowSpacing);
    HeaderRowHeight = Fonts[mfHeader].GetRowHeight(kRowSpacing);
    SetMargins(Round(Scale * kDesignMargin));
    Border = std::max(2, Round(frameScale * 1.4));
    ColumnGap = Round(frameScale * 0.6);
    LineThickness = std::max(1, Round(frameScale * 0.45));
    HeaderIndent = LineSpacing = NoGutterIndent = Round(frameScale * 3);
    NoArrowIndent = LeadGlyphGap = Round(frameScale * 8);
    ShortcutGap = Round(frameScale * 22);
    LeadGlyphWidth = 0;
}

void TQuickMenuProp::ApplyScale() { SetScale(PopupsMetrics().Scale()); }

void TQuickMenuProp::SetColors(TColor base, TColor highlight, TColor text, TColor highlightText, TMenuColorMode mode) {
    BorderColor = ColorAdd(base, -168);
    BaseColor = base;
    HighlightColor = highlight;
    TextColor = text;
    HighlightTextColor = highlightText;
    if (mode == TMenuColorMode::BlackHeaders) {
        DisabledTextColor = ColorBlend(text, base, 58);
        HeaderColor = 0;
        HeaderTextColor = ColorBlend(base, HeaderColor, 192);
    } else {
        DisabledTextColor = HeaderColor = ColorBlend(highlight, base, 110);
        HeaderTextColor = ColorAdd(HeaderColor, 68);
    }
}

void TQuickMenuProp::SetBaseColors(TColor base, TColor highlight, TMenuColorMode mode) {
    SetColors(base, highlight, 0, ColorAdd(highlight, 136), mode);
}

void TQuickMenuProp::SetColorsFromBase(TColor base, TColor highlight) {
    const int luminance = ColorLuminance(base);
    const int toBackground = std::max(32 - luminance, -164);
    BaseColor = ColorAdd(base, toBackground);
    BorderColor = ColorAdd(base, 16 - luminance);
    HeaderColor = ColorAdd(base, toBackground + 20);
    HeaderTextColor = ColorAdd(base, toBackground + 112);
    TextColor = ColorAdd(base, 16);
    DisabledTextColor = ColorAdd(base, toBackground + 24);
    HighlightColor = highlight;
    HighlightTextColor = ColorAdd(highlight, 152);
    SetMargins(0);
    Opacity = kDarkLookOpacity;
}

void TQuickMenuProp::TintColors(TColor tint) {
    SetBaseColors(ColorizeColor(BaseColor, tint, kMaxTintSaturation),
                  ColorizeColor(HighlightColor, tint, kMaxTintSaturation), TMenuColorMode::TintedHeaders);
}

void TQuickMenuProp::BlendColors(int amount) {
    TextColor = ColorBlend(TextColor, BaseColor, amount);
    DisabledTextColor = ColorBlend(DisabledTextColor, BaseColor, amount);
    HeaderTextColor = ColorBlend(HeaderTextColor, HeaderColor, amount);
    HighlightTextColor = ColorBlend(HighlightTextColor, HighlightColor, amount);
}

TQuickMenuProp& DefaultMenuLook() { return *defaultLook; }

void StartMenuLook() {
    UpdatePopupTransparency();
    defaultLook = std::make_unique<TQuickMenuProp>();
    defaultLook->SetDefaultLook();
    for (const auto& [event, listener] : kListeners) AddSettingsListener(event, listener);
}

void StopMenuLook() {
    for (const auto& [event, listener] : kListeners) RemoveSettingsListener(event, listener);
    defaultLook.reset();
}

TPopupTransparency PopupTransparencyMode() { return transparencyMode; }

void UpdatePopupTransparency() {
    using enum TPopupTransparency;
    if (!MenuTransparency() || FancyAnimationLevel() < 1) {
        transparencyMode = None;
    } else if (!NewerWindows().DwmIsCompositionEnabled) {
        transparencyMode = Still;
    } else {
        transparencyMode = IsCompositionEnabled() ? Animated : None;
    }
}
