#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "controls/button/custom_button.h"
#include "graphics/temp_dib.h"
#include "numeric/rect_conversions.h"

namespace {

/// Two equally large parts of a strip, and where their mix is to go.
struct TCellMix {
    TDIBmp& Strip;
    TRect Normal;
    TRect Target;
    TDIB& Dest;
    TPoint Place;
};

void CrossFadeThroughAlpha(const TCellMix& mix, int amount) {
    const auto& [strip, normal, target, dest, place] = mix;
    const TRect size = normal.Moved(-normal.TopLeft());
    const TTempDIB mixed = AcquireTempDIB(size.Width(), size.Height(), true);
    strip.AlphaComposeTo(strip, target.Left, target.Top, *mixed, 0, 0, normal, TAlphaOp::Over, 255 - amount, 255);
    mixed->AlphaDrawTo(dest, place.X, place.Y, size, kFullLevel);
}

/// `amount` is the share of the target, 0..256.
void CrossFade(const TCellMix& mix, int amount) {
    const auto& [strip, normal, target, dest, place] = mix;
    if (amount == 0 || amount == kFullLevel) return strip.DrawTo(dest, place.X, place.Y, amount ? target : normal);
    if (strip.DrawMode() == dmAlphaBlend && strip.BitCount() == 32) return CrossFadeThroughAlpha(mix, amount);
    strip.CopyTo(dest, place.X, place.Y, normal);
    strip.BlendTo(dest, place.X, place.Y, target, amount);
}

/// 0..255: a soft band that comes in from below, and at full level covers the cell.
int RasterAlpha(int row, int height, double level) {
    const double phase = std::clamp(row * 5.0 / (4 * height) - 1.5 * (1 - level) + 0.25, 0.0, 1.0);
    return Round((std::pow(3.0, std::sin(phase * std::numbers::pi)) - 1) * level * 0.5 * 255);
}

void RasterBlend(const TCellMix& mix, double level) {
    const auto& [strip, normal, target, dest, place] = mix;
    strip.CopyTo(dest, place.X, place.Y, normal);
    if (level <= 0) return;
    for (int y = 0; y < target.Height(); ++y) {
        const int alpha = RasterAlpha(y, strip.Height(), level);
        const TRect row = TRect::FromSize(target.Left, target.Top + y, target.Width(), 1);
        if (alpha > 0) strip.BlendTo(dest, place.X, place.Y + y, row, alpha >= 255 ? kFullLevel : alpha);
    }
}

}  // namespace

TDIBmp* TCustomQuickBtn::FindGlyph() const {
    if (FGlyphLender) return FGlyphLender->FindGlyph();
    return FBmpList ? &FBmpList->Glyph() : FOwnGlyph.get();
}

TDIBmp& TCustomQuickBtn::Glyph() {
    if (TDIBmp* glyph = FindGlyph()) return *glyph;
    FGlyphLender = nullptr;
    FOwnGlyph = std::make_unique<TDIBmp>();
    FOwnGlyph->OnChange = Bind<&TCustomQuickBtn::GlyphChanged>(this);
    return *FOwnGlyph;
}

void TCustomQuickBtn::SetGlyph(TPersistent* source) {
    FGlyphLender = nullptr;
    FBmpList = nullptr;
    if (source != &Glyph()) Glyph().Assign(source);
    GlyphChanged(this);
}

void TCustomQuickBtn::SetBmpList(TDIBmpList* list) {
    FGlyphLender = nullptr;
    FBmpList = list;
    GlyphChanged(this);
}

void TCustomQuickBtn::FreeGlyph() {
    FGlyphLender = nullptr;
    FBmpList = nullptr;
    FOwnGlyph.reset();
    FCellWidth = FCellHeight = 0;
    Invalidate();
}

TNumGlyphs TCustomQuickBtn::NumGlyphs() const {
    const TDIBmp* glyph = FindGlyph();
    return glyph ? glyph->ILCount() : 1;
}

void TCustomQuickBtn::SetNumGlyphs(TNumGlyphs count) {
    Glyph().SetILCount(count);
    GlyphChanged(this);
}

void TCustomQuickBtn::GlyphChanged(TObject*) {
    UpdateGlyphIndices();
    Invalidate();
}

void TCustomQuickBtn::LoadGlyph() {
    if (IsDesigning()) {
        if (IsVectorFrameStyle(FStyle) && FOwnGlyph && FOwnGlyph->Empty()) {
            FOwnGlyph->SetILCount(1);
            FOwnGlyph->SetDrawMode(dmNormal);
        }
    } else if (IsVectorFrameStyle(FStyle)) {
        if (FindGlyph()) FreeGlyph();
    } else {
        FGlyphLender = FindSourceRoot();
    }
    UpdateGlyphIndices();
}

