// The font of every vector-drawn control: a font file and shape parameters, measured and drawn by GlyphVault.
#pragma once

#include <string>

#include "abi/color.h"
#include "abi/geometry.h"
#include "abi/glyph_cache.h"
#include "platform/core/object.h"

class TFont;

/// The Color() of a font that takes its owner's.
constexpr TColor kNoFontColor = 0xFFFFFFFF;

struct TTextSize {
    double Width = 0, Height = 0;
};

/// Where MeasureText starts the width: at the left of the extent, which ink may overhang, or at the text's origin.
enum class TMeasureFrom { Extent, Origin };

/// UI thread only. Sizes are in pixels; without GlyphVault they are all zero and nothing is drawn.
class TQuickFont : public TPersistent {
public:
    /// Asks for a font without a name, so that the first UpdateFromPlatformFont takes the whole platform font.
    static constexpr struct TUnnamed {
    } CreateUnnamed{};

    /// Arial at 12 points.
    TQuickFont();
    explicit TQuickFont(TUnnamed);
    ~TQuickFont() override;

    /// Setting a preset's name (base/font/font_presets.h) copies that preset; any other name is looked up among the
    /// installed families, then as a file in the font folders.
    const std::wstring& Name() const { return FName; }
    void SetName(const std::wstring& name);
    /// Changes the name alone, silently.
    void Rename(const std::wstring& name) { FName = name; }

    /// A full path. The setter also takes a bare name, with ".ttf" implied, and searches the font folders for it.
    const std::wstring& FileName() const { return FFileName; }
    void SetFileName(const std::wstring& name);

    // The shape; see TFontParams. A setter calls Changed when the value differs.
    float Height() const { return FParams.Height; }
    void SetHeight(float pixels);
    float Size() const;
    void SetSize(float points);
    float Aspect() const { return FParams.Aspect; }
    void SetAspect(float value) { Update(FParams.Aspect, value); }
    float Weight() const { return FParams.Weight; }
    void SetWeight(float value) { Update(FParams.Weight, value); }
    float WeightAspect() const { return FParams.WeightAspect; }
    void SetWeightAspect(float value) { Update(FParams.WeightAspect, value > 0 ? value : 0); }
    float Italic() const { return FParams.Italic; }
    void SetItalic(float value) { Update(FParams.Italic, value); }
    float Sharpness() const { return FParams.Sharpness; }
    void SetSharpness(float value) { Update(FParams.Sharpness, value); }
    TQFFilter Filter() const { return FParams.Filter; }
    void SetFilter(TQFFilter value) { Update(FParams.Filter, value); }
    TQFHinting Hinting() const { return FParams.Hinting; }
    void SetHinting(TQFHinting value) { Update(FParams.Hinting, value); }
    TGlyphFlags GlyphFlags() const { return FParams.GlyphFlags; }
    void SetGlyphFlags(TGlyphFlags value) { Update(FParams.GlyphFlags, value); }

    TColor Color() const { return FColor; }
    void SetColor(TColor color);

    // The spacing; see TTextLayout. Call Changed after writing these, if the owner is to know.
    double XSpacing = 0;
    double YSpacing = 1;
    double MaxXSpacing = kDefaultMaxXSpacing;
    double YOffset = 0;  ///< A bitmap draws the text this much lower.

    TNotifyEvent OnChange;

    /// Marks the glyph cache stale, then notifies.
    void Changed();
    void NotifyChange();

    /// Copies all but the colour and OnChange.
    void AssignStyle(const TQuickFont& source);
    /// Copies all but OnChange.
    void AssignFont(const TQuickFont& source);
    /// Takes family, size, style and colour; the small system fonts become presets.
    void AssignPlatformFont(const TFont& font);
    /// Takes the whole font while this one has no name, otherwise only a colour that it lacks. Null is ignored.
    void UpdateFromPlatformFont(const TFont* font);

    /// The height of the capitals.
    float GetTextHeight() const;
    float GetLineHeight() const;
    /// From one line's top to the next one's.
    int GetLineSpacing() const;
    /// The height of a line in which the capitals stand centred.
    int GetTightLineHeight() const;
    /// The height of a list row or a field that holds one line.
    int GetRowHeight(float scale) const;
    /// The horizontal shift that makes slanted text look centred.
    double GetSlantOffset() const;

    /// The size of the unbounded text. Flags that place, shorten or wrap it are ignored.
    TTextSize MeasureText(const std::wstring& text, TTextFlags flags = {},
                          TMeasureFrom from = TMeasureFrom::Extent) const;
    /// The same in whole pixels from the origin, the width rounded up.
    TSize TextExtent(const std::wstring& text, TTextFlags flags = {}) const;
    /// Lays the text out in the rectangle without drawing; tfExtent and tfInkExtent answer in it. Positions is null or
    /// has room for text.size() + 1 entries.
    void LayoutText(const std::wstring& text, TGlyphPosition* positions, TRectD& rect, TTextFlags flags) const;
    /// Adds this font's spacing to the record and hands it to the glyph cache. This is how a bitmap draws text.
    void Layout(TTextLayout& layout) const;

    /// Whether the next measurement or drawing takes a new glyph cache.
    bool CacheStale() const { return FCacheStale; }

private:
    static constexpr double kDefaultMaxXSpacing = 8;

    template <class T>
    void Update(T& field, T value) {
        if (field == value) return;
        field = value;
        Changed();
    }

    void SetDefaults();
    IGlyphCache* GlyphCache() const;
    void AcquireGlyphCache() const;
    void ReleaseGlyphCache() const;
    TFontMetrics Metrics() const;
    TRectD UnboundedExtent(const std::wstring& text, TTextFlags flags) const;

    mutable IGlyphCache* FGlyphCache = nullptr;
    mutable bool FCacheStale = true;
    std::wstring FName;
    std::wstring FFileName;
    TFontParams FParams;
    TColor FColor = kNoFontColor;
};
