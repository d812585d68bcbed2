// Drawing a level and its items.
#include <algorithm>
#include <cmath>
#include <utility>

#include "base/color_math.h"
#include "base/font/glyph_codes.h"
#include "base/settings.h"
#include "forms/menu/menu_window.h"
#include "graphics/image_strip.h"

namespace {

constexpr int kEmptyMarkOpacity = 72;
constexpr int kUncheckedImageOpacity = 112;
constexpr int kLeadGlyphOpacity = 226;
constexpr int kShortcutOpacity = 188;

/// The share of 256 that the highlight gains while the caption moves aside.
constexpr int kHighlightRise = 80;

// Pixels at scale 1: from how far to the left gutter glyphs and captions slide in, and how far a submenu's arrow
// swings.
constexpr double kGutterSlide = 1.5;
constexpr double kCaptionSlide = 5;
constexpr double kArrowSwing = 3;
/// A level lower than this, at scale 1, slides in like the top of one that is this high.
constexpr double kLeastSlideHeight = 256;

// The menu glyphs have consecutive codes from kGlyphSubmenu to kGlyphRadioDot, so a small number
// can name one by its distance from the first.
constexpr int kMenuGlyphCount = kGlyphRadioDot - kGlyphSubmenu + 1;

struct TGutterGlyph {
    TMenuFont Font = mfGlyph;
    wchar_t Code = kNoMenuGlyph;
};

// The drag handle goes before everything else. Without an image index, a check or radio mark comes
// next, then the item's own number if it is below kMenuGlyphCount: 3 gives kGlyphSubmenu + 3. What
// remains is taken as a code of the image font.
TGutterGlyph ChooseGutterGlyph(const TMenuItem& item, const TMenuInfo& info) {
    const wchar_t own = GutterGlyphOf(item);
    const bool isNumbered = item.ImageIndex() < 0;
    if (info.Flags.Has(qmfDraggable)) return {mfGlyph, kGlyphDragHandle};
    if (isNumbered && (item.Checked() || item.AutoCheck())) {
        return {mfGlyph, item.RadioItem() ? kGlyphRadioRing : kGlyphCheck};
    }
    if (isNumbered && own < kMenuGlyphCount) return {mfGlyph, wchar_t(kGlyphSubmenu + own)};
    return {mfImageGlyph, own};
}

// An ellipsis wanted at both ends becomes one in the middle, so that pair is tested before the
// single flags.
TTextFlags EllipsisFlags(TQuickMenuItemFlags flags) {
    if (flags.Has(qmfStartEllipsis | qmfEndEllipsis)) return tfMiddleEllipsis;
    if (flags.Has(qmfStartEllipsis)) return tfStartEllipsis;
    return flags.Has(qmfEndEllipsis) ? tfEndEllipsis : TTextFlags{};
}

/// The row of `rect` between two other edges.
TRectD Span(const TRect& rect, double left, double right) {
    // Fractional edges let text and glyphs move by less than a pixel during the animations.
    return {left, double(rect.Top), right, double(rect.Bottom)};
}

/// Makes a bitmap the target of a window's canvas for one scope.
class TCanvasTarget : TScoped {
public:
    // The members are initialised in the order of their declaration: the old bitmap is remembered
    // as the new one goes in, and the binding follows. `dib` has to outlive this object.
    TCanvasTarget(TQuickControlCanvasEx& canvas, TDIB& dib)
        : FCanvas(canvas), FDisplaced(std::exchange(canvas.DIB, &dib)), FBinding(canvas, dib.GetDC()) {}
    // Puts the pointer back first; the binding ends after that, when the members are destroyed.
    ~TCanvasTarget() { FCanvas.DIB = FDisplaced; }

private:
    TQuickControlCanvasEx& FCanvas;
    TDIB* FDisplaced;
    TCanvasBinding FBinding;
};

}  // namespace

// The casts are to references, so a canvas that belongs to any other kind of control throws
// std::bad_cast.
TQuickPopupMenuWindow& TQuickPopupMenuWindow::Of(TCanvas& canvas) {
    return dynamic_cast<TQuickPopupMenuWindow&>(dynamic_cast<TControlCanvas&>(canvas).Control());
}

