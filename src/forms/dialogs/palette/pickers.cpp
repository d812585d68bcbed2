/*
 * Turns colours into pictures and points back into colours, for the hue map, the luminance strip,
 * the presets and the palette's cells. The pickers keep nothing between calls: a caller sets up
 * the geometry and settings and then draws or asks. For the hue map, DrawMap paints pixel by
 * pixel, MarkerPoint finds the place of a colour, and Pick finds the hue and saturation of a
 * place. These are separate formulas for the same layout, so a change to one of them, or to a
 * snapping offset, has to be carried into the others.
 */
#include "forms/dialogs/palette/pickers.h"

#include <cmath>
#include <numbers>

#include "forms/dialogs/color_stock.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kQuarterTurn = kTurn / 4;
constexpr double kSectorAngle = kTurn / kSnapHues;
/// The editor's hue for red, from which both maps start.
constexpr double kRedHue = 2.0 / 3;
/// The snapped saturation that still counts as safe.
constexpr double kSafeSatTop = double(int(SafeSatMax * kSnapSaturations) + 1) / kSnapSaturations;

constexpr float kRingOpacity = 2.0f / 3;
constexpr float kRingWidth = 1.375f;
constexpr int kMarkerRadius = 6;
constexpr float kMarkerWidth = 4.0f / 3;

/// These bring the snapped hues of the maps in line with their grids.
constexpr double kDiscSnapAngle = 0.20071286;
/// In radians, by which the disc's marker turns ahead of its hue, free and snapped.
constexpr double kMarkerLead = 0.5, kSnappedMarkerLead = 0.5036505;
constexpr double kDiscSnapHue = -9.0 / kDegreesPerTurn;
constexpr double kBoxSnapHue = 30.0 / kDegreesPerTurn;

constexpr int kStripWidth = 21;
constexpr int kMaxPaletteCells = 128;

// Moves the value by one period at most, so it must not lie further outside than that. The upper
// end stays as it is: with a period of 1, -0.25 becomes 0.75 but 1 remains 1.
double Wrapped(double value, double period) {
    return value < 0 ? value + period : value > period ? value - period : value;
}
// In sixths, 0.4 becomes 2/6, and within 0..1 only 1 itself reaches the last step.
double StepDown(double value, int steps) { return double(Trunc(value * steps)) / steps; }

TPixelColor HSVToPixel(double degrees, double saturation, float value) {
    const TRGBF light = HSVToRGB(float(degrees), float(saturation), value);
    return MakePixel(Trunc(255 * light.R), Trunc(255 * light.G), Trunc(255 * light.B));
}

void DrawMarkerRing(TDIB& dib, const TDispMetrics& metrics, TPoint center) {
    const auto radius = float(metrics.ScaleInt(kMarkerRadius));
    dib.FillRingAA(float(center.X), float(center.Y), radius - kMarkerWidth, radius, kOpaqueAlpha, kRingOpacity);
}

}  // namespace

TPixelColor GreyOf(TPixelColor color) {
    const int level = ColorLuminance(color);
    return MakePixel(level, level, level);
}

// THuePicker: the maps

void THuePicker::DrawMap(TDIB& map, TPixelColor background) const {
    map.Allocate(Size, Size, 32);
    map.FillRectAlpha(map.GetBounds(), background);
    if (Mode == pemCircle) DrawDisc(map, background);
    if (Mode == pemBox) DrawBox(map);
}

bool THuePicker::IsLockedOut(double saturation) const {
    return SafeLock && (saturation < SafeSatMin || saturation > kSafeSatTop);
}

// Pixel rows grow downwards, so adding a quarter turn to atan2 makes the angle run clockwise from
// the top: straight up is 0 degrees, red, and right is 90. This is the ordinary hue, not the
// editor's. The snapping angle, about half a sector, centres a sector on the top.
TPixelColor THuePicker::DiscPixel(int x, int y, int radius) const {
    constexpr float kLockedOutValue = 0.7f;
    double hue = Wrapped(std::atan2(y, x) + kQuarterTurn + (Snap ? kDiscSnapAngle : 0), kTurn) / kTurn;
    double saturation = std::sqrt(x * x + y * y) / radius;
    if (Snap) {
        hue = StepDown(hue, kSnapHues);
        saturation = StepDown(saturation, kSnapSaturations);
    }
    if (IsLockedOut(saturation)) return GreyOf(HSVToPixel(hue * kDegreesPerTurn, saturation, kLockedOutValue));
    const TPixelColor pixel = HSVToPixel(hue * kDegreesPerTurn, saturation, 1);
    return Grey ? GreyOf(pixel) : pixel;
}

