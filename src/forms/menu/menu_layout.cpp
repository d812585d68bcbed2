#include "forms/menu/menu_layout.h"

#include <algorithm>

namespace {

bool NeedsGutter(const TMenuItem* item) {
    return item->Checked() || item->RadioItem() || item->AutoCheck() || GutterGlyphOf(*item) != kNoMenuGlyph;
}

bool HasSubmenu(const TMenuItem* item) { return item->Count() > 0; }

int ColumnMargins(const TMenuLookValues& look) { return look.MarginLeft + look.MarginRight; }

/// What a window needs beside its columns.
int FrameWidth(const TMenuLookValues& look) { return 2 * look.Border + ColumnMargins(look); }

int CaptionWidth(const TMenuItem& item, const TMenuInfo& info, const TQuickMenuProp& look) {
    int width = CaptionFont(item, look).TextExtent(item.Caption(), PrefixFlags(info)).Width;
    if (item.ShortCut() != 0) {
        width +=
            look.Fonts[mfShortcut].TextExtent(ShortCutToText(item.ShortCut()), tfNoPrefix).Width + look.ShortcutGap;
    }
    return width + 2 * look.TextIndent + 1;
}

void MakeRoomForLeadGlyph(const TMenuItem& item, TQuickMenuProp& look) {
    if (LeadGlyphOf(item) == kNoMenuGlyph) return;
    const int width = look.Fonts[mfGlyph].TextExtent(GlyphText(LeadGlyphOf(item)), tfNoPrefix).Width;
    look.LeadGlyphWidth = std::max(look.LeadGlyphWidth, width + look.LeadGlyphGap);
}

}  // namespace

TMenuLayout::TMenuLayout(const TMenuItem& parent, TQuickMenuProp& look, const TMenuLimits& limits, TCanvas& canvas) {
    look.LeadGlyphWidth = 0;
    ChooseIndents(parent, look, limits.Options);
    Size.Height = FillColumns(parent, look, limits, canvas) + 2 * look.Border;
    WidenColumns(look, limits);
    PlaceColumns(look);

    const bool singleColumn = limits.Options.Has(poSingleColumn);
    Size.Width = singleColumn ? WidestColumn() + FrameWidth(look) : std::min(TotalWidth, limits.Room.Width);
    Scrolls = ColumnCount() > 1 && (singleColumn || Size.Width < TotalWidth);
    if (Scrolls) Size.Height += limits.ScrollBarHeight - 1;
}

void TMenuLayout::ChooseIndents(const TMenuItem& parent, const TQuickMenuProp& look, TQuickPopupOptions options) {
    ShowGutter = !options.Has(poHideGutter) || std::ranges::any_of(parent.Items(), NeedsGutter);
    ShowSubArrows = !options.Has(poHideSubArrows) || std::ranges::any_of(parent.Items(), HasSubmenu);
    LeftIndent = ShowGutter ? look.GutterWidth : look.NoGutterIndent;
    RightIndent = ShowSubArrows ? look.ArrowWidth : look.NoArrowIndent;
}

int TMenuLayout::FillColumns(const TMenuItem& parent, TQuickMenuProp& look, const TMenuLimits& limits,
                             TCanvas& canvas) {
    const int top = look.Border + look.MarginTop;
    const int margins = look.MarginTop + look.MarginBottom;
    const int room = limits.Room.Height - limits.ScrollBarHeight + 1 - margins;
    int filled = 0;
    int tallest = 0;
    Columns = {{.Gap = ColumnMargins(look)}};
    for (int index = 0; index < parent.Count(); ++index) {
        TMenuItem& item = *parent.Item(index);
        TMenuInfo& info = ItemInfos.emplace_back();
        info.Column = ColumnCount() - 1;
        info.Flags = MenuItemFlags(item);
        info.Kind = item.IsLine() ? MenuCaptionKind(item.Caption()) : mckPlain;
        if (!item.Visible()) continue;

        TSize size = Measure(item, info, look);
        item.OnMeasureItem.Fire(&item, canvas, size.Width, size.Height);
        if (filled > 0 && (filled + size.Height > room || item.Break() != mbNone)) {
            Columns.back().Gap += item.Break() == mbBreak ? look.Border : look.ColumnGap;
            Columns.push_back({.FirstItem = index, .Gap = ColumnMargins(look)});
            ++info.Column;
            filled = 0;
        }
        Columns.back().Width = std::max(Columns.back().Width, size.Width);
        info.Rect = TRect::FromSize(0, top + filled, 0, size.Height);
        filled += size.Height;
        tallest = std::max(tallest, filled);
    }
    return tallest + margins;
}

TSize TMenuLayout::Measure(const TMenuItem& item, const TMenuInfo& info, TQuickMenuProp& look) const {
    if (info.Kind == mckSeparator) return {0, look.LineThickness + 2 * look.LineSpacing};
    if (info.Kind == mckHeader) return {HeaderWidth(item, info, look), look.HeaderRowHeight};
    MakeRoomForLeadGlyph(item, look);
    return {CaptionWidth(item, info, look), look.RowHeight};
}

// A header may run into the indents that its column is yet to get.
int TMenuLayout::HeaderWidth(const TMenuItem& item, const TMenuInfo& info, const TQuickMenuProp& look) const {
    if (info.Flags.HasAny(qmfStartEllipsis | qmfEndEllipsis)) return 0;
    const int text = look.Fonts[mfHeader].TextExtent(item.Caption().substr(1), tfNoPrefix).Width;
    const int indent = look.HeaderIndent < 1 ? look.TextIndent : 2 * look.HeaderIndent - LeftIndent;
    return text + 2 * look.TextIndent + 1 - RightIndent + indent;
}

void TMenuLayout::WidenColumns(const TQuickMenuProp& look, const TMenuLimits& limits) {
    for (TColumnInfo& column : Columns) column.Width += LeftIndent + RightIndent + look.LeadGlyphWidth;
    if (limits.Level == 0 && limits.Options.Has(poSingleColumn) && limits.ColumnWidth > 0) {
        const int width = std::max(limits.ColumnWidth, WidestColumn());
        for (TColumnInfo& column : Columns) column.Width = width;
    }

    TotalWidth = FrameWidth(look) - Columns.back().Gap;
    for (const TColumnInfo& column : Columns) TotalWidth += column.Width + column.Gap;
    const int missing = std::max(std::max(look.MinWidth, limits.MinWidth) - TotalWidth, 0);
    Columns.back().Width += missing;
    TotalWidth += missing;
}

void TMenuLayout::PlaceColumns(const TQuickMenuProp& look) {
    int left = look.Border + look.MarginLeft;
    int column = 0;
    for (TMenuInfo& info : ItemInfos) {
        for (; column < info.Column; ++column) left += Columns[column].Width + Columns[column].Gap;
        if (info.Rect.Height() <= 0) continue;
        info.Rect.Left = left;
        info.Rect.Right = left + Columns[column].Width;
    }
}

int TMenuLayout::WidestColumn() const { return std::ranges::max(Columns, {}, &TColumnInfo::Width).Width; }

int TMenuLayout::IndexAt(TPoint point, const TMenuLookValues& look) const {
    int column = 0;
    for (int right = look.Border; column < ColumnCount(); ++column) {
        right += Columns[column].Width + Columns[column].Gap;
        if (point.X < right) break;
    }
    const auto found = std::ranges::find_if(
        ItemInfos, [&](const TMenuInfo& info) { return info.Column == column && point.Y < info.Rect.Bottom; });
    return found == ItemInfos.end() ? -1 : int(found - ItemInfos.begin());
}
