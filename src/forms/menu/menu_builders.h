// Filling menus from code. UI thread only.
#pragma once

#include <string>
#include <string_view>

#include "forms/menu/menu_item.h"

class TStringList;

/// Makes an item that `parent` owns. A negative index appends it.
TQuickMenuItem* InsertQuickMenuItem(TMenuItem& parent, int index, const std::wstring& caption,
                                    TNotifyEvent onClick = {});

/// What divides a string into folders and a name. While it is empty, no string has folders.
inline std::wstring_view MenuPathSeparator = L"\\";

enum TMenuFillOption : std::uint8_t {
    mfTagFromObject = 0x1,   ///< tags count the strings' objects instead of their indexes
    mfKeepLines = 0x2,       ///< a name that begins with "-" is a separator or header, not plain text
    mfStripExtension = 0x4,  ///< names are file names, shown without their extension
};
FLAG_SET(TMenuFillOptions, TMenuFillOption);

/// Gets each item, with the string that it was made from, before it is put in its place.
using TMenuItemCreatedEvent = TMethod<void(TQuickMenuItem& item, const std::wstring& text)>;

/// Adds an item for each string, behind the children that `parent` has; its tag is `baseTag` plus the string's index.
/// Folders become submenus or, with `flat`, section headers and submenus in turn. An item named "Default" is bold.
void FillQuickMenuFromStrings(TMenuItem& parent, const TStringList& strings, bool flat, int baseTag,
                              TNotifyEvent onClick, TMenuItemCreatedEvent onItemCreated = {},
                              TMenuFillOptions options = {});
