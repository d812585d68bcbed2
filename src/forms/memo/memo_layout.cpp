// Where the characters stand, how far the text scrolls, and zooming.
#include "base/font/glyph_codes.h"
#include "base/win_tools.h"
#include "forms/memo/memo.h"
#include "platform/core/scoped_value.h"
#include "platform/core/text.h"

namespace {

constexpr int kNarrowestText = 32;  // pixels beside the vertical bar
constexpr int kLinesPerPage = 8;
constexpr int kSmallestZoom = 8;
constexpr int kLargestZoom = 32;  // at the design scale

wchar_t PasswordMask() { return UIFontFile() == L"segoeui" ? L'*' : kGlyphPasswordStar; }

}  // namespace

/// Ends with a line break, so that even an empty last line has an entry in the glyph table.
std::wstring TQuickCustomMemo::GetDisplayText(TTextUse use) {
    std::wstring text = Text();
    if (FOptions.Has(qmPassword)) {
        std::ranges::replace_if(
            text, [](wchar_t ch) { return ch > L' '; }, PasswordMask());
    } else if (use == TTextUse::Drawing && FOptions.Has(qmNumerical | qmSingleLine) && ParseFloat(text)) {
        if (const auto point = text.find(L'.'); point != text.npos) text.insert(point, 1, kGlyphDecimalMark);
    }
    if (use == TTextUse::Drawing) OnGetDisplayText.Fire(this, text);
    return text + kLineBreak;
}

TTextFlags TQuickCustomMemo::LayoutFlags() const {
    TTextFlags flags = tfNoPrefix;
    flags.Set(tfRight, FAlignment == taRightJustify);
    flags.Set(tfCenter, FAlignment == taCenter);
    flags.Set(tfMiddle, IsSingleLine());
    flags.Set(tfEditing, IsEditable());
    if (Wraps()) {
        flags |= FOptions.Has(qmWordBreak) ? tfWordBreak : tfCharBreak;
        flags.Set(tfFillWidth | tfRaggedEnd, FOptions.Has(qmFillWidth) && !IsEditable());
    }
    return flags;
}

void TQuickCustomMemo::UpdateScrollers() {
    TVectorPanel::UpdateScrollers();
    Reformat();
}

void TQuickCustomMemo::Reformat() {
    if (FIsFormatting || IsLoading() || IsDestroying()) return;
    const TScopedValue formatting(FIsFormatting, true);
    InvalidateRect(GetScrollRect());
    FLineHeight = std::max(1, IsSingleLine() ? ClientHeight() - 2 * FTextMargin.Y : QuickFont().GetLineSpacing());

    const TRectD extent = LayOutText();
    SetHMax(Wraps() ? kNoScroller : Ceil(extent.Right) + FTextMargin.X);
    SetVMax(IsSingleLine() ? kNoScroller : ContentHeight(extent));
    if (TNumBar* bar = VScroller()) {
        bar->SetLineSize(FLineHeight);
        bar->SetPageSize(kLinesPerPage * FLineHeight);
    }
    UpdateCaretPoint();
}

/// Answers the space that the text takes.
TRectD TQuickCustomMemo::LayOutText() {
    const std::wstring text = GetDisplayText(TTextUse::Layout);
    const auto layOut = [&] { return FGlyphs.LayOut(QuickFont(), text, FLayoutRect, LayoutFlags()); };
    const TRect room = ClientRect().Inflated(-FTextMargin.X, -FTextMargin.Y);
    const int right = Wraps() ? std::max(room.Right, room.Left + VScrollerSize() + kNarrowestText) : room.Right;
    FLayoutRect = {double(room.Left), double(room.Top), double(right), double(room.Bottom)};

    const TRectD extent = layOut();
    if (Wraps() && ContentHeight(extent) > ClientHeight()) {
        FLayoutRect.Right -= VScrollerSize();
        return layOut();
    }
    // A long line that is centred or right-aligned would begin where no scrolling reaches.
    if (!Wraps() && extent.Left < FLayoutRect.Left) {
        FLayoutRect.Right = FLayoutRect.Left + extent.Width();
        return layOut();
    }
    return extent;
}

int TQuickCustomMemo::ContentHeight(const TRectD& extent) const {
    const int belowLastLine = Round(FGlyphs.Last().Top);
    return (IsEditable() ? belowLastLine : std::min(belowLastLine, Round(extent.Bottom))) + FTextMargin.Y;
}

/// Centres the text in lines that are spaced otherwise than the font would have them.
void TQuickCustomMemo::UpdateFontOffset() {
    TQuickFont& font = QuickFont();
    const bool isSpaced = font.YSpacing != 1;
    const bool isTight = FOptions.Has(qmAutoYOffset) && !IsSingleLine();
    if (!isSpaced && !isTight) return;
    const double spare = isSpaced ? font.GetLineSpacing() - font.GetLineHeight() : 0;
    const double excess = isTight ? font.GetTightLineHeight() - font.GetLineHeight() : 0;
    font.YOffset = Floor((spare - excess) / 2);
}

// Positions and points

TPoint TQuickCustomMemo::ContentPointOf(int position) const {
    return {Round(FGlyphs[position].Left), IsSingleLine() ? FTextMargin.Y : Round(FGlyphs[position].Top)};
}

int TQuickCustomMemo::CharIndexAtPoint(TPoint point) const {
    const TPoint content = point + ScrollOffset();
    return FState.Clamped(FGlyphs.PositionAt(content.X, IsSingleLine() ? FGlyphs[0].Top : content.Y));
}

void TQuickCustomMemo::ScrollerChanged(TObject* sender) {
    TVectorPanel::ScrollerChanged(sender);
    // The faded rows have moved with the text.
    if (FOptions.Has(qmVFadeOut)) InvalidateRect(GetScrollRect());
    PlaceSystemCaret();
}

void TQuickCustomMemo::Zoom(int step, TPoint point) {
    ZoomTo(step >= kZoomToHeight ? step - kZoomToHeight : Round(QuickFont().Height()) + step, point);
}

void TQuickCustomMemo::ZoomTo(int height, TPoint point) {
    if (!CanZoom()) return;
    const int kept = CharIndexAtPoint(point);
    const int keptY = PointOfCharIndex(kept).Y;
    QuickFont().SetHeight(float(std::clamp(height, kSmallestZoom, Metrics().ScaleInt(kLargestZoom))));
    if (HScroller()) HScroller()->StopSmoothing(true);
    ScrollPos(trVertical, ContentPointOf(kept).Y - keptY, {});
}
