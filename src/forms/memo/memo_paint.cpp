#include <algorithm>
#include <ranges>

#include "base/font/glyph_codes.h"
#include "forms/memo/memo.h"
#include "graphics/dib.h"

namespace {

/// The last mark of each set: a mark holds for the text behind it, also for a part that is drawn alone.
std::wstring MarksInForce(std::wstring_view textBefore) {
    std::wstring marks;
    const auto backwards = textBefore | std::views::reverse;
    for (const int set : {1, 2}) {
        if (const auto mark = std::ranges::find(backwards, set, IconFontIndex); mark != backwards.end()) marks += *mark;
    }
    return marks;
}

}  // namespace

void TQuickCustomMemo::Paint() {
    TVectorPanel::Paint();
    TDIB* dib = CanvasDIB();
    if (!dib) return;

    const TRect area = GetScrollRect(), formerClip = dib->GetClipRect();
    if (dib->IntersectClipRect(area)) {
        // Letters may reach into the line above and below their own. Each end of the range starts a line.
        const TRect clip = dib->GetClipRect().Moved(ScrollOffset()).Inflated(0, FLineHeight);
        const TTextRange visible{FGlyphs.FirstBelow(clip.Top - FLineHeight), FGlyphs.FirstBelow(clip.Bottom)};

        if (Style() == psPaintBg) dib->FillRectAlpha(area, OpaquePixel(Color()));
        PaintSelection(*dib, IsSingleLine() ? TTextRange{0, FState.Length()} : visible);
        PaintText(*dib, visible);
        if (FCaretOpacity > 0) dib->FillRectF(CaretRect(), OpaquePixel(QuickFont().Color()), FCaretOpacity);
        if (FOptions.Has(qmVFadeOut)) PaintFadeOut(*dib, area);
    }
    dib->SetClipRect(formerClip);
}

void TQuickCustomMemo::PaintSelection(TDIB& dib, TTextRange visible) const {
    const int thirds = !IsEditable() ? 2 : Focused() ? 3 : 1;
    const int opacity = (PixelAlpha(FSelColor) + 1) * thirds / 3;
    const int end = std::min(Selection().End, visible.End);

    for (int first = std::max(Selection().Start, visible.Start); first < end;) {
        const int next = std::clamp(FGlyphs.FirstBelow(FGlyphs[first].Top), first + 1, end);
        const float top = float(PointOfCharIndex(first).Y);
        const TRectF run{float(FGlyphs[first].Left - HPos()), top, float(FGlyphs[next - 1].Right - HPos()),
                         top + FLineHeight};
        if (!run.IsEmpty()) dib.FillRectF(run, OpaquePixel(FSelColor), opacity);
        first = next;
    }
}

void TQuickCustomMemo::PaintText(TDIB& dib, TTextRange visible) {
    std::wstring text = GetDisplayText(TTextUse::Drawing);
    TRectD rect = FLayoutRect.Moved(-HPos(), -VPos());
    // From the start of a line on, the text wraps as it did in the layout; a line that ends the part early is drawn
    // out of sight. The glyph table knows nothing of a text that a handler changed.
    if (!IsSingleLine() && !OnGetDisplayText) {
        // Below the text the range lies behind its end.
        const int size = int(text.size());
        const TTextRange part{std::min(visible.Start, size), std::min(visible.End, size)};
        text = MarksInForce(std::wstring_view(text).substr(0, part.Start)) + text.substr(part.Start, part.Length());
        rect.Top = FGlyphs[part.Start].Top - VPos();
    }
    dib.DrawTextF(QuickFont(), text, rect, LayoutFlags(), OpaquePixel(QuickFont().Color()), kFullTextOpacity);
}

void TQuickCustomMemo::PaintFadeOut(TDIB& dib, const TRect& area) const {
    const int rows = FTextMargin.Y;
    for (int row = 0; row < rows; ++row) {
        const int opacity = kFullLevel - Round(double(row + 1) * kFullLevel / (rows + 1));
        for (const int y : {area.Top + row, area.Bottom - 1 - row}) {
            dib.FillRectAlpha({area.Left, y, area.Right, y + 1}, SwapRedBlue(GetBackColor()), opacity);
        }
    }
}
