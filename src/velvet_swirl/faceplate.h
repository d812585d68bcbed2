#pragma once

#include "base/font/quick_font.h"
#include "graphics/dib.h"

/// The brushed metal behind the editor's controls, with its stripes and its four titled sections. It is drawn once, at
/// the size of the screen, and copied from then on. UI thread only.
class TFaceplate {
public:
    /// `metrics` is borrowed.
    TFaceplate(TSize size, const TDispMetrics& metrics);

    /// Prints a text at the middle of the bottom of `place`.
    void DrawControlCaption(const TQuickFont& font, const std::wstring& text, const TRect& place, TColor color);

    /// `dimmed` darkens the sections that only the custom mode uses.
    void PaintTo(TDIB& target, bool dimmed) const;

private:
    struct TSection;
    static const TSection kSections[];

    int Scaled(int designPixels) const { return FMetrics.ScaleInt(float(designPixels)); }

    void DrawMetal();
    void DrawTopEdge();
    void DrawGlow();
    void DrawWaveDecoration(int left, int width, int leftSlant);
    TRect SectionBounds(const TSection& section) const;
    void DrawSeparators(const TSection& section);
    void DrawSection(TDIB& target, const TSection& section, bool dimmed) const;

    const TDispMetrics& FMetrics;
    TQuickFont FLabelFont;
    TDIB FImage;
};