void THuePicker::DrawDisc(TDIB& map, TPixelColor background) const {
    const int center = Size / 2;
    // The part taken off leaves room for the ring, which lies outside the radius. The radius must
    // stay above zero, for DiscPixel divides by it.
    const int radius = center - Metrics.ScaleInt(1.5f) - Margin;
    for (int x = -radius; x <= radius; ++x) {
        const int reach = Trunc(std::sqrt(radius * radius - x * x));
        for (int y = -reach; y <= reach; ++y) map.SetPixelRaw32(center + x, center + y, DiscPixel(x, y, radius));
    }
    map.FillRingAA(float(center), float(center), float(radius), float(radius + Metrics.ScaleInt(kRingWidth)),
                   kOpaqueAlpha, kRingOpacity);
    if (Snap) DrawDiscGrid(map, radius, background);
}

// Sectors are centred on the top, so their borders lie half a sector off: the spokes stand at
// 11.25 degrees, 33.75 and so on. The rings keep a fixed distance and do not follow
// kSnapSaturations.
void THuePicker::DrawDiscGrid(TDIB& map, int radius, TPixelColor color) const {
    const auto center = float(Size / 2);
    const int ringStep = Metrics.ScaleInt(20);
    for (int ring = radius - ringStep; ring > Metrics.ScaleInt(5); ring -= ringStep) {
        map.FillRingAA(center, center, float(ring), float(ring + Metrics.ScaleInt(kRingWidth)), color);
    }

    const auto halfWidth = float(Metrics.ScaleFloor());
    const float outer = float(radius) - halfWidth;
    const auto inner = float(Metrics.ScaleInt(22));
    for (int spoke = 0; spoke < kSnapHues; ++spoke) {
        const auto angle = float((spoke + 0.5) * kSectorAngle);
        const float dx = std::sin(angle), dy = std::cos(angle);
        map.DrawThickLineAA(center + outer * dx, center + outer * dy, center + inner * dx, center + inner * dy,
                            halfWidth, color);
    }
}

// Hue falls from left to right, starting with red at 2/3; three quarters across, 2/3 - 3/4 is
// negative and wraps to 11/12. Saturation falls downwards from 1. Snapped, the rows run from 1 to
// 1/6 and do not reach grey.
TPixelColor THuePicker::BoxPixel(int x, int y, int side) const {
    constexpr float kLockedOutLuminance = 0.35f;
    double hue = Wrapped(kRedHue - double(x) / side, 1);
    double paleness = double(y) / side;
    if (Snap) {
        // The first pixel of a column lies on the very edge of its hue.
        hue = StepDown(Wrapped(kRedHue - (x + 0.5) / side, 1) + kBoxSnapHue, kSnapHues);
        paleness = StepDown(paleness, kSnapSaturations);
    }
    const auto saturation = float(1 - paleness);
    if (IsLockedOut(saturation)) return GreyOf(HLSToColor(float(hue), kLockedOutLuminance, saturation));
    return Opaque(HLSToColor(float(hue), 0.5f, saturation));
}

void THuePicker::DrawBox(TDIB& map) const {
    const TRect box = map.GetBounds().Inflated(-Margin);
    const int side = box.Width();
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) map.SetPixelRaw32(Margin + x, Margin + y, BoxPixel(x, y, side));
    }

    const int line = Metrics.ScaleInt(1);
    for (int column = 0; Snap && column < kSnapHues; ++column) {
        const int x = Round(double(column) * side / kSnapHues + Margin);
        map.FillRectAlpha({x, box.Top, x + line, box.Bottom}, kPickerFrameColor);
    }
    for (int row = 0; Snap && row < kSnapSaturations; ++row) {
        const int y = Round(double(row) * side / kSnapSaturations + Margin);
        map.FillRectAlpha({box.Left, y, box.Right, y + line}, kPickerFrameColor);
    }
    // The grid loops stop one line short; the frame's right and bottom lines, just outside the
    // box, complete them.
    map.FrameRectAlpha({box.Left, box.Top, box.Right + line, box.Bottom + line}, kPickerFrameColor, kFullLevel, line);
}

// THuePicker: points. With snapping, the marker stands in the middle of its cell.