/// The end of the chain of source buttons. A form may tie them into a ring, which has no end.
TCustomQuickBtn* TCustomQuickBtn::FindSourceRoot() const {
    std::vector<const TCustomQuickBtn*> seen{this};
    TCustomQuickBtn* root = nullptr;
    for (TCustomQuickBtn* source = FSourceButton; source; source = source->FSourceButton) {
        if (std::ranges::find(seen, source) != seen.end()) return nullptr;
        seen.push_back(source);
        root = source;
    }
    return root;
}

void TCustomQuickBtn::UpdateGlyphIndices() {
    const bool sharesCells = FGlyphLender && FGlyphLender->FILIndex == FILIndex;
    const TTransBtnOptions cells = sharesCells ? FGlyphLender->FOptions : FOptions;
    int last = 0;
    FDownGlyphIndex = cells.Has(tbHasDownGlyph) ? ++last : 0;
    FDisabledGlyphIndex = cells.Has(tbHasDisabledGlyph) ? ++last : 0;
    FOverGlyphIndex = cells.Has(tbHasOnOverGlyph) ? ++last : 0;
    if (FDownGlyphIndex == 0) FDownGlyphIndex = FOverGlyphIndex;

    TDIBmp* glyph = FindGlyph();
    if (!glyph || glyph->Empty()) return;
    FCellWidth = glyph->GetCellWidth() * Metrics().PPI() / glyph->PPI();
    FCellHeight = glyph->Height() * Metrics().PPI() / glyph->PPI();
    // Style and options may be yet to come.
    if (IsLoading()) return;

    const bool blends = FFXType == FX_Blend || FFXType == FX_HRasterBlend;
    if (blends && !IsDesigning() && !glyph->IsTrueColor()) glyph->SetBitCount(24);
    if (FStyle == FS_Bitmap && FOptions.Has(tbAutoSize)) SetBounds(Left(), Top(), FCellWidth, FCellHeight);
    if (!IsDesigning()) ShrinkToGlyph();
}

void TCustomQuickBtn::ShrinkToGlyph() {
    const bool hasFrame = FStyle != FS_Bitmap && !HasTransparentStyle();
    if (hasFrame || !FOptions.Has(tbTransparent) || FOptions.HasAny(tbShowPressed | tbBorder) || !Caption().empty()) {
        return;
    }
    const TRect formerHotRect = FHotRect;
    const TRect cell = GetGlyphRect({0, 0, double(Width()), double(Height())}).Intersect(ControlSizeRect(*this));
    SetOption(tbTransparent, false);
    SetStyle(FS_Bitmap);
    SetBoundsRect(cell.Moved(Left(), Top()));
    FHotRect = formerHotRect.Moved(-cell.TopLeft());
    FHotRectFixed = true;
}

TRect TCustomQuickBtn::GetGlyphRect(const TRectD& content) const {
    const TRect area = Rounded(content);
    TPoint place{area.Left + (area.Width() - FCellWidth) / 2, area.Top + (area.Height() - FCellHeight) / 2};
    switch (FTextAlign) {
        case ttaBottomRight:
        case ttaBottom:
        case ttaBottomLeft: place.Y = area.Top + FSpacing; break;
        case ttaTopLeft:
        case ttaTop:
        case ttaTopRight: place.Y = area.Bottom - FCellHeight - FSpacing; break;
        case ttaRight:
        case ttaBitmapLeft: place.X = area.Right - FCellWidth - FSpacing; break;
        case ttaLeft:
        case ttaBitmapRight: place.X = area.Left + FSpacing; break;
        default: break;
    }
    return TRect::FromSize(place.X, place.Y, FCellWidth, FCellHeight);
}

int TCustomQuickBtn::CurrentCellOffset() const {
    if (FDown) return FDownGlyphIndex;
    return FHover ? FOverGlyphIndex : 0;
}

void TCustomQuickBtn::PaintGlyph(const TRect& rect) {
    TDIBmp* strip = FindGlyph();
    if (!strip || strip->Empty() || !CanvasDIB()) return;
    const TRect first = strip->GetCellRect(FILIndex);
    const TRect normal = first.Intersect(TRect::FromSize(first.Left, first.Top, rect.Width(), rect.Height()));
    if (normal.IsEmpty()) return;

    // A strip without the cell that is asked for shows the normal one.
    const auto cellAt = [&](int offset) {
        const TRect cell = normal.Moved(offset * strip->GetCellWidth(), 0);
        return cell.Right <= strip->Width() ? cell : normal;
    };
    const bool disabled = !Enabled() && FDisabledGlyphIndex > 0;
    const TCellMix mix{*strip, normal, cellAt(disabled ? FDisabledGlyphIndex : FDownGlyphIndex), *CanvasDIB(),
                       rect.TopLeft()};
    switch (FFXType) {
        case FX_Blend: return CrossFade(mix, disabled ? kFullLevel : FFXPos * kFullLevel / kFXFull);
        case FX_HRasterBlend: return RasterBlend(mix, disabled ? 1 : FXLevel());
        default: strip->DrawTo(mix.Dest, rect.Left, rect.Top, disabled ? mix.Target : cellAt(CurrentCellOffset()));
    }
}
