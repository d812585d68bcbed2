// The controls, and how the popup closes in around those that show.
#include "base/font/glyph_codes.h"
#include "base/translation/component_translation.h"
#include "controls/button/quick_button.h"
#include "controls/label.h"
#include "forms/dialogs/name_edit_form.h"
#include "forms/memo/memo.h"
#include "forms/menu/popup_menu.h"
#include "platform/ui/screen.h"

namespace {

using Self = TNameEditForm;

constexpr TSize kFormSize{233, 75};
/// The room below the text that holds the title bar.
constexpr int kStripHeight = 22;
constexpr int kEditWidthInRows = 7;
constexpr double kColorButtonAspect = 0.85;
constexpr int kCursorOverlap = 9;

constexpr TColor kFormColor = 0x2B2721;
constexpr TColor kTextColor = 0xF5F0E7;
constexpr TColor kUnitButtonColor = 0x6F6B65;
constexpr int kTitleLightening = 64;

/// Acts on the press and never goes down: the release would be lost to the dialog that it opens.
class TColorButton final : public TQuickBtn {
public:
    using TQuickBtn::TQuickBtn;

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): the button's own press would put it down.
        if (button != mbLeft || !IsTouchShiftState(*this, shift)) TCustomSelector::MouseDown(button, shift, x, y);
    }
};

}  // namespace

// Description

void TNameEditForm::Describe() {
    TMVBaseVectorForm::Describe();
    SetClientSize(kFormSize.Width, kFormSize.Height);
    SetColor(kFormColor);
    SetKeyPreview(true);
    OnCreate = Bind<&Self::FormCreate>(this);
    OnActivate = Bind<&Self::FormActivate>(this);
    OnKeyDown = Bind<&Self::NameEditKeyDown>(this);

    DescribeTitleStrip();
    DescribeIconButton();
    DescribeEdit();
    DescribeUnits();
    Color1Btn = AddColorButton(L"Color1Btn", L"|^^F2 / F3^Select color");
    Color1Btn->SetTag(1);
    Color1Btn->OnMouseDown = Bind<&Self::Color1BtnMouseDown>(this);
    Color2Btn = AddColorButton(L"Color2Btn", L"|^d^^F2 / F3^Select color 2 (Shift + right click to copy color 1)");
    Color2Btn->SetTag(2);
    Color2Btn->OnMouseDown = Bind<&Self::Color2BtnMouseDown>(this);
    DescribeColorMenu();
}

void TNameEditForm::DescribeColorMenu() {
    ColMenu = Create<TQuickPopupMenu>(this);
    ColMenu->SetName(L"ColMenu");
    ColMenu->SetOptions(poHideGutter | poHideSubArrows | poMultiAlphaBlend | poScrollOnMouseWheel);
    ColMenu->SetAutoPopup(false);
}

void TNameEditForm::DescribeTitleStrip() {
    PresetsMenu = Create<TQuickPopupMenu>(this);
    PresetsMenu->SetAutoPopup(false);
    PresetsMenu->OnOpenWindow = Bind<&Self::PresetsMenuOpenWindow>(this);
    MenuBtn->SetHint(L"|Presets");
    MenuBtn->SetPopupMenu(PresetsMenu);
    MenuBtn->BeforePopup = Bind<&Self::IconBtnBeforePopup>(this);

    OkBtn = AddTitleButton(L"OkBtn", alLeft, L"|Accept");
    OkBtn->SetCaption({kGlyphCheck});
    OkBtn->QuickFont().SetName(kGlyphFontFile);
    OkBtn->QuickFont().SetHeight(20);
    OkBtn->SetOption(tbNoAutoMargins, true);
    OkBtn->SetSpacing(0);
    OkBtn->SetSysCommand(scModalOk);
    OkBtn->SetAccelKey(VK_RETURN);

    // Neighbours share a line of their frames.
    for (TSysBtn* button : {MenuBtn, OkBtn}) button->SetMargins({0, 1, -1, 1});
    CloseBtn->SetMargins({0, 1, 3, 1});
    CloseBtn->SetAlign(alLeft);
}

