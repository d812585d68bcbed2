#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ui/menu.h"

enum TQuickMenuItemFlag : std::uint16_t {
    qmfNormalCaption = 0x1,       ///< the caption is plain text: "&" and a leading "-" mean nothing
    qmfStartEllipsis = 0x2,       ///< a header that does not widen its column, but is shortened at its start
    qmfEndEllipsis = 0x4,         ///< the same, at its end
    qmfClickIfInvisible = 0x8,    ///< its shortcut works while it is hidden, or a parent is hidden or disabled
    qmfNoAnim = 0x10,             ///< does not flash when chosen
    qmfHideIfChild = 0x20,        ///< shows in the first level only
    qmfDraggable = 0x40,          ///< dragging it chooses it; see `TQuickPopupMenu::Dragging`
    qmfNoClick = 0x80,            ///< neither a click nor Enter chooses it
    qmfNoClose = 0x100,           ///< the right button, a finger or a pen chooses it and leaves the menu open
    qmfCloseOnAutoCheck = 0x200,  ///< an `AutoCheck` item acts as with `qmfNoClose` unless it has this
};
FLAG_SET(TQuickMenuItemFlags, TQuickMenuItemFlag);

/// An entry of a `TQuickPopupMenu`. A caption of "-" is a separator, and "-Text" a section header.
///
/// `ImageIndex` holds two glyphs, each `kNoMenuGlyph` for none. The high word is a character of the glyph font that
/// leads the caption. The low word goes in the gutter: one of the twelve menu glyphs by number while `ImageIndex` is
/// negative, and otherwise a character too.
class TQuickMenuItem : public TMenuItem {
public:
    using TMenuItem::TMenuItem;

    TQuickMenuItemFlags Flags;

    bool IsLine() const override;
    bool IsReachable() const override;
    /// Does nothing for a radio item that is checked already.
    void Click() override;
};

inline constexpr wchar_t kNoMenuGlyph = 0xFFFF;
inline wchar_t LeadGlyphOf(const TMenuItem& item) { return wchar_t(item.ImageIndex() >> 16); }
inline wchar_t GutterGlyphOf(const TMenuItem& item) { return wchar_t(item.ImageIndex()); }

/// A plain item has none.
TQuickMenuItemFlags MenuItemFlags(const TMenuItem& item);
/// Visible, enabled, and neither separator nor header.
bool IsSelectable(const TMenuItem& item);

enum TMenuCaptionKind : std::uint8_t { mckPlain, mckSeparator, mckHeader };
TMenuCaptionKind MenuCaptionKind(std::wstring_view caption);

/// The caption with every "&" taken out.
std::wstring WithoutAmpersands(std::wstring caption);
