/*
 * Builds the common look of the dialogs in code: a borderless dark form, a title bar across its
 * top and a row of small buttons in that bar. `Describe` sets the size first, because the bar
 * takes its width from the form, and makes the bar before the buttons, which are its children.
 * Once loading is done, the size reached by then becomes the only one allowed. Two alignment
 * handlers place tagged controls in the title row.
 */
#include "forms/window/dialog_form.h"

#include "base/font/glyph_codes.h"
#include "controls/button/quick_button.h"

namespace {

constexpr TSize kDialogSize{322, 253};
constexpr int kTitleBarHeight = 26;
constexpr int kButtonSize = 21;
constexpr wchar_t kTitleFont[] = L"P_LargeTitleBar";

constexpr TColor kFaceColor = 0x3B3731;
constexpr TColor kTextColor = 0xD3CFC9;
constexpr TColor kInactiveTextColor = 0x938F89;
constexpr TColor kButtonColor = 0xFEB438;
constexpr TColor kCloseColor = 0x3796FF;

}  // namespace

void TMVBaseVectorForm::Describe() {
    TVectorForm::Describe();
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetClientSize(kDialogSize.Width, kDialogSize.Height);
    SetColor(kFaceColor);
    SetTabletOptions(toFlickFallbackKeys);
    SheetOfGlass = true;
    OnAlignInsertBefore = Bind<&TMVBaseVectorForm::FormAlignInsertBefore>(this);
    OnAlignPosition = Bind<&TMVBaseVectorForm::FormAlignPosition>(this);
    DescribeTitleBar();
    DescribeTitleButtons();
}

void TMVBaseVectorForm::Loaded() {
    TVectorForm::Loaded();
    // Waiting until the form is loaded lets a size set during the description still count.
    FixMinMaxToContent();
}

void TMVBaseVectorForm::DescribeTitleBar() {
    NewCaption = Add<TNewCaption>(L"NewCaption", *this, {0, 0, Width(), kTitleBarHeight});
    NewCaption->ThemeID = L"forms.titlebar:titlebar";
    NewCaption->QuickFont().SetName(kTitleFont);
    NewCaption->SetStyle(CS_Sober);
    NewCaption->SetTextActiveColor(kTextColor);
    NewCaption->SetTextInactiveColor(kInactiveTextColor);
    NewCaption->SetTextLeft(4);
    NewCaption->SetTextRightGap(18);
    NewCaption->SetPadding({1, 1, 1, 2});
}

void TMVBaseVectorForm::DescribeTitleButtons() {
    const auto addCommand = [&](const wchar_t* name, const wchar_t* hint, wchar_t glyph, TSysCommand command) {
        TSysBtn* button = AddTitleButton(name, alRight, hint);
        button->SetCaption({glyph});
        button->SetSysCommand(command);
        button->SetColor(kButtonColor);
        return button;
    };
    // The shared button colour is set first and then replaced for this button. Escape works as its
    // shortcut.
    CloseBtn = addCommand(L"CloseBtn", L"|^^Escape^Close", kGlyphClose, scClose);
    CloseBtn->SetColor(kCloseColor);
    CloseBtn->SetAccelKey(VK_ESCAPE);
    MaxBtn = addCommand(L"MaxBtn", L"|Maximize / restore", kGlyphMaximize, scMaximize);
    MinBtn = addCommand(L"MinBtn", L"|Minimize", kGlyphMinimize, scMinimize);
    CaptionizeBtn = addCommand(L"CaptionizeBtn", L"|Captionize", kGlyphCaptionize, scCaptionize);

    // It keeps the `scNone` that `AddTitleButton` sets, since a click opens a popup instead of
    // running a system command.
    MenuBtn = AddTitleButton(L"MenuBtn", alLeft, L"|Options");
    MenuBtn->QuickFont().SetName(kTitleFont);
    MenuBtn->QuickFont().SetColor(kTextColor);
    MenuBtn->SetMargins({0, 1, 1, 1});
    MenuBtn->SetOption(tbDirectClick | tbDownArrow, true);
    MenuBtn->SetPopupAlign(Popup_Bottom);
    MenuBtn->SetPopupButton(mbLeft);

    // A form that wants one of these has to show it itself.
    for (TSysBtn* button : {MaxBtn, MinBtn, CaptionizeBtn, MenuBtn}) button->Hide();
}

TSysBtn* TMVBaseVectorForm::AddTitleButton(const std::wstring& name, TAlign side, const std::wstring& hint) {
    // Controls that share a side keep the order in which they lie, so it starts beyond all the others.
    const int beyond = kButtonSize * int(NewCaption->GraphicControls().size() + 1);
    // With two controls in the bar, a third button starts 63 beyond the bar's right end for
    // `alLeft`, or at -63 for `alRight`. Aligning then puts it last on its side, nearest the
    // middle.
    const int left = side == alLeft ? NewCaption->Width() + beyond : -beyond;

    auto* button = Add<TSysBtn>(name, *NewCaption, {left, 0, kButtonSize, kButtonSize});
    button->SetAlign(side);
    button->SetMargins({0, 1, 0, 1});
    button->SetHotMargins(true);
    button->SetHint(hint);
    button->SetSysCommand(scNone);
    button->SetStyle(FS_SoberOutlineTransparent);
    button->SetOptions(tbTransparent);
    button->SetAllCorners(BC_Bean);
    button->SetFXType(FX_Blend);
    button->SetFXWhen(FX_OnOver);
    button->QuickFont().SetName(L"P_QNGlyphs");
    button->QuickFont().SetColor(kTextColor);
    return button;
}

bool TMVBaseVectorForm::FormAlignInsertBefore(TWinControl*, TControl* first, TControl* second) {
    // Lower tags come first; with equal tags neither goes before the other.
    return first->Tag() < second->Tag();
}

void TMVBaseVectorForm::FormAlignPosition(TWinControl*, TControl* control, TRect& bounds, TRect& freeArea) {
    // Controls with tags outside the range keep the bounds they came with.
    if (control->Tag() < kFirstTitleRowTag || control->Tag() > kLastTitleRowTag) return;
    // The first tag goes to the left end of the free area, and the others end flush with its right
    // edge at their own width.
    const int left = control->Tag() == kFirstTitleRowTag ? freeArea.Left : freeArea.Right - bounds.Width();
    bounds = TRect::FromSize(left, freeArea.Top - Metrics().LineThick(), bounds.Width(), bounds.Height());
}