void TQuickPopupMenuWindow::Paint() {
    TDIB* dib = CanvasDIB();
    if (!dib) return;
    if (IsFlashing()) {
        FFlashImage->CopyTo(*dib, FFlashRect.Left, FFlashRect.Top, FFlashImage->GetBounds());
    } else {
        PaintLevel(*dib);
    }
    // Comes last, because it scales the finished pixels, whatever drew them. During a flash only
    // the item's rectangle has been drawn.
    if (GlassAlpha() < 255) dib->MultiplyRect(IsFlashing() ? FFlashRect : ClientRect(), GlassOpacity());
}

std::unique_ptr<TDIBmp> TQuickPopupMenuWindow::RenderItemImage(TMenuItem& item) {
    const TRect rect = ItemRect(&item);
    auto image = std::make_unique<TDIBmp>();
    // The empty image is still not null, so FlashChosenItem counts as begun even for an item that
    // has no rectangle.
    if (rect.IsEmpty()) return image;
    image->Allocate(rect.Width(), rect.Height(), 32);
    image->MakeDIBSection();
    // PaintItem fills the background only where it differs from the base colour, so that colour
    // has to be there already.
    image->FillRectAlpha(image->GetBounds(), OpaquePixel(Look.BaseColor));
    const TCanvasTarget target(QuickCanvas(), *image);
    // The item is painted at the image's origin instead of its place in the level.
    PaintItem(item, FLayout.ItemInfos[IndexOf(&item)], image->GetBounds());
    return image;
}

void TQuickPopupMenuWindow::PaintLevel(TDIB& dib) {
    dib.FillFramedRect(ClientRect(), OpaquePixel(Look.BorderColor), OpaquePixel(Look.BaseColor), kFullLevel,
                       Look.Border);
    // Kept from before the narrowing to the inside, and put back at the end.
    const TRect clip = dib.GetClipRect();
    if (dib.IntersectClipRect(InnerRect())) {
        PaintColumnBands(dib);
        for (int index = 0; index < ItemCount(); ++index) {
            const TMenuInfo& info = FLayout.ItemInfos[index];
            const TRect rect = info.Rect.Moved(-FScrollX, 0);
            if (rect.IsEmpty()) continue;
            // Relies on the items being laid out column by column from the left: the first one
            // beyond the clip's right edge ends the loop. Empty rectangles are skipped before
            // this, as their position says nothing.
            if (rect.Left >= clip.Right) break;
            if (dib.ClipIntersects(rect)) PaintItem(*FItem->Item(index), info, rect);
        }
    }
    dib.SetClipRect(clip);
}

// `x` follows the end of each column, and the band fills the gap behind it less the margins. With
// a border of 1, margins of 4, a column of 200 and a gap of 12, the column ends at 205 and the
// band goes from 209 to 213. A gap no wider than the margins gets no band.
void TQuickPopupMenuWindow::PaintColumnBands(TDIB& dib) const {
    int x = Look.Border + Look.MarginLeft - FScrollX;
    for (const TColumnInfo& column : FLayout.Columns) {
        x += column.Width;
        const TRect band{x + Look.MarginRight, 0, x + column.Gap - Look.MarginLeft, ClientHeight()};
        if (!band.IsEmpty()) dib.FillRectAlpha(band, OpaquePixel(Look.BorderColor));
        x += column.Gap;
    }
}

