// Pictures for people to look at. They go to out/, below the folder that the tests run in.
#pragma once

#include <algorithm>
#include <filesystem>
#include <list>
#include <string>

#include "base/font/quick_font.h"
#include "graphics/dib.h"
#include "platform/core/text.h"

/// Writes out/<name>.png.
inline void SavePicture(const TDIB& dib, const std::string& name) {
    std::filesystem::create_directories("out");
    dib.SavePNGToFile(L"out/" + ToWide(name) + L".png");
}

/// A grid of equal 32-bit cells, each with a label under it.
class TContactSheet {
public:
    TContactSheet(int columns, TSize cellSize, TPixelColor background = 0xFF3A4044)
        : FColumns(columns), FCellSize(cellSize), FBackground(background) {}

    /// The next cell, filled with the background, to draw into. It lives as long as the sheet.
    TDIB& AddCell(const std::string& label) {
        TCell& cell = FCells.emplace_back();
        cell.Label = ToWide(label);
        Prepare(cell.Picture, FCellSize, FBackground);
        return cell.Picture;
    }

    /// Adds as much of a finished picture as fits a cell.
    void Add(const std::string& label, const TDIB& picture) {
        picture.CopyTo(AddCell(label), 0, 0, picture.PixelBounds());
    }

    void Save(const std::string& name) const {
        constexpr int kGap = 6, kLabelHeight = 15, kNarrowestColumn = 96;
        constexpr TPixelColor kSheetColor = 0xFF181A1C, kLabelColor = 0xFFD8D8D8;
        const TSize step{std::max(FCellSize.Width, kNarrowestColumn) + kGap, FCellSize.Height + kLabelHeight + kGap};
        const int rows = (int(FCells.size()) + FColumns - 1) / FColumns;
        TDIB sheet;
        Prepare(sheet, {FColumns * step.Width + kGap, rows * step.Height + kGap}, kSheetColor);
        TQuickFont font;
        font.SetHeight(11);

        for (int index = 0; const TCell& cell : FCells) {
            const int left = kGap + index % FColumns * step.Width, top = kGap + index / FColumns * step.Height;
            cell.Picture.CopyTo(sheet, left, top, cell.Picture.PixelBounds());
            const TRect label = TRect::FromSize(left, top + FCellSize.Height, step.Width - kGap, kLabelHeight);
            sheet.DrawText(font, cell.Label, label, tfMiddle | tfClip | tfNoPrefix, kLabelColor);
            ++index;
        }
        SavePicture(sheet, name);
    }

private:
    struct TCell {
        std::wstring Label;
        TDIB Picture;
    };

    static void Prepare(TDIB& dib, TSize size, TPixelColor color) {
        dib.Allocate(size.Width, size.Height, 32);
        std::fill_n(dib.Pixel32(0, 0), size.Width * size.Height, color);
    }

    int FColumns;
    TSize FCellSize;
    TPixelColor FBackground;
    std::list<TCell> FCells;
};