TPoint THuePicker::MarkerPoint(const TStoredColor& color) const {
    if (Mode == pemCircle) {
        // Red, at hue 2/3, gives 240 degrees plus 0.5 radian, about 268.6. As y grows downwards,
        // that is nearly straight up, where DiscPixel has its red.
        const double angle = (1 - color.Hue + 1.0 / 3) * kTurn + (Snap ? kSnappedMarkerLead : kMarkerLead);
        const double reach = Size / 2 - Metrics.ScaleInt(8);
        // Half of the 20-pixel step between the rings moves the marker into the middle of its
        // ring; the limit keeps full saturation inside the disc.
        const double radius =
            Snap ? std::min(color.Saturation * reach + Metrics.ScaleInt(10), reach) : color.Saturation * reach;
        return {Round(Size / 2 + radius * std::cos(angle)), Round(Size / 2 + radius * std::sin(angle))};
    }
    // The side comes from kMargin here and in Contains and PickFromBox, but from Margin in
    // DrawBox, so Margin must be the scaled kMargin for picture and points to agree.
    const int side = Size - Metrics.ScaleInt(2 * kMargin);
    TPoint point{Round(Metrics.ScaleInt(4) + Wrapped(kRedHue - color.Hue, 1) * side),
                 Round(Margin + (1.0 - color.Saturation) * side)};
    // The offsets fit a side of 240 design pixels. There, at scale 1 with a margin of 6, hue 11/16
    // gives x = 4 + 235 = 239, then 254, and wraps to 14, inside the first column from 6 to 21.
    if (Snap) {
        point += {Metrics.ScaleInt(15), Metrics.ScaleInt(20)};
        if (point.X > side) point.X -= side;
    }
    return point;
}

void THuePicker::DrawMarker(TDIB& dib, const TStoredColor& color) const {
    DrawMarkerRing(dib, Metrics, MarkerPoint(color));
}

bool THuePicker::Contains(TPoint point, int slack) const {
    if (Mode == pemCircle) return std::hypot(point.X - Size / 2, point.Y - Size / 2) <= Size / 2 + slack;
    const int side = Size - Metrics.ScaleInt(2 * kMargin);
    return TRect::FromSize(Margin, Margin, side, side).Contains(point);
}

// Luminance, `Color` and the channels keep their old values; the caller has to bring them into
// line.
void THuePicker::Pick(TPoint point, TStoredColor& color) const {
    Mode == pemCircle ? PickFromDisc(point, color) : PickFromBox(point, color);
}

void THuePicker::PickFromDisc(TPoint point, TStoredColor& color) const {
    const TPoint offset = point - TPoint{Size / 2, Size / 2};
    // Counter-clockwise from the left, as the editor's hue runs.
    const double turns =
        Wrapped(std::atan2(offset.X, offset.Y) + kQuarterTurn - (Snap ? kSectorAngle / 2 : 0), kTurn) / kTurn;
    const double reach = std::min(std::hypot(offset.X, offset.Y) / (Size / 2 - Margin), 1.0);
    color.Hue = float(Snap ? StepDown(turns, kSnapHues) + kDiscSnapHue : turns + 0.25 - 1.0 / 3);
    color.Saturation = float(Snap ? StepDown(reach, kSnapSaturations) : reach);
}

void THuePicker::PickFromBox(TPoint point, TStoredColor& color) const {
    const int side = Size - Metrics.ScaleInt(2 * kMargin);
    // Starting at 1 matters when snapping: y = 0 would give a saturation of 1, and the step added
    // below would make it 7/6. The upper limit of x keeps the right edge from coming round to the
    // first hue.
    const int x = std::clamp(point.X - Margin, 1, side - Metrics.ScaleInt(2));
    const int y = std::clamp(point.Y - Margin, 1, side);
    const double hue = Wrapped(kRedHue - double(x) / (side - 1), 1);
    const double saturation = 1 - double(y) / side;
    color.Hue = float(Snap ? StepDown(hue + kBoxSnapHue, kSnapHues) : hue);
    color.Saturation = float(Snap ? StepDown(saturation, kSnapSaturations) + 1.0 / kSnapSaturations : saturation);
}

// TLuminanceStrip

TRect TLuminanceStrip::Bounds() const {
    const int margin = Metrics.ScaleInt(THuePicker::kMargin);
    return {0, margin, Metrics.ScaleInt(kStripWidth), Height - margin};
}