void TQuickPopupMenuWindow::PaintItem(TMenuItem& item, const TMenuInfo& info, const TRect& rect) {
    // Has to come first: the drawing below uses these two colours, and a draw handler can read
    // them through Of().
    ChooseItemColors(item, info);
    if (FPaintBackColor != OpaquePixel(Look.BaseColor)) PaintTarget().FillRectAlpha(rect, FPaintBackColor);

    const TRect content{rect.Left + FLayout.LeftIndent, rect.Top, rect.Right - FLayout.RightIndent, rect.Bottom};
    // An owner's drawing replaces the caption, header or separator only. The gutter and the
    // submenu arrow are still drawn below.
    if (!PaintByOwner(item, content)) {
        switch (info.Kind) {
            case mckPlain: PaintCaption(item, info, content); break;
            case mckHeader: PaintHeader(item, info, rect, content); break;
            case mckSeparator:
                PaintTarget().FillRectAlpha(
                    TRect::FromSize(rect.Left, rect.Top + Look.LineSpacing, rect.Width(), Look.LineThickness),
                    OpaquePixel(Look.HeaderColor));
        }
    }

    if (FLayout.ShowGutter) {
        // The square root keeps the glyphs moving visibly to the end of the slide: with FSlideIn
        // at 0.25 half of the lag is left.
        const double lag = std::sqrt(FSlideIn) * kGutterSlide * Look.Scale;
        PaintGutter(item, info, Span(rect, rect.Left - 1 - lag, content.Left - lag));
    }
    if (FLayout.ShowSubArrows && item.Count() > 0) {
        // At a pulse of 1 and of 0 this is the full swing and at 0.5 it is 0, so the arrow moves
        // right and comes back. It is centred in its span, so it moves half as far as the span's
        // left edge.
        const double rest = std::abs(2 * info.ArrowPulse - 1) * kArrowSwing * Look.Scale;
        PaintGlyph(mfGlyph, kGlyphSubmenu, Span(rect, content.Right - rest, rect.Right), kFullLevel);
    }
}

// A header keeps its own colours even when hot. A hot item starts with 176 of 256 parts of the
// highlight colour and rises to 256 with its HoverLevel; halfway it has 216. Without the higher
// animation level it has all 256 at once. An item that is no longer hot loses the colour
// immediately, while its caption still glides back.
void TQuickPopupMenuWindow::ChooseItemColors(const TMenuItem& item, const TMenuInfo& info) {
    TColor text = item.Enabled() ? Look.TextColor : Look.DisabledTextColor;
    TColor back = Look.BaseColor;
    if (info.Kind == mckHeader) {
        text = Look.HeaderTextColor;
        back = Look.HeaderColor;
    } else if (&item == FHotItem && IsSelectable(item)) {
        const int rise =
            FancyAnimationLevel() > 2 ? Round(info.HoverLevel * kHighlightRise / FullHover()) : kHighlightRise;
        text = Look.HighlightTextColor;
        back = ColorBlend(Look.HighlightColor, Look.BaseColor, kFullLevel - kHighlightRise + rise);
    }
    FPaintTextColor = OpaquePixel(text);
    FPaintBackColor = OpaquePixel(back);
}

bool TQuickPopupMenuWindow::PaintByOwner(TMenuItem& item, const TRect& content) {
    const bool isHot = &item == FHotItem;
    // The advanced handler takes precedence, and OnDrawItem is then not fired.
    if (item.OnAdvancedDrawItem) {
        const TOwnerDrawState state =
            TOwnerDrawState{}.With(odSelected, isHot).With(odDefault, item.Default()).With(odDisabled, !item.Enabled());
        item.OnAdvancedDrawItem(&item, Canvas(), content, state);
        return true;
    }
    item.OnDrawItem.Fire(&item, Canvas(), content, isHot);
    return bool(item.OnDrawItem);
}

