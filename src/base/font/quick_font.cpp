/*
 * Describes a font by a file, shape parameters and spacing, and has GlyphVault measure and draw
 * with it. A changed file or shape marks the glyph cache stale and fires OnChange; a new cache is
 * acquired only when a measurement or drawing asks for one, so several setters in a row can share
 * one acquisition. Heights come from the cache's metrics, while text sizes come from a layout run
 * with drawing off. Both go through GlyphCache, whose null result leads to zero sizes.
 */
#include "base/font/quick_font.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/font/font_folders.h"
#include "base/font/font_presets.h"
#include "base/font/glyph_vault_library.h"
#include "base/font/system_fonts.h"
#include "numeric/rounding.h"
#include "platform/core/text.h"
#include "platform/ui/font.h"

namespace {

constexpr float kMinHeight = 1;
constexpr float kMaxHeight = 1000;
constexpr double kPixelsPerPoint = 4.0 / 3;
constexpr float kRowsPerTextHeight = 2.5f;

// How the styles of a platform font are imitated.
constexpr float kBoldWeight = 1.0f / 3;
constexpr float kRegularAspect = 0.96f;
constexpr float kItalicSlant = 0.5f;

/// The flags that need a bounded rectangle.
constexpr TTextFlags kPlacingFlags =
    tfHorizontalMask | tfVerticalMask | tfEllipsisMask | tfCharBreak | tfWordBreak | tfFillWidth;

/// The preset that takes the place of a small system font, or null.
const wchar_t* PresetFor(const std::wstring& family, float height, bool bold) {
    // The first match wins, so bold Tahoma of 9 must be caught before the test for 10 and less
    // takes it. A preset brings its own height: Tahoma of 12 becomes "P_Normal", which is 11 high.
    if (family == L"Tahoma" && height == 9 && bold) return L"P_SmallBold";
    if (family == L"Tahoma" && height <= 10) return L"P_Small";
    if ((family == L"Tahoma" && height <= 12) || family == L"MS Sans Serif") return L"P_Normal";
    if (family == L"Arial" && height <= 12 && bold) return L"P_NormalBold";
    return nullptr;
}

/// The presets come in heights of 9, 11 and 13; other fonts keep them company.
float MatchingHeight(float height) { return height == 10 ? 9 : height == 12 ? 13 : height; }

}  // namespace

TQuickFont::TQuickFont() { SetDefaults(); }

// The file and shape of Arial remain, so the font can be used at once; the empty name is what
// UpdateFromPlatformFont tests.
TQuickFont::TQuickFont(TUnnamed) : TQuickFont() { FName.clear(); }

TQuickFont::~TQuickFont() { ReleaseGlyphCache(); }

void TQuickFont::SetDefaults() {
    FName = L"arial";
    FFileName = InFirstFontFolder(L"arial.ttf");
    // The glyph flags survive the reset, and so does YOffset, which is not touched.
    FParams = {.GlyphFlags = FParams.GlyphFlags};
    XSpacing = 0;
    YSpacing = 1;
    MaxXSpacing = kDefaultMaxXSpacing;
    FColor = kNoFontColor;
    FCacheStale = true;
}

void TQuickFont::SetName(const std::wstring& name) {
    // The preset's own name is copied along with its shape, but this font's colour stays.
    if (const TQuickFont* preset = FindPreset(name)) return AssignStyle(*preset);
    const TSystemFont* installed = SystemFonts().FindSystemFont(name, {});
    FName = name;
    SetFileName(installed ? installed->FileName : name);
}

void TQuickFont::SetFileName(const std::wstring& name) {
    // Resolving an empty name would give ".ttf" in the first font folder.
    Update(FFileName, name.empty() ? name : ResolveFontFile(name));
}

void TQuickFont::SetHeight(float pixels) {
    // The sign is dropped before the limits apply: -11 becomes 11, and 0 becomes 1.
    Update(FParams.Height, std::min(kMaxHeight, std::max(kMinHeight, std::abs(pixels))));
}

float TQuickFont::Size() const { return static_cast<float>(Height() / kPixelsPerPoint); }

void TQuickFont::SetSize(float points) { SetHeight(static_cast<float>(points * kPixelsPerPoint)); }

void TQuickFont::SetColor(TColor color) {
    if (color == FColor) return;
    FColor = color;
    NotifyChange();
}

void TQuickFont::Changed() {
    FCacheStale = true;
    NotifyChange();
}

void TQuickFont::NotifyChange() { OnChange.Fire(this); }

void TQuickFont::AssignStyle(const TQuickFont& source) {
    FName = source.FName;
    FFileName = source.FFileName;
    FParams = source.FParams;
    XSpacing = source.XSpacing;
    YSpacing = source.YSpacing;
    MaxXSpacing = source.MaxXSpacing;
    YOffset = source.YOffset;
    Changed();
}

void TQuickFont::AssignFont(const TQuickFont& source) {
    // The colour goes first, so that the one notification, sent by AssignStyle, finds it in place.
    FColor = source.FColor;
    AssignStyle(source);
}