TRect TLuminanceStrip::Ramp() const { return Bounds().Inflated(-Metrics.ScaleInt(1)); }

float TLuminanceStrip::LuminanceAt(int y) const {
    const TRect ramp = Ramp();
    // A quarter down the ramp gives 0.75; points above or below it count as 1 and 0.
    return std::clamp(1 - float(y - ramp.Top) / float(ramp.Height()), 0.0f, 1.0f);
}

void TLuminanceStrip::Draw(TDIB& dib, const TStoredColor& color, bool safeLock) const {
    constexpr float kLockedOutDimming = 0.8f;
    const TRect ramp = Ramp();
    dib.FillRectAlpha(Bounds(), kPickerFrameColor);
    for (int y = ramp.Top; y < ramp.Bottom; ++y) {
        const float luminance = LuminanceAt(y);
        const bool isLockedOut = safeLock && (luminance < SafeLumMin || luminance > SafeLumMax);
        const TPixelColor row =
            HLSToColor(color.Hue, luminance * (isLockedOut ? kLockedOutDimming : 1), color.Saturation);
        dib.FillRectAlpha({ramp.Left, y, ramp.Right, y + 1}, isLockedOut ? GreyOf(row) : Opaque(row));
    }

    // At scale 1 the strip is 21 wide and the radius 6, so the marker's centre stands at x = 7 + 3
    // = 10.
    const int radius = Metrics.ScaleInt(kMarkerRadius);
    const int depth = Round(ramp.Height() * (1.0 - color.Luminance));
    DrawMarkerRing(dib, Metrics,
                   {(Bounds().Width() - radius) / 2 + radius / 2, ramp.Top + depth - Metrics.ScaleInt(4) + radius / 2});
}

// TPresetGrid

void TPresetGrid::Draw(TDIB& dib) const {
    const double width = (Size.Width - 2.0) / kPresetHues;
    const double height = (Size.Height - 2.0) / kPresetsPerHue;
    // Presets run down a column and then on to the next at its left. Neighbours round the same
    // product for their common edge, so no gap opens between them.
    for (int index = 0; index < kPresetCount; ++index) {
        const int column = kPresetHues - 1 - index / kPresetsPerHue;
        const int row = index % kPresetsPerHue;
        const TRect cell{Round(column * width), Round(row * height), Round((column + 1) * width),
                         Round((row + 1) * height)};
        dib.FillRectAlpha(cell.Moved(1, 1), Opaque(PresetColor(index, false).Color));
    }
    dib.FrameRectAlpha({0, 0, Size.Width - 1, Size.Height - 1}, kPickerFrameColor, kFullLevel, Metrics.ScaleInt(1));
}

// In thousandths of a pixel, so that the cells are nearly as wide as they are drawn.
std::optional<int> TPresetGrid::PresetAt(TPoint point) const {
    constexpr int kMilli = 1000;
    // With seven columns in 200 pixels a column counts 28571, so x = 199 still falls in column 6;
    // whole pixels, 28 each, would give 7.
    const int column = point.X * kMilli / Round(double(kMilli) * Size.Width / kPresetHues);
    const int row = point.Y * kMilli / Round(double(kMilli) * Size.Height / kPresetsPerHue);
    // The signs are tested on the point itself, since -1 would divide to column 0.
    if (point.X < 0 || point.Y < 0 || column >= kPresetHues || row >= kPresetsPerHue) return std::nullopt;
    return (kPresetHues - 1 - column) * kPresetsPerHue + row;
}

// TCellGrid

TCellGrid TCellGrid::ForPalette(TSize size, int entries) {
    const int columns = entries <= 64 ? 4 : entries <= kMaxPaletteCells ? 8 : 16;
    const int rows = entries <= 32 ? 8 : 16;
    return {size, columns, rows, std::min(entries, kMaxPaletteCells)};
}

TRect TCellGrid::CellRect(int index, int gap) const {
    // Whole pixels only: 203 pixels in 4 columns give 50 each and leave 3 empty at the right.
    const int width = Size.Width / Columns, height = Size.Height / Rows;
    return TRect::FromSize(index % Columns * width, index / Columns * height, width - gap, height - gap);
}

int TCellGrid::CellAt(TPoint point, int gap) const {
    // Testing the drawn rectangles keeps points and picture together, as long as `gap` is the one
    // used for painting.
    for (int index = 0; index < Count; ++index) {
        if (CellRect(index, gap).Contains(point)) return index;
    }
    return -1;
}
