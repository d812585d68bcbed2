/*
 * Draws a caption, optionally engraved and on a square or rounded background, and fits the label's
 * bounds to it. Changes of options, alignment, caption, font or scale end in `AutoSizeLabel`,
 * which resizes the label around its aligned edge and then measures how far the text reaches
 * outside. Drawing and measuring both take their flags from `TextFlags`, so the two must be
 * changed together.
 */
#include "controls/label.h"

#include <utility>

#include "base/color_math.h"
#include "graphics/dib.h"
#include "numeric/rounding.h"

namespace {

constexpr TSize kDefaultSize{64, 16};

struct TBackgroundShape {
    int Radius;  ///< in thick lines
    TRoundCorners Corners;
};

/// By `TQuickLabelStyle`.
constexpr TBackgroundShape kBackgroundShapes[] = {
    {0, {}},
    {4, kAllCornersRound},
    {4, roundTopLeft | roundTopRight},
    {4, roundBottomLeft | roundBottomRight},
    {2, kAllCornersRound},
};

/// By `TAlignment`.
constexpr TTextFlag kAlignmentFlags[] = {tfLeft, tfRight, tfCenter};

// Engraved text is a dark shade of the background over a light one that peeps out below.
constexpr int kEngravingDark = 86;
constexpr int kEngravingLight = 60;
constexpr TBasicPoint<double> kEngravingShift{2.0 / 3, 1};

}  // namespace

// The font comes first, because setting the bounds can lead to code that measures with it.
TQuickLabel::TQuickLabel(TComponent* owner) : TQuickGraphicControl(owner) {
    CreateQuickFont();
    SetNoFlicker(true);
    SetBounds(Left(), Top(), kDefaultSize.Width, kDefaultSize.Height);
}

void TQuickLabel::SetStyle(TQuickLabelStyle style) {
    if (std::exchange(FStyle, style) == style) return;
    // `GetRect_Opacity` depends on the style, so what the parent paints beneath the label may
    // change too.
    InvalidateParentPaintList(*this);
    Invalidate();
}

void TQuickLabel::SetAlignment(TAlignment alignment) {
    // Goes through `SetOptions` so that `loHCenter`, when set, puts the alignment back to centred.
    if (std::exchange(FAlignment, alignment) != alignment) SetOptions(FOptions);
}

void TQuickLabel::SetLayout(TVerticalLayout layout) {
    if (std::exchange(FLayout, layout) != layout) Invalidate();
}

// Does not stop when the options are unchanged, since `SetAlignment` relies on the rest being run.
// Taking `loHCenter` away later leaves the label centred. The size comes last, because it depends
// on both options and alignment.
void TQuickLabel::SetOptions(TQuickLabelOptions options) {
    FOptions = options;
    SetTransparent(options.Has(loTransparent));
    SetSolid(!options.Has(loNoClicks));
    if (options.Has(loHCenter)) FAlignment = taCenter;
    Invalidate();
    AutoSizeLabel();
}

TTextFlags TQuickLabel::TextFlags() const {
    TTextFlags flags = tfNoPrefix | kAlignmentFlags[FAlignment];
    if (FOptions.Has(loKeepInside) && FAlignment != taCenter) flags |= tfKeepInside;
    // `loVCenterUpper` wins when both are set.
    if (FOptions.Has(loVCenterUpper)) {
        flags |= tfMiddleCaps;
    } else if (FOptions.Has(loVCenter)) {
        flags |= tfMiddle;
    }
    if (FOptions.Has(loWordWrap)) flags |= tfWordBreak;
    if (FOptions.Has(loEndEllipsis)) flags |= tfEndEllipsis;
    if (FOptions.Has(loPathEllipsis)) flags |= tfMiddleEllipsis;
    return flags;
}

// Painting

void TQuickLabel::Paint() {
    TDIB* dib = CanvasDIB();
    if (!dib) return;
    if (!FOptions.Has(loTransparent)) PaintBackground(*dib);

    TPixelColor color = SwapRedBlue(QuickFont().Color());
    if (FOptions.Has(loShowDisabled)) {
        TPixelColor light;
        // The dark shade replaces the font's own colour. The light copy is drawn first, so that
        // the dark text covers all but its shifted edge.
        GetColorShadesEx(OpaquePixel(Color()), color, light, kEngravingDark, kEngravingLight);
        dib->DrawTextF(QuickFont(), Caption(), TextRect().Moved(kEngravingShift), TextFlags(), light, kFullLevel);
    }
    dib->DrawTextF(QuickFont(), Caption(), TextRect(), TextFlags(), color, kFullTextOpacity);
}

void TQuickLabel::PaintBackground(TDIB& dib) const {
    const TRect rect = ControlSizeRect(*this);
    if (FStyle == QL_Square) return dib.FillRectAlpha(rect, OpaquePixel(Color()), kFullLevel);
    const TBackgroundShape& shape = kBackgroundShapes[FStyle];
    dib.FillRoundRectAlpha(rect, shape.Radius * Metrics().LineThick(), OpaquePixel(Color()), kFullLevel, shape.Corners);
}

