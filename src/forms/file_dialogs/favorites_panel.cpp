#include "forms/file_dialogs/favorites_panel.h"

#include <commctrl.h>
#include <dlgs.h>

#include "base/file_tools.h"
#include "forms/file_dialogs/favorites.h"
#include "platform/ui/application.h"

namespace {

constexpr UINT kLayoutMessage = WM_USER;

constexpr int kPanelHeight = 38;
constexpr int kPanelWidth = 30000;  ///< wider than the dialog can become
constexpr TSize kButtonSize{29, 22};
constexpr int kButtonPitch = 32;
constexpr int kLabelHeight = 13;
constexpr int kDropDownHeight = 160;
constexpr int kFontHeight = -11;
/// A button's bitmap holds two of these, side by side: normal and disabled.
constexpr TSize kGlyphSize{21, 14};

TRect BoundsIn(HWND parent, HWND window) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&bounds), 2);
    return AsRect(bounds);
}

constexpr int Centered(int height) { return (kPanelHeight - height) / 2; }

void DrawButton(const DRAWITEMSTRUCT& item, const wchar_t* bitmapName) {
    const bool isDown = item.itemState & ODS_SELECTED;
    RECT frame = item.rcItem;
    DrawFrameControl(item.hDC, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | (isDown ? DFCS_PUSHED : 0));

    const TBitmapHandle glyphs(LoadBitmapW(ThisModule(), bitmapName));
    const TMemoryDC source(CreateCompatibleDC(item.hDC));
    const TSelectedObject selected(source.get(), glyphs.get());
    const auto [width, height] = kGlyphSize;
    const COLORREF background = GetPixel(source.get(), 0, height - 1);
    GdiTransparentBlt(item.hDC, (kButtonSize.Width - width) / 2 + isDown, (kButtonSize.Height - height) / 2 + isDown,
                      width, height, source.get(), item.itemState & ODS_DISABLED ? width : 0, 0, width, height,
                      background);
}

}  // namespace

void TFavoritesPanel::AfterConstruction() {
    TWinControl::AfterConstruction();
    FFolders.Assign(FDialog.Favorites().Entries());
    FFont.reset(
        CreateFontW(kFontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Microsoft Sans Serif"));
    SetColor(clBtnFace);
    SetControlStyle(csAcceptsControls, true);
    SetParentWindow(FDialog.Handle());

    AddItem(FavLabel, WC_STATICW, L"Favorites :", SS_LEFTNOWORDWRAP);
    AddItem(FavCombo, WC_COMBOBOXW, L"",
            CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP);
    AddItem(SetFavButton, WC_BUTTONW, L"", BS_OWNERDRAW);
    AddItem(RemoveFavButton, WC_BUTTONW, L"", BS_OWNERDRAW);

    // As a popup it comes to belong to the dialog, and ends with that.
    const HWND tips =
        CreateWindowW(TOOLTIPS_CLASSW, nullptr, WS_POPUP, 0, 0, 0, 0, Handle(), nullptr, nullptr, nullptr);
    AddTip(tips, SetFavButton, GetShortHint(L"Set as favorite|"));
    AddTip(tips, RemoveFavButton, GetShortHint(L"Remove from favorites|"));

    ShowFolders();
    Layout();
    RequestLayout();
}

void TFavoritesPanel::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.ExStyle |= WS_EX_CONTROLPARENT;
}

void TFavoritesPanel::AddItem(TControlId id, const wchar_t* className, const wchar_t* text, DWORD style) {
    const HWND item = CreateWindowW(className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, kDropDownHeight, Handle(),
                                    reinterpret_cast<HMENU>(INT_PTR(id)), nullptr, nullptr);
    SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(FFont.get()), FALSE);
}

