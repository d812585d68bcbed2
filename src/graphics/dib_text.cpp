// Text in a bitmap. The font's glyph cache does the drawing, straight into 32-bit rows.
#include <utility>

#include "base/font/quick_font.h"
#include "graphics/dib.h"
#include "graphics/kernels/rect_kernels.h"
#include "graphics/temp_dib.h"
#include "numeric/rect_conversions.h"

namespace {

constexpr TTextFlags kAnyExtent = tfExtent | tfInkExtent;

/// Runs `draw` on `area` of a true-colour bitmap; of a 24-bit one, on a 32-bit copy with the same coordinates.
void DrawIn32Bits(TDIB& dib, const TRect& area, auto draw) {
    dib.GetBits();
    if (dib.BitCount() == 32) return draw(dib);
    const TTempDIB wide = AcquireTempDIB(area.Width(), area.Height(), true);
    wide->OffsetOrigin(-area.Left, -area.Top);
    dib.CopyTo(*wide, area.Left, area.Top, area);
    draw(*wide);
    wide->CopyTo(dib, area.Left, area.Top, area);
}

/// The span in which text of this alignment has its start, end or middle at `anchor`.
std::pair<double, double> SpanAround(double anchor, bool startsThere, bool endsThere) {
    return {startsThere ? anchor : anchor - kUnboundedText, endsThere ? anchor : anchor + kUnboundedText};
}

}  // namespace

TRectD TDIB::DrawTextF(const TQuickFont& font, const std::wstring& text, const TRectD& rect, TTextFlags flags,
                       TPixelColor color, int opacity) {
    const bool measures = flags.HasAny(kAnyExtent);
    const TRect target = flags.Has(tfClip) ? FClipRect.Intersect(Rounded(rect)) : FClipRect;
    const bool draws = opacity >= 1 && !flags.Has(tfNoDraw) && IsTrueColor() && !target.IsEmpty();
    if (!draws && !measures) return rect;
    if (flags.Has(tfClip) && target.IsEmpty()) return {};

    TTextLayout layout{.Rect = rect.Moved(-double(target.Left), font.YOffset - target.Top),
                       .Text = text.c_str(),
                       .Color = color,
                       .Opacity = opacity,
                       .Flags = flags.With(tfNoDraw, !draws)};
    if (draws) {
        DrawIn32Bits(*this, target, [&](TDIB& dib) {
            layout.Bits = dib.Pixel32(target.Left, target.Top);
            layout.Pitch = int32_t(dib.Pitch());
            layout.Width = target.Width();
            layout.Height = target.Height();
            font.Layout(layout);
        });
    } else {
        font.Layout(layout);
    }
    if (!measures) return rect;

    const bool includesOffset = (flags & kAnyExtent) == tfInkExtent;
    const TRectD extent = layout.Rect;
    return extent.Moved(target.Left, target.Top - (includesOffset ? 0 : font.YOffset));
}

TRect TDIB::DrawText(const TQuickFont& font, const std::wstring& text, const TRect& rect, TTextFlags flags,
                     TPixelColor color, int opacity) {
    return Rounded(DrawTextF(font, text, ToRectD(rect), flags, color, opacity));
}

void TDIB::DrawTextAt(const TQuickFont& font, const std::wstring& text, double x, double y, TTextFlags flags,
                      TPixelColor color, int opacity) {
    const TTextFlag across = HorizontalAlignment(flags), down = VerticalAlignment(flags);
    const auto [left, right] = SpanAround(x, across == tfLeft, across == tfRight);
    const auto [top, bottom] = SpanAround(y, down <= tfTop, down == tfBottom);
    DrawTextF(font, text, {left, top, right, bottom}, flags, color, opacity);
}

// The background under the ink is turned clockwise, written on, and turned back.
void TDIB::DrawTextVertical(const TQuickFont& font, const std::wstring& text, const TRect& rect, TTextFlags flags,
                            TPixelColor color, int opacity) {
    const TRectD upright = ToRectD(rect);
    const TRectD turned{-upright.Bottom, upright.Left, -upright.Top, upright.Right};
    const TTextFlags measuring = flags.Without(tfClip | tfExtent) | tfInkExtent | tfNoDraw;
    const TRectD ink = DrawTextF(font, text, turned, measuring, color).Inflated(1);
    TRect area = Rounded(TRectD{ink.Top, -ink.Right, ink.Bottom, -ink.Left});
    if (!IsTrueColor() || !IntersectWithClip(area)) return;

    DrawIn32Bits(*this, area, [&](TDIB& dib) {
        const TTempDIB scratch = AcquireTempDIB(area.Height(), area.Width(), true);
        CopyRowRotateRight(dib, area, *scratch, 0, 0);
        scratch->DrawTextF(font, text, turned.Moved(area.Bottom, -area.Left), flags, color, opacity);
        CopyRowRotateLeft(*scratch, scratch->GetClipRect(), dib, area.Left, area.Top);
    });
}
