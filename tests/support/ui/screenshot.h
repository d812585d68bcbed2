#pragma once

#include <string>
#include <vector>

#include "abi/color.h"
#include "abi/win32.h"

/// What a real window shows: its client area, or the whole window with its border.
enum class TShotArea { Client, Window };

class TScreenshot {
public:
    /// With the children in it, once what waits to be painted is painted. Repaints nothing else, so a missing
    /// invalidation shows.
    explicit TScreenshot(HWND window, TShotArea area = TShotArea::Client);

    int Width() const { return FSize.Width; }
    int Height() const { return FSize.Height; }
    /// Without alpha.
    TColor At(int x, int y) const { return FPixels.at(std::size_t(y) * FSize.Width + x); }
    TColor At(TPoint point) const { return At(point.X, point.Y); }
    bool operator==(const TScreenshot&) const = default;

    /// Writes out/<name>.png, for people to look at.
    void Save(const std::string& name) const;

private:
    TSize FSize;
    std::vector<TColor> FPixels;
};
