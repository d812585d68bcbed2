// The form behind `NameEditorExecute`. The code lies in name_edit_form*.cpp. UI thread only.
#pragma once

#include <array>

#include "forms/dialogs/name_editor.h"
#include "forms/window/dialog_form.h"

class TMenuItem;
class TQuickBtn;
class TQuickEdit;
class TQuickLabel;
class TQuickPopupMenu;
class TQuickPopupMenuWindow;
class TVectorPanel;

/// One line of text above a title bar, with the buttons that the request asks for. Each form serves one request.
class TNameEditForm : public TMVBaseVectorForm {
public:
    using TMVBaseVectorForm::TMVBaseVectorForm;

    /// Leaves the recent lists to its caller.
    bool Execute(const TNameEditRequest& request, TNameEditValues& values);

    TQuickEdit* NameEdit = nullptr;
    TQuickLabel* SearchLabel = nullptr;
    TSysBtn* OkBtn = nullptr;
    /// Its `Tag` is the icon.
    TSysBtn* IconBtn = nullptr;
    TQuickBtn* Color1Btn = nullptr;
    TQuickBtn* Color2Btn = nullptr;
    TVectorPanel* TypeInOptionsPanel = nullptr;
    /// Their tags are their units.
    TQuickBtn* CustomEventTypeBtn = nullptr;
    TQuickBtn* DefaultEventTypeBtn = nullptr;
    TQuickPopupMenu* IconMenu = nullptr;
    TQuickPopupMenu* PresetsMenu = nullptr;
    /// The colours that the right button draws from. It belongs to no control, so it never opens.
    TQuickPopupMenu* ColMenu = nullptr;
    /// Hidden, and without a deed.
    TQuickLabel* DropPosIndicator = nullptr;

protected:
    void Describe() override;

private:
    void FormCreate(TObject* sender);
    void FormActivate(TObject* sender);
    void NameEditKeyDown(TObject* sender, WORD& key, TShiftState shift);

    // Description and layout

    void DescribeEdit();
    void DescribeTitleStrip();
    void DescribeIconButton();
    void DescribeUnits();
    void DescribeColorMenu();
    TQuickBtn* AddColorButton(const std::wstring& name, const std::wstring& hint);
    TSize ContentSize() const;
    void Arrange();
    void ArrangeTitleButtons();
    /// Both answer where the room that is left for the text ends.
    int ArrangeColorButtons();
    int ArrangeUnits(int right);
    void ArrangeTitleStrip(int right);
    void PlaceOnScreen();

    void Load(const TNameEditValues& values);
    bool Run(TNameEditValues& values);
    void ShowText(const std::wstring& text);

    // Units

    void OfferUnit(TEventType unit);
    void SetEventType(TEventType unit);
    void EventTypeBtnClick(TObject* sender);

    // Colours

    TColor ColorOf(const TQuickBtn& button) const;
    void StoreColor(TColor color, TQuickBtn& button);
    /// Also tints the selection.
    void SetButtonColor(TColor color, TQuickBtn& button);
    void BuildColorMenu();
    TColor RandomColor() const;
    void Color1BtnMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void Color2BtnMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void PressColorButton(TQuickBtn& pressed, TMouseButton button, TShiftState shift);
    TQuickBtn* ColorButtonFor(TShiftState shift) const;

    // Icons and presets

    int Icon() const;
    void SetIcon(int index);
    void NameAfterIcon();
    void BuildIconMenu();
    void BuildPresetsMenu();
    void IconBtnBeforePopup(TObject* sender, TPoint& point);
    void IconMenuPopup(TObject* sender);
    void IconMenuOpenWindow(TObject* sender, TQuickPopupMenuWindow& window);
    void PresetsMenuOpenWindow(TObject* sender, TQuickPopupMenuWindow& window);
    void IconMenuSelectItem(TObject* sender, TMenuItem* item);
    void IconItemMeasure(TObject* sender, TCanvas& canvas, int& width, int& height);
    void IconItemDraw(TObject* sender, TCanvas& canvas, const TRect& rect, bool selected);
    void IconItemClick(TObject* sender);
    void PresetItemClick(TObject* sender);

    TNameEditRequest FRequest;
    TEventType FEventType = etNormalized;
    std::array<TColor, 2> FColors{};
    /// The icon from before its menu opened; the button shows whichever is highlighted meanwhile.
    int FSavedIcon = 0;
    bool FItemClicked = false;
    TQuickFont FIconFont;
};
