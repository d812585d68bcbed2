// The menu of icons, and that of the recent names.
#include "base/font/glyph_codes.h"
#include "base/translation/gettext.h"
#include "controls/button/quick_button.h"
#include "forms/dialogs/color_stock.h"
#include "forms/dialogs/mixer_icons.h"
#include "forms/dialogs/name_edit_form.h"
#include "forms/memo/memo.h"
#include "forms/menu/menu_builders.h"
#include "forms/menu/menu_window.h"
#include "forms/menu/popup_menu.h"
#include "platform/ui/screen.h"

namespace {

constexpr int kMenuLightening = 164;
constexpr int kMenuOpacity = 250;

constexpr int kIconCellSize = 44;
constexpr int kIconSize = 32;
constexpr int kIconOpacity = 248;
constexpr int kButtonIconSize = 16;
constexpr int kButtonArrowSize = 26;

/// A preset's tag holds its icon above its colour.
constexpr int kPresetIconShift = 24;

/// At this scale the longest column of icons still fits on the screen.
float LargestIconMenuScale() { return float(Round(Screen().DesktopRect().Height() * 0.01)) * 0.125f; }

}  // namespace

void TNameEditForm::IconBtnBeforePopup(TObject*, TPoint& point) {
    point.X -= MenuBtn->Left();
    point.Y += Height() - (NewCaption->Top() + MenuBtn->BoundsRect().Bottom) - Metrics().LineThin();
}

// Icons

int TNameEditForm::Icon() const { return int(IconBtn->Tag()); }

void TNameEditForm::SetIcon(int index) {
    const bool hasIcon = index > 0;
    IconBtn->SetTag(index);
    IconBtn->SetCaption(hasIcon ? std::wstring{MixerIconGlyph(index)} : L"");
    IconBtn->QuickFont().SetHeight(float(Metrics().ScaleInt(hasIcon ? kButtonIconSize : kButtonArrowSize)));
    IconBtn->SetOption(tbDownArrow, !hasIcon);
}

void TNameEditForm::NameAfterIcon() {
    if (Icon() <= 0) return;
    const auto icons = MixerIcons();
    const auto row = std::ranges::find(icons, Icon(), &TMixerIcon::Index);
    ShowText(row != icons.end() ? gettext(row->Caption) : L"");
}

void TNameEditForm::BuildIconMenu() {
    FIconFont.SetName(kGlyphFontFile);
    for (const TMixerIcon& icon : MixerIcons()) {
        TMenuItem& item = *InsertQuickMenuItem(*IconMenu->Items(), -1, icon.Caption);
        item.SetTag(std::max(icon.Index, -1));
        if (icon.Index == TMixerIcon::kColumn) item.SetBreak(mbBarBreak);
        if (icon.Index < 0) continue;

        item.SetCaption({MixerIconGlyph(icon.Index)});
        item.SetHint(gettext(icon.Caption));
        item.OnClick = Bind<&TNameEditForm::IconItemClick>(this);
        item.OnMeasureItem = Bind<&TNameEditForm::IconItemMeasure>(this);
        item.OnDrawItem = Bind<&TNameEditForm::IconItemDraw>(this);
    }
}

void TNameEditForm::IconMenuPopup(TObject*) {
    FSavedIcon = Icon();
    for (TMenuItem* item : IconMenu->Items()->Items()) item->SetChecked(item->Tag() == FSavedIcon);
}

void TNameEditForm::IconMenuOpenWindow(TObject* sender, TQuickPopupMenuWindow& window) {
    PresetsMenuOpenWindow(sender, window);
    TQuickMenuProp& look = window.Look;
    look.SetScale(std::min(look.Scale, LargestIconMenuScale()));
    look.SetMargins(0);
    look.ColumnGap = look.NoGutterIndent = look.NoArrowIndent = 0;
    FIconFont.SetHeight(float(Round(kIconSize * look.Scale)));
}

void TNameEditForm::IconItemMeasure(TObject*, TCanvas& canvas, int& width, int& height) {
    width = height = Round(kIconCellSize * TQuickPopupMenuWindow::Of(canvas).Look.Scale);
}

void TNameEditForm::IconItemDraw(TObject* sender, TCanvas& canvas, const TRect& rect, bool) {
    const TQuickPopupMenuWindow& window = TQuickPopupMenuWindow::Of(canvas);
    window.PaintTarget().DrawText(FIconFont, static_cast<TMenuItem*>(sender)->Caption(), rect,
                                  tfCenter | tfMiddle | tfNoPrefix, window.PaintTextColor(), kIconOpacity);
}

void TNameEditForm::IconMenuSelectItem(TObject*, TMenuItem* item) {
    SetIcon(item && item->Tag() >= 0 ? int(item->Tag()) : FSavedIcon);
}

void TNameEditForm::IconItemClick(TObject* sender) {
    FSavedIcon = int(static_cast<TMenuItem*>(sender)->Tag());
    FItemClicked = true;
    SetIcon(FSavedIcon);
}

// Presets

void TNameEditForm::BuildPresetsMenu() {
    for (const TNameColor& recent : RecentNames()) {
        if (recent.Color == 0) continue;
        TQuickMenuItem& item =
            *InsertQuickMenuItem(*PresetsMenu->Items(), -1, recent.Name, Bind<&TNameEditForm::PresetItemClick>(this));
        item.Flags = qmfNormalCaption;
        const std::uint32_t icon = recent.Icon == kNoNameIcon ? 0 : recent.Icon;
        item.SetTag(icon << kPresetIconShift | WithAlpha(recent.Color, 0));
    }
}

void TNameEditForm::PresetsMenuOpenWindow(TObject*, TQuickPopupMenuWindow& window) {
    window.Look.SetColorsFromBase(ColorAdd(Color(), kMenuLightening), NameEdit->QuickFont().Color());
    window.Look.HighlightTextColor = window.Look.BaseColor;  // The highlight is almost white.
    window.Look.Opacity = kMenuOpacity;
}

void TNameEditForm::PresetItemClick(TObject* sender) {
    const auto& item = *static_cast<TMenuItem*>(sender);
    const auto tag = std::uint32_t(item.Tag());
    SetButtonColor(WithAlpha(tag, 0), *Color1Btn);
    SetIcon(int(tag >> kPresetIconShift));
    ShowText(item.Caption());
    SetModalResult(mrOk);
}
