/*
 * Draws a glyph of the cursor font as a mouse cursor with a black outline and, where the system
 * asks for it, a soft shadow. The glyph's ink is measured first, since the outline can reach
 * beyond the start of its line, and the layout derived from it fixes the bitmap's side, the text's
 * origin and the hot spot. Shadow, outline and face are then drawn in this order and turned into a
 * Windows cursor. One font object serves every step and lives until `FreeCursorFont`.
 */
#include "controls/cursors/font_cursor.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "base/display_metrics.h"
#include "base/font/glyph_codes.h"
#include "base/font/quick_font.h"
#include "base/number_tools.h"
#include "base/settings.h"
#include "graphics/temp_dib.h"
#include "platform/ui/screen.h"

namespace {

constexpr int kDesignCursorSize = 32;
constexpr int kSmallestGlyph = 16;
constexpr int kLargestGlyph = 64;
/// The side of a cursor is a multiple of this.
constexpr int kSideStep = 16;

constexpr float kOutlineWeight = 1.25f;
constexpr TPixelColor kBlack = kOpaqueAlpha;
constexpr TTextFlags kGlyphFlags = tfTop | tfNoPrefix;

constexpr int kShadowOpacity = 64;
constexpr TPoint kShadowOffset{2, 1};
constexpr int kShadowBlurPasses = 2;
// The pixels that a shadow needs before the glyph and after it.
constexpr int kShadowLead = 1;
// The shadow's offset of 2 and one pixel for each of the two blur passes.
constexpr int kShadowTrail = 4;

/// Not a static object, whose destructor could run after GlyphVault has gone.
TQuickFont* cursorFont = nullptr;

int GlyphHeight() {
    const int size = CursorsPPI() >= kDesignPPI
                         ? int(MulDiv64(CursorsPPI(), kDesignCursorSize, kDesignPPI))
                         : std::min(GetSystemMetrics(SM_CXCURSOR), GetSystemMetrics(SM_CYCURSOR));
    // The glyph takes half the cursor's size: at twice the design resolution the size is 64 and
    // the glyph 32.
    return std::clamp(size / 2, kSmallestGlyph, kLargestGlyph);
}

TQuickFont& CursorFont() {
    // The height is set only when the font is made, so a new resolution counts only after
    // `FreeCursorFont`.
    if (cursorFont) return *cursorFont;
    auto font = std::make_unique<TQuickFont>();
    font->SetFileName(kCursorFontFile);
    font->SetGlyphFlags(font->GlyphFlags() | gfSymbols);
    font->SetWeightAspect(1);
    font->SetHinting(QFH_Internal);
    font->SetHeight(GlyphHeight());
    // Handed over once it is fully set up, so an exception on the way leaves no half-prepared font
    // behind.
    cursorFont = font.release();
    return *cursorFont;
}

// Restyles the one shared font. The references from `OutlineFont` and `FaceFont` are to the same
// object, so use each at once and never hold both.
const TQuickFont& StyledFont(float weight, TQFFilter filter) {
    TQuickFont& font = CursorFont();
    font.SetWeight(weight);
    font.SetFilter(filter);
    return font;
}

const TQuickFont& OutlineFont() { return StyledFont(kOutlineWeight, QFF_None); }
const TQuickFont& FaceFont() { return StyledFont(0, QFF_Sharper); }

bool SystemCursorsHaveShadows() {
    BOOL shadows = FALSE;
    // A failed query counts as no shadow.
    return SystemParametersInfoW(SPI_GETCURSORSHADOW, 0, &shadows, 0) && shadows;
}

/// The outlined glyph, seen from the start of its line.
TRectD MeasureInk(const std::wstring& glyph) {
    TRectD ink{0, 0, kUnboundedText, kUnboundedText};
    OutlineFont().LayoutText(glyph, nullptr, ink, kGlyphFlags | tfGreyscale | tfNoDraw | tfInkExtent);
    return ink;
}

struct TCursorLayout {
    TPoint Origin;  ///< of the glyph's line
    int Side;
    bool HasShadow;