void TQuickFont::AssignPlatformFont(const TFont& font) {
    const bool bold = font.Style().Has(fsBold);
    SetDefaults();
    SetName(font.Name());
    SetHeight(static_cast<float>(font.Height()));
    if (bold) {
        SetWeight(kBoldWeight);
    } else {
        SetAspect(kRegularAspect);
    }
    if (font.Style().Has(fsItalic)) SetItalic(kItalicSlant);

    // Height() is compared rather than the platform font's height because SetHeight has removed
    // the sign. A preset replaces the whole shape, including the weight, aspect and slant set
    // above.
    if (const wchar_t* preset = PresetFor(font.Name(), Height(), bold)) {
        SetName(preset);
    } else {
        if (font.Name() == L"Segoe UI") SetName(L"segoeui");
        SetHeight(MatchingHeight(Height()));
    }
    SetColor(font.Color());
}

void TQuickFont::UpdateFromPlatformFont(const TFont* font) {
    if (!font) return;
    if (FName.empty()) {
        AssignPlatformFont(*font);
    } else if (FColor == kNoFontColor) {
        SetColor(font->Color());
    }
}

IGlyphCache* TQuickFont::GlyphCache() const {
    if (!GlyphVault().FontCache_AcquireFont) return nullptr;
    if (FCacheStale) AcquireGlyphCache();
    return FGlyphCache;
}

void TQuickFont::AcquireGlyphCache() const {
    ReleaseGlyphCache();
    FGlyphCache = GlyphVault().FontCache_AcquireFont(ToSystemCodePage(FFileName).c_str(), &FParams);
    // Cleared whatever the library returned: after a null the font stays without a cache until the
    // next change.
    FCacheStale = false;
}

void TQuickFont::ReleaseGlyphCache() const {
    // The cache of a font that outlives the library went with it.
    if (FGlyphCache && GlyphVault().Module) FGlyphCache->Release();
    FGlyphCache = nullptr;
}

TFontMetrics TQuickFont::Metrics() const {
    TFontMetrics metrics;
    if (IGlyphCache* cache = GlyphCache()) cache->GetMetrics(metrics);
    return metrics;
}

float TQuickFont::GetTextHeight() const { return Metrics().TextHeight; }

float TQuickFont::GetLineHeight() const { return Metrics().LineHeight; }

int TQuickFont::GetLineSpacing() const { return Round(GetLineHeight() * YSpacing); }

int TQuickFont::GetTightLineHeight() const {
    const TFontMetrics metrics = Metrics();
    // Metrics of 10 and 8 give 20 - 8 - 1 = 11. Without a cache all are zero, and the limit turns
    // -1 into 0.
    return std::max(0, 2 * metrics.IntMetric - Round(metrics.TextHeight) - 1);
}

int TQuickFont::GetRowHeight(float scale) const {
    const float textHeight = GetTextHeight();
    // Without this the odd padding below would make a row of 1 out of no text height.
    if (textHeight == 0) return 0;
    const int padding = Round(textHeight * kRowsPerTextHeight * scale) - Round(textHeight);
    // The padding is made odd: for a text height of 8 and scale 1 it is 20 - 8 = 12, raised to 13,
    // so the row is 21 high.
    return Round(textHeight) + (padding | 1);
}

double TQuickFont::GetSlantOffset() const {
    if (Italic() == 0) return 0;
    // The slant is an angle in radians. A base of 10 and a slant of 0.5 give about -0.87, a shift
    // to the left.
    return -Metrics().SlantBase * std::tan(double{Italic()}) / (2 * std::numbers::pi);
}

TTextSize TQuickFont::MeasureText(const std::wstring& text, TTextFlags flags, TMeasureFrom from) const {
    const TRectD extent = UnboundedExtent(text, flags);
    return {from == TMeasureFrom::Origin ? extent.Right : extent.Width(), extent.Height()};
}

TSize TQuickFont::TextExtent(const std::wstring& text, TTextFlags flags) const {
    const TRectD extent = UnboundedExtent(text, flags);
    return {Ceil(extent.Right), Round(extent.Bottom)};
}

TRectD TQuickFont::UnboundedExtent(const std::wstring& text, TTextFlags flags) const {
    // One extent flag must be set, or the layout would not answer in the rectangle and its
    // unbounded size would come back as the text's.
    if (!flags.HasAny(tfExtent | tfInkExtent)) flags |= tfExtent;
    TTextLayout layout{.Rect = {0, 0, kUnboundedText, kUnboundedText},
                       .Text = text.c_str(),
                       .Flags = flags.Without(kPlacingFlags) | tfNoDraw};
    Layout(layout);
    return layout.Rect;
}

void TQuickFont::LayoutText(const std::wstring& text, TGlyphPosition* positions, TRectD& rect, TTextFlags flags) const {
    TTextLayout layout{
        .Rect = rect, .Text = text.c_str(), .Flags = flags | tfNoDraw | tfPositions, .Positions = positions};
    Layout(layout);
    rect = layout.Rect;
}

void TQuickFont::Layout(TTextLayout& layout) const {
    // The font's spacing overwrites whatever the caller put in the record.
    layout.XSpacing = XSpacing;
    layout.YSpacing = YSpacing;
    layout.MaxXSpacing = MaxXSpacing;
    if (IGlyphCache* cache = GlyphCache()) {
        cache->Layout(layout);
    } else if (layout.Flags.HasAny(tfExtent | tfInkExtent)) {
        // An extent that was asked for must be answered without a cache too, else the caller would
        // take its own rectangle for the text's size.
        layout.Rect = TRectD::FromSize(layout.Rect.Left, layout.Rect.Top, 0, 0);
    }
}
