// Where the items of one menu level go. UI thread only.
#pragma once

#include <vector>

#include "forms/menu/menu_look.h"
#include "forms/menu/popup_menu.h"

/// One child of the level's item, shown or not.
struct TMenuInfo {
    TRect Rect;  ///< in the unscrolled window; empty for a hidden item
    int Column = 0;
    TQuickMenuItemFlags Flags;
    TMenuCaptionKind Kind = mckPlain;
    float ArrowPulse = 0;  ///< 1 when its submenu opens, then falling to 0
    float HoverLevel = 0;  ///< how far its caption has moved aside for the highlight, in pixels
};

struct TColumnInfo {
    int FirstItem = 0;
    int Width = 0;
    int Gap = 0;  ///< up to the next column's items: two margins, and the band between them
};

/// What a level has to fit in.
struct TMenuLimits {
    TSize Room;
    int ScrollBarHeight = 0;
    TQuickPopupOptions Options;
    int Level = 0;
    int ColumnWidth = 0;  ///< the menu's
    int MinWidth = 0;     ///< of the window, besides the look's
};

class TMenuLayout {
public:
    TMenuLayout() = default;
    /// Lays out the children of `parent`. The canvas is for their `OnMeasureItem`.
    TMenuLayout(const TMenuItem& parent, TQuickMenuProp& look, const TMenuLimits& limits, TCanvas& canvas);

    std::vector<TMenuInfo> ItemInfos;
    std::vector<TColumnInfo> Columns;
    bool ShowGutter = true;
    bool ShowSubArrows = true;
    /// The room that each item leaves to the left and right of its content.
    int LeftIndent = 0;
    int RightIndent = 0;
    /// Of the window, with its scroll bar.
    TSize Size;
    /// Of a window that would show all columns.
    int TotalWidth = 0;
    bool Scrolls = false;

    int ColumnCount() const { return int(Columns.size()); }
    int WidestColumn() const;
    /// The item at a point of the unscrolled window, or -1. An item reaches into the margins beside and above it.
    int IndexAt(TPoint point, const TMenuLookValues& look) const;

private:
    void ChooseIndents(const TMenuItem& parent, const TQuickMenuProp& look, TQuickPopupOptions options);
    /// Answers the height of the tallest column.
    int FillColumns(const TMenuItem& parent, TQuickMenuProp& look, const TMenuLimits& limits, TCanvas& canvas);
    TSize Measure(const TMenuItem& item, const TMenuInfo& info, TQuickMenuProp& look) const;
    int HeaderWidth(const TMenuItem& item, const TMenuInfo& info, const TQuickMenuProp& look) const;
    void WidenColumns(const TQuickMenuProp& look, const TMenuLimits& limits);
    void PlaceColumns(const TQuickMenuProp& look);
};

/// The flag that keeps an "&" in the item's caption, if it is to be kept.
inline TTextFlags PrefixFlags(const TMenuInfo& info) {
    return info.Flags.Has(qmfNormalCaption) ? tfNoPrefix : TTextFlags{};
}

inline const TQuickFont& CaptionFont(const TMenuItem& item, const TQuickMenuProp& look) {
    return look.Fonts[item.Default() ? mfDefaultCaption : mfCaption];
}

/// The glyph as a text, which is empty for the character 0.
inline std::wstring GlyphText(wchar_t glyph) { return std::wstring(glyph != 0, glyph); }