// The lower an item lies, the later it slides in.
void TQuickPopupMenuWindow::PaintCaption(const TMenuItem& item, const TMenuInfo& info, const TRect& content) const {
    // Depth is 4 at the bottom of a tall level and grows with the distance from the top. At scale
    // 1 in a level 512 high, a caption ending at 128 has depth 1 and starts with a slide of 0.4.
    // One ending at 512 has depth 4, so its slide stays at 1, and the caption invisible, until
    // FSlideIn is below about 0.16.
    const double depth = 4.0 * content.Bottom / std::max<double>(Look.Scale * kLeastSlideHeight, Height());
    const double slide = std::min(FSlideIn * 0.4 * depth * depth, 1.0);
    // The hover pushes the caption to the right and the unfinished slide holds it back to the
    // left.
    const double offset = info.HoverLevel - std::sqrt(slide) * kCaptionSlide * Look.Scale;
    const double presence = (1 - slide) * (1 - slide);
    const double glyphLeft = content.Left + Look.TextIndent + offset;
    const double textLeft = glyphLeft + Look.LeadGlyphWidth;

    TDIB& dib = PaintTarget();
    PaintGlyph(mfGlyph, LeadGlyphOf(item), Span(content, glyphLeft - Look.LeadGlyphGap, textLeft),
               Round(presence * kLeadGlyphOpacity));
    // The right edge moves along with the left one, so the room for the text stays the same and
    // its ellipsis or fit does not change on the way.
    dib.DrawTextF(CaptionFont(item, Look), item.Caption(), Span(content, textLeft, content.Right + offset),
                  tfMiddle | PrefixFlags(info), FPaintTextColor, Round(presence * kFullTextOpacity));
    if (item.ShortCut() == 0) return;
    // The shortcut takes no part in the slide or the hover: its right edge and its opacity are
    // fixed.
    dib.DrawTextF(Look.Fonts[mfShortcut], ShortCutToText(item.ShortCut()),
                  Span(content, textLeft, content.Right - Look.TextIndent), tfRight | tfMiddle | tfNoPrefix,
                  FPaintTextColor, kShortcutOpacity);
}

void TQuickPopupMenuWindow::PaintHeader(const TMenuItem& item, const TMenuInfo& info, const TRect& rect,
                                        const TRect& content) const {
    // Also guards the substr(1) below, which drops the caption's first character and would throw
    // on an empty string.
    if (item.Caption().empty()) return;
    // A negative HeaderIndent lines the header up with the captions. Otherwise it is measured from
    // the row's left edge, across the gutter.
    const TRectD area = Look.HeaderIndent < 0 ? Span(rect, content.Left + Look.TextIndent, content.Right)
                                              : Span(rect, rect.Left + Look.HeaderIndent, rect.Right);
    PaintTarget().DrawTextF(Look.Fonts[mfHeader], item.Caption().substr(1), area,
                            tfMiddle | EllipsisFlags(info.Flags) | PrefixFlags(info), FPaintTextColor,
                            kFullTextOpacity);
}

void TQuickPopupMenuWindow::PaintGutter(const TMenuItem& item, const TMenuInfo& info, const TRectD& rect) const {
    const auto [font, code] = ChooseGutterGlyph(item, info);
    if (font == mfImageGlyph) {
        // An image has no separate box or ring, so an auto-check item shows by a fainter image
        // that it is off.
        return PaintGlyph(font, code, rect, item.AutoCheck() && !item.Checked() ? kUncheckedImageOpacity : kFullLevel);
    }
    const bool isRing = code == kGlyphRadioRing;
    const bool isEmptyBox = !item.Checked() && (code == kGlyphCheck || code == kGlyphEmptyBox);
    if (!isRing && !isEmptyBox) return PaintGlyph(font, code, rect, kFullLevel);
    // The faint ring or box marks an item that could be checked, so a disabled one goes without. A
    // checked radio item gets the ring and then the dot over it; an unchecked box gets nothing
    // more.
    if (item.Enabled()) PaintGlyph(font, isRing ? kGlyphRadioRing : kGlyphEmptyBox, rect, kEmptyMarkOpacity);
    if (item.Checked()) PaintGlyph(font, kGlyphRadioDot, rect, kFullLevel);
}

void TQuickPopupMenuWindow::PaintGlyph(TMenuFont font, wchar_t glyph, const TRectD& rect, int opacity) const {
    // Callers pass on the code they have found without testing it, so an item with no glyph ends
    // here.
    if (glyph == kNoMenuGlyph) return;
    PaintTarget().DrawTextF(Look.Fonts[font], GlyphText(glyph), rect, tfCenter | tfMiddle | tfNoPrefix, FPaintTextColor,
                            opacity);
}