    TRect Bounds() const { return {0, 0, Side, Side}; }
    TRect TextRect() const { return {Origin.X, Origin.Y, Side, Side}; }
    // The hot spot follows the line's origin and not the ink, so outline and shadow do not
    // displace it.
    TPoint Hotspot() const { return {Origin.X, Origin.Y + 1}; }
};

TCursorLayout LayOut(const TRectD& ink) {
    const bool hasShadow = SystemCursorsHaveShadows();
    const int lead = hasShadow ? kShadowLead : 0, trail = hasShadow ? kShadowTrail : 0;
    // Moves ink that starts before the line into the bitmap. Ink from -1.25 to 14.5 across and
    // from -0.5 to 20.25 down, with a shadow, gives the origin 3, 2 and an extent of 23 + 4 = 27,
    // so the side is 32.
    const TPoint origin{Ceil(-ink.Left) + lead, Ceil(-ink.Top) + lead};
    const int extent = std::max(origin.X + Ceil(ink.Right), origin.Y + Ceil(ink.Bottom)) + trail;
    return {origin, (extent + kSideStep - 1) / kSideStep * kSideStep, hasShadow};
}

void DrawShadow(TDIB& dib, const std::wstring& glyph, const TCursorLayout& layout) {
    for (const TRect& rect : {layout.TextRect(), layout.TextRect().Moved(kShadowOffset)})
        dib.DrawText(OutlineFont(), glyph, rect, kGlyphFlags | tfGreyscale, kBlack, kShadowOpacity);
    for (int pass = 0; pass < kShadowBlurPasses; ++pass) dib.BoxBlurRect(layout.Bounds(), {3, 3}, {1, 1});
}

TCursorHandle DrawGlyphCursor(const std::wstring& glyph, TColor color) {
    const TRectD ink = MeasureInk(glyph);
    // A glyph without ink gives a null handle, which `DrawFontCursor` passes on to the screen.
    if (ink.IsEmpty()) return nullptr;
    const TCursorLayout layout = LayOut(ink);

    const TTempDIB dib = AcquireTempDIB(layout.Side, layout.Side, true);
    // Starts from full transparency, which the text and the blur then build on.
    dib->FillRectAlpha(layout.Bounds(), 0);
    if (layout.HasShadow) DrawShadow(*dib, glyph, layout);
    dib->DrawText(OutlineFont(), glyph, layout.TextRect(), kGlyphFlags | tfGreyscale, kBlack);
    dib->DrawText(FaceFont(), glyph, layout.TextRect(), kGlyphFlags, SwapRedBlue(color) | kOpaqueAlpha);
    // Comes after all drawing, which leaves premultiplied colours, while the cursor is built from
    // straight ones.
    dib->UnpremultiplyRect(layout.Bounds());
    return CreateCursorFromDIB(*dib, layout.Side, layout.Side, layout.Hotspot());
}

}  // namespace

HCURSOR DrawFontCursor(wchar_t character, TCursor id, TColor color) {
    // The handle is released because the screen's table takes it over; the caller gets a borrowed
    // copy.
    const HCURSOR cursor = DrawGlyphCursor(std::wstring(1, character), color).release();
    Screen().SetCursors(id, cursor);
    return cursor;
}

// The pointer is cleared as well, so a second call does nothing and the next cursor makes a new
// font.
void FreeCursorFont() { delete std::exchange(cursorFont, nullptr); }

TCursorHandle CreateCursorFromDIB(const TDIB& dib, int width, int height, TPoint hotspot) {
    // The bitmap's own rows may be longer than the cursor's.
    TDIB packed = TDIB::CreateSize(width, height, 32, true);
    // `CreateBitmap` reads the rows without gaps, so they must be exactly as long as the cursor is
    // wide.
    dib.CopyTo(packed, 0, 0, packed.GetBounds());

    // Windows asks for a mask, but goes by the alpha.
    const TBitmapHandle mask(CreateBitmap(width, height, 1, 1, nullptr));
    const TBitmapHandle image(CreateBitmap(width, height, 1, 32, packed.GetBits()));
    ICONINFO info{.fIcon = FALSE,
                  .xHotspot = DWORD(hotspot.X),
                  .yHotspot = DWORD(hotspot.Y),
                  .hbmMask = mask.get(),
                  .hbmColor = image.get()};
    // Windows copies both bitmaps, so their handles may be freed on return.
    return TCursorHandle(CreateIconIndirect(&info));
}