void TNameEditForm::DescribeIconButton() {
    IconMenu = Create<TQuickPopupMenu>(this);
    IconMenu->SetOptions(poHideGutter | poHideSubArrows | poMultiAlphaBlend | poScrollOnMouseWheel);
    IconMenu->SetAutoPopup(false);
    IconMenu->OnPopup = Bind<&Self::IconMenuPopup>(this);
    IconMenu->OnOpenWindow = Bind<&Self::IconMenuOpenWindow>(this);
    IconMenu->OnSelectItem = Bind<&Self::IconMenuSelectItem>(this);

    IconBtn = Add<TSysBtn>(L"IconBtn", *this, {0, 0, 29, 29});
    IconBtn->SetAlign(alLeft);
    IconBtn->SetMargins({0, 0, 0, 20});
    IconBtn->SetHint(L"|^^F5^Icon");
    IconBtn->SetSysCommand(scNone);
    IconBtn->SetStyle(FS_SoberOutlineTransparent);
    IconBtn->SetOptions(tbTransparent | tbTextCenterGlyph);
    IconBtn->SetAllCorners(BC_Rounded_Light);
    IconBtn->SetFXType(FX_Blend);
    IconBtn->SetFXWhen(FX_OnOver);
    IconBtn->QuickFont().SetName(kGlyphFontFile);
    IconBtn->SetPopupMenu(IconMenu);
    IconBtn->SetPopupAlign(Popup_Bottom);
    IconBtn->SetPopupButton(mbLeft);
    IconBtn->BeforePopup = Bind<&Self::IconBtnBeforePopup>(this);
}

void TNameEditForm::DescribeEdit() {
    SearchLabel = Add<TQuickLabel>(L"SearchLabel", *this, {});
    SearchLabel->SetOptions(loTransparent | loVCenter | loHCenter | loNoMoveUp | loNoClicks);
    SearchLabel->SetBounds(IconBtn->Width(), 0, 20, 20);
    SearchLabel->SetAlign(alLeft);
    SearchLabel->SetMargins({2, 2, 0, kStripHeight});
    SearchLabel->SetCaption({kGlyphSearch});
    SearchLabel->QuickFont().SetName(L"P_QNGlyphs");
    SearchLabel->QuickFont().SetColor(kTextColor);

    NameEdit = Add<TQuickEdit>(L"NameEdit", *this, {});
    NameEdit->SetAlign(alClient);
    NameEdit->SetMargins({2, 2, 2, kStripHeight});
    NameEdit->SetOptions(qmSingleLine | qmNoUnfocus);
    NameEdit->SetBorderStyle(bsNone);
    NameEdit->SetTransparent(true);
    NameEdit->SetTextMargin({1, 0});
    NameEdit->QuickFont().SetName(L"P_Large");
    NameEdit->QuickFont().SetColor(kTextColor);
}

void TNameEditForm::DescribeUnits() {
    TypeInOptionsPanel = Add<TVectorPanel>(L"TypeInOptionsPanel", *this, {0, 0, 42, 28});
    TypeInOptionsPanel->SetStyle(psNoPaint);
    TypeInOptionsPanel->SetBorderStyle(bsNone);
    TypeInOptionsPanel->Hide();

    const auto add = [&](const wchar_t* name, int left, const wchar_t* caption, const wchar_t* hint) {
        auto* button = Add<TQuickBtn>(name, *TypeInOptionsPanel, {left, 3, 19, 17});
        button->SetCaption(caption);
        button->SetHint(hint);
        button->SetStyle(FS_SoberOutlineTransparent);
        button->SetOptions(tbTransparent | tbNoRelease | tbDirectClick | tbTextCenterUpper | tbNoAutoMargins);
        button->SetSpacing(0);
        button->SetAllCorners(BC_Rounded_Light);
        button->SetColor(kUnitButtonColor);
        button->QuickFont().SetName(L"P_Small");
        button->QuickFont().SetColor(kTextColor);
        button->OnClick = Bind<&Self::EventTypeBtnClick>(this);
        return button;
    };
    CustomEventTypeBtn = add(L"CustomEventTypeBtn", 2, L"dB", L"|Type in value as:");
    DefaultEventTypeBtn = add(L"DefaultEventTypeBtn", 22, L"A", L"|Type in normalized value (0-1) or %");
    DropPosIndicator = Add<TQuickLabel>(L"DropPosIndicator", *TypeInOptionsPanel, {});
    DropPosIndicator->Hide();
}

TQuickBtn* TNameEditForm::AddColorButton(const std::wstring& name, const std::wstring& hint) {
    auto* button = Add<TColorButton>(name, *this, {});
    button->SetMargins({0, 2, 2, 2});
    button->SetHint(hint);
    button->SetStyle(FS_ColorBtn);
    button->SetOptions(tbTransparent);
    button->SetAllCorners(BC_Rounded_Light);
    return button;
}