// Text that sets the width gets a box left open on the side away from its alignment, so the
// present width cannot confine it. At 64 by 16, a centred engraved label without `loNoMoveUp` gets
// a box from -1 to 15, which lifts vertically centred text by a pixel.
TRectD TQuickLabel::TextRect() const {
    TRectD rect{0, 0, double(Width()), double(Height())};
    if (FollowsText() && FAlignment == taRightJustify) rect.Left = -kUnboundedText;
    if (FollowsText() && FAlignment == taLeftJustify) rect.Right = kUnboundedText;
    if (FOptions.Has(loShowDisabled)) --rect.Bottom;
    if (!FOptions.Has(loNoMoveUp)) --rect.Top;
    return rect;
}

// What lies beneath must be painted for round corners to show it.
TRect TQuickLabel::GetRect_Opacity() const {
    return FStyle == QL_Square ? TQuickGraphicControl::GetRect_Opacity() : TRect{};
}

// Size

void TQuickLabel::AutoSizeLabel() {
    // While the label is being read its properties are incomplete; `Loaded` makes up for the
    // skipped call.
    if (ComponentState().Has(csReading) || QuickFont().Name().empty()) return;
    if (FollowsText()) {
        const TSize text =
            QuickFont().TextExtent(Caption(), (TextFlags() & tfKeepInside) | tfNoPrefix | tfExtent | tfInkExtent);
        const int height = FOptions.Has(loAutoSize) ? text.Height + FOptions.Has(loShowDisabled) : Height();
        const int growth = text.Width - Width();
        // Keeps the aligned edge in place. When a width of 64 grows to 80, a right-aligned label
        // moves left by 16, a centred one by 8, and a left-aligned one not at all.
        const int shift = FAlignment == taRightJustify ? growth : FAlignment == taCenter ? growth / 2 : 0;
        SetBoundsAsAligned(*this, Left() - shift, Top(), text.Width, height);
    }
    // Needed even if the bounds stay the same, since another caption or font can reach elsewhere.
    UpdateOutsideRect();
}

TRect TQuickLabel::TextBounds() const {
    const TTextFlags flags = TextFlags();
    // Widening all sides equally keeps the middle in place for centred text; each aligned edge is
    // then put back where the text must start.
    TRectD rect = TRectD{0, 0, double(Width()), double(Height())}.Inflated(kUnboundedText);
    if (FAlignment == taLeftJustify) rect.Left = 0;
    if (FAlignment == taRightJustify) rect.Right = Width();
    if (!flags.HasAny(tfVerticalMask)) rect.Top = 0;
    // Draws nothing, hence no bitmap, and leaves the measured bounds in `rect`.
    QuickFont().LayoutText(Caption(), nullptr, rect,
                           (flags | tfNoDraw | tfInkExtent).With(tfExtent, FOptions.Has(loAutoSize)));

    // The text may be drawn a pixel higher than it was measured, and its engraving a pixel lower and to the right.
    const bool isEngraved = FOptions.Has(loShowDisabled);
    const bool isRaised = isEngraved || !FOptions.Has(loNoMoveUp);
    return {TolerantFloor(rect.Left), TolerantFloor(rect.Top) - isRaised, TolerantCeil(rect.Right) + isEngraved,
            TolerantCeil(rect.Bottom) + isEngraved};
}

void TQuickLabel::UpdateOutsideRect() {
    TRect outside = FollowsText() && !Caption().empty() ? TextBounds() : ControlSizeRect(*this).Inflated(1, 0);
    // The text may be smaller than the label, but the background always fills it.
    if (!FOptions.Has(loTransparent)) outside = outside.Union(ControlSizeRect(*this));
    SetOutsideRect(*this, FOutsideRect, outside);
}

void TQuickLabel::ChangeScale(int m, int d) {
    // Without these options, a change of font or size during scaling cannot refit the label
    // halfway. They go back straight into the field, and the label is fitted once at the end.
    const TQuickLabelOptions options = std::exchange(FOptions, FOptions.Without(loAutoSize | loAutoWidth));
    TQuickGraphicControl::ChangeScale(m, d);
    FOptions = options;
    AutoSizeLabel();
}

void TQuickLabel::Loaded() {
    TQuickGraphicControl::Loaded();
    AutoSizeLabel();
}

// Measures the reach only: `AutoSizeLabel` sets the bounds itself, and calling it here could lead
// back to this method.
void TQuickLabel::Resize() {
    TQuickGraphicControl::Resize();
    UpdateOutsideRect();
}

void TQuickLabel::HandleMessage(TMessage& message) {
    // The base class goes first, so that the new caption or font is in place when the label is
    // measured.
    TQuickGraphicControl::HandleMessage(message);
    if (message.Msg != CM_TEXTCHANGED && message.Msg != CM_FONTCHANGED) return;
    Invalidate();
    AutoSizeLabel();
}