void TFavoritesPanel::AddTip(HWND tips, TControlId id, const std::wstring& text) {
    // The smaller size is the one that every version of the common controls accepts.
    TTTOOLINFOW tool{.cbSize = UINT(TTTOOLINFOW_V2_SIZE),
                     .uFlags = TTF_IDISHWND | TTF_SUBCLASS,
                     .hwnd = Handle(),
                     .uId = reinterpret_cast<UINT_PTR>(Item(id)),
                     .lpszText = const_cast<wchar_t*>(text.c_str())};
    SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void TFavoritesPanel::RequestLayout() { PostMessageW(WindowHandle(), kLayoutMessage, 0, 0); }

void TFavoritesPanel::Layout() {
    const HWND dialog = FDialog.DialogWindow();
    RECT client{};
    ::GetClientRect(dialog, &client);
    SetBounds(0, client.bottom - kPanelHeight, kPanelWidth, kPanelHeight);

    const TRect typeLabel = BoundsIn(dialog, GetDlgItem(dialog, stc2));
    const TRect typeCombo = BoundsIn(dialog, GetDlgItem(dialog, cmb1));
    const int buttonsLeft = BoundsIn(dialog, GetDlgItem(dialog, IDOK)).Left;
    const int comboTop = Centered(BoundsIn(dialog, Item(FavCombo)).Height());
    const auto [width, height] = kButtonSize;
    MoveWindow(Item(FavLabel), typeLabel.Left, Centered(kLabelHeight) - 1, typeLabel.Width(), kLabelHeight, TRUE);
    MoveWindow(Item(FavCombo), typeCombo.Left, comboTop, typeCombo.Width(), kDropDownHeight, TRUE);
    MoveWindow(Item(SetFavButton), buttonsLeft, Centered(height), width, height, TRUE);
    MoveWindow(Item(RemoveFavButton), buttonsLeft + kButtonPitch, Centered(height), width, height, TRUE);
}

/// Fills the combo box, and selects its first entry.
void TFavoritesPanel::ShowFolders() {
    const HWND combo = Item(FavCombo);
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    for (const auto& entry : FFolders.Entries()) {
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.Text.c_str()));
    }
    SendMessageW(combo, CB_SETCURSEL, 0, 0);
    EnableWindow(Item(RemoveFavButton), FFolders.Count() > 0);
}

void TFavoritesPanel::FolderChanged() { EnableWindow(Item(SetFavButton), TRUE); }

void TFavoritesPanel::HandleMessage(TMessage& message) {
    switch (message.Msg) {
        case kLayoutMessage: return Layout();
        case WM_COMMAND: return HandleCommand(LOWORD(message.WParam), HIWORD(message.WParam));
        case WM_DRAWITEM:
            if (message.WParam == FavCombo) {
                DrawFolder(message.Data<DRAWITEMSTRUCT>());
            } else {
                DrawButton(message.Data<DRAWITEMSTRUCT>(), message.WParam == SetFavButton ? L"FAVFOLD" : L"FAVREMOV");
            }
            message.Result = TRUE;
            return;
        default: TWinControl::HandleMessage(message);
    }
}

void TFavoritesPanel::HandleCommand(int id, int code) {
    if (id == FavCombo && code == CBN_SELCHANGE) GoToSelected();
    if (id == FavCombo || code != BN_CLICKED) return;
    // A button may disable itself, and must not take the keyboard with it.
    ::SetFocus(Item(FavCombo));
    if (id == SetFavButton) AddShownFolder();
    if (id == RemoveFavButton) RemoveSelected();
}

void TFavoritesPanel::GoToSelected() {
    const int index = int(SendMessageW(Item(FavCombo), CB_GETCURSEL, 0, 0));
    if (index < 0 || !DirectoryExists(FFolders[index] + L'\\')) return;
    FDialog.ShowFolder(FFolders[index]);
    AddFavorite(FFolders, FFolders[index], true, FDialog.MaxCount);
    ShowFolders();
}

void TFavoritesPanel::AddShownFolder() {
    const std::wstring folder = FDialog.ShownFolder();
    if (!DirectoryExists(folder) && !FileExistsQuiet(folder)) return;
    AddFavorite(FFolders, folder, true, FDialog.MaxCount);
    ShowFolders();
    EnableWindow(Item(SetFavButton), FALSE);
}

void TFavoritesPanel::RemoveSelected() {
    const int index = int(SendMessageW(Item(FavCombo), CB_GETCURSEL, 0, 0));
    if (index >= 0) FFolders.Delete(index);
    ShowFolders();
    FDialog.DoFolderChange();
}

void TFavoritesPanel::DrawFolder(const DRAWITEMSTRUCT& item) const {
    const bool isSelected = item.itemState & ODS_SELECTED;
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(isSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (item.itemID >= UINT(FFolders.Count())) return;

    const std::wstring text = FavoriteText(FFolders[int(item.itemID)], FDialog.ShowFullPath);
    const TSavedDC saved(item.hDC);
    const RECT& row = item.rcItem;
    TEXTMETRICW metrics{};
    GetTextMetricsW(item.hDC, &metrics);
    IntersectClipRect(item.hDC, row.left, row.top, row.right, row.bottom);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(isSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    TextOutW(item.hDC, row.left + 1, (row.top + row.bottom - metrics.tmHeight) / 2, text.c_str(), int(text.size()));
}