void TNameEditForm::FormCreate(TObject*) {
    TranslateComponent(this);
    ApplyStyleMetrics(TStyleMetrics::ThinBorder);
    SetStyle(fsFlat);
    SetOption(wpNoFocusAnim, true);

    // The title bar stays in the background; its buttons light up under the mouse.
    const TColor lit = NewCaption->TextActiveColor();
    const TColor dim = ColorAdd(Color(), kTitleLightening);
    for (TSysBtn* button : {MenuBtn, OkBtn, CloseBtn, IconBtn}) {
        button->SetColor(lit);
        button->QuickFont().SetColor(button == IconBtn ? lit : dim);
    }
    NewCaption->SetTextActiveColor(dim);
    NewCaption->SetTextInactiveColor(dim);
    NewCaption->SetAlign(alNone);
}

// Layout, at 96 PPI

void TNameEditForm::Arrange() {
    ArrangeTitleButtons();
    const TSize size = ContentSize();
    SetDefaultMinMax();
    SetContentBounds(kKeepPosition, kKeepPosition, size.Width, size.Height);
    FixMinMaxToContent();

    const int right = ArrangeColorButtons();
    TMargins margins = NameEdit->Margins();
    margins.Right = GetContentRect().Right - ArrangeUnits(right);
    NameEdit->SetMargins(margins);
    ArrangeTitleStrip(right);
}

void TNameEditForm::ArrangeTitleButtons() {
    const TAlignLock lock(*NewCaption);
    int left = 0;
    for (TSysBtn* button : {MenuBtn, OkBtn, CloseBtn}) button->SetLeft(left += button->Width());
}

TSize TNameEditForm::ContentSize() const {
    const int row = NameEdit->QuickFont().GetRowHeight(1);
    const int height = NameEdit->Margins().Top + row + kStripHeight;
    int width = NameEdit->Visible() ? kEditWidthInRows * row : CloseBtn->BoundsRect().Right;
    if (TypeInOptionsPanel->Visible()) width += TypeInOptionsPanel->Width();
    return {width + height * (Color1Btn->Visible() + Color2Btn->Visible()), height};
}

int TNameEditForm::ArrangeColorButtons() {
    TRect room = GetContentRect();
    for (TQuickBtn* button : {Color2Btn, Color1Btn}) {
        if (!button->Visible()) continue;
        TRect bounds = button->Margins().Inside(room);
        bounds.Left = bounds.Right - Round(kColorButtonAspect * bounds.Height());
        button->SetBoundsRect(bounds);
        room.Right = bounds.Left;
    }
    return room.Right;
}

int TNameEditForm::ArrangeUnits(int right) {
    TVectorPanel& panel = *TypeInOptionsPanel;
    if (!panel.Visible()) return right - NameEdit->Margins().Right;
    panel.SetBounds(right - NCBorder().Left - panel.Width(), 0, panel.Width(), panel.Height());
    return panel.Left() - 1;
}

void TNameEditForm::ArrangeTitleStrip(int right) {
    TNewCaption& bar = *NewCaption;
    const TRect content = GetContentRect();
    const int margin = bar.Margins().Left;
    const int top = NameEdit->Visible() ? content.Bottom - kStripHeight - 1
                                        : content.Bottom - Color1Btn->Margins().Bottom - bar.Height() + 1;
    // Where no colour button is in the way, the caption may run up to the edge.
    const int width = right < content.Right ? right - margin - 4 : content.Width() - margin + bar.TextRightGap() + 2;
    bar.SetBounds(margin - 2, top, width, bar.Height());
    bar.BringToFront();
    bar.SetTextLeft(CloseBtn->BoundsWithMargins().Right);
}

void TNameEditForm::PlaceOnScreen() {
    const TRect content = GetContentRect();
    const auto contentAt = [&](TPoint corner) { return content.Moved(corner - content.TopLeft()); };
    TRect rect;
    TMonitor monitor;
    if (FRequest.X != kAtCursor) {
        rect = contentAt({FRequest.X, FRequest.Y - NameEdit->Margins().Top - Round(0.5 * NameEdit->Height())});
        monitor = Screen().MonitorFromRect(rect);
    } else if (POINT cursor; GetCursorPos(&cursor)) {
        const int overlap = Metrics().ScaleInt(kCursorOverlap);
        rect = contentAt({cursor.x - content.Width() + overlap, cursor.y - content.Height() + overlap});
        monitor = Screen().MonitorFromPoint(AsPoint(cursor));
    } else {
        return SetPosition(poScreenCenter);
    }
    rect = KeepInside(rect, monitor.WorkareaRect.Inflated(-NCBorder().Top - 1));
    SetContentBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
}
