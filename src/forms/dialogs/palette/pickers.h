// The areas in which the palette editor's colours are picked. Each knows its picture, and what a point of it means.
// Hues are the editor's own; see stored_color.h. UI thread only.
#pragma once

#include <optional>

#include "forms/dialogs/palette/stored_color.h"
#include "graphics/dib.h"

inline constexpr TPixelColor kPickerFrameColor = 0xFF191F23;
inline constexpr int kDegreesPerTurn = 360;

/// Opaque, and as light as `color`.
TPixelColor GreyOf(TPixelColor color);

/// Hue and saturation, as a disc or as a square.
struct THuePicker {
    /// In design pixels: the room that it leaves around itself for its marker.
    static constexpr int kMargin = 6;

    const TDispMetrics& Metrics;
    TPaletteEditorMode Mode;
    int Size;
    int Margin = 0;
    bool Snap = false;
    bool SafeLock = false;  ///< what is not safe is grey
    bool Grey = false;      ///< the whole disc is

    /// Gives `map` new pixels.
    void DrawMap(TDIB& map, TPixelColor background) const;
    TPoint MarkerPoint(const TStoredColor& color) const;
    void DrawMarker(TDIB& dib, const TStoredColor& color) const;

    /// `slack` widens the disc by so many pixels.
    bool Contains(TPoint point, int slack = 0) const;
    /// Sets hue and saturation from any point, also one outside.
    void Pick(TPoint point, TStoredColor& color) const;

private:
    bool IsLockedOut(double saturation) const;
    TPixelColor DiscPixel(int x, int y, int radius) const;
    TPixelColor BoxPixel(int x, int y, int side) const;
    void DrawDisc(TDIB& map, TPixelColor background) const;
    void DrawDiscGrid(TDIB& map, int radius, TPixelColor color) const;
    void DrawBox(TDIB& map) const;
    void PickFromDisc(TPoint point, TStoredColor& color) const;
    void PickFromBox(TPoint point, TStoredColor& color) const;
};

/// From white at the top to black.
struct TLuminanceStrip {
    const TDispMetrics& Metrics;
    int Height;

    /// With its frame.
    TRect Bounds() const;
    void Draw(TDIB& dib, const TStoredColor& color, bool safeLock) const;
    float LuminanceAt(int y) const;

private:
    TRect Ramp() const;
};

/// A column for each hue of the presets, the first at the right.
struct TPresetGrid {
    const TDispMetrics& Metrics;
    TSize Size;

    void Draw(TDIB& dib) const;
    std::optional<int> PresetAt(TPoint point) const;
};

/// Equal cells in rows, from the top left.
struct TCellGrid {
    TSize Size;
    int Columns;
    int Rows;
    int Count;

    /// The grid for a palette of so many entries. It shows no more than 128.
    static TCellGrid ForPalette(TSize size, int entries);

    /// Without `gap` pixels at its right and bottom.
    TRect CellRect(int index, int gap) const;
    /// -1 in a gap and beyond the last cell.
    int CellAt(TPoint point, int gap) const;
};
