// Selectors that show their range as a grid with one cell for each value. UI thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "controls/custom_selector.h"
#include "platform/core/string_list.h"

enum TSelectorOption : std::uint8_t {
    seCanSlide = 0x1,        ///< a left drag selects the cell under the mouse, and two values do not toggle
    seNoAutoMax = 0x2,       ///< `Max` does not follow the number of cells
    seAnimate = 0x4,         ///< the highlight fades from cell to cell
    seEndless = 0x8,         ///< values wrap around
    seAltOrder = 0x10,       ///< cells are numbered column by column
    seMustFit = 0x20,        ///< cells stretch to fill the control
    seCacheCellRect = 0x40,  ///< rectangles are worked out once, at `UpdateGrid`
    seMultiImage = 0x80,     ///< a new value repaints the whole control
};
FLAG_SET(TSelectorOptions, TSelectorOption);

/// A count of columns or rows, 1..2147483647.
using TNumCols = int;

/// The grid and its mouse handling, without an image. It starts with 3 x 3 cells.
class TNoPaintSelector : public TCustomSelector {
public:
    explicit TNoPaintSelector(TComponent* owner);

    /// At least 1 each.
    TNumCols NumCols() const { return FNumCols; }
    virtual void SetNumCols(TNumCols count);
    TNumCols NumRows() const { return FNumRows; }
    virtual void SetNumRows(TNumCols count);

    TSelectorOptions Options() const { return FOptions; }
    /// Those that shape the grid take effect with the next `UpdateGrid`.
    virtual void SetOptions(TSelectorOptions options) { FOptions = options; }

    /// One line for each cell.
    TStringList& Hints() { return FHints; }
    void SetHints(const TStringList& hints) { FHints.Assign(hints.Entries()); }

    /// Runs after a change of size, columns or rows.
    virtual void UpdateGrid();
    TSize CellSize() const { return FCellSize; }
    TRect GetCellRect(int cell) const;
    /// How far the cell is highlighted, 0..1.
    float CellLevel(int cell) const;
    /// A point outside the control counts as the nearest one inside.
    std::optional<int> CellAt(int x, int y) const;

    void SetValueEx(int value, bool notify) override;

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DoMouseWheel(TShiftState shift, int delta, TPoint screenPos) override;

    void ListProperties(TPropertyList& list) const override;

protected:
    void Loaded() override;
    void Resize() override;

    /// A descendant that writes these calls `UpdateGrid`.
    TNumCols FNumCols = 3;
    TNumCols FNumRows = 3;

private:
    struct TCell {
        TRect Rect;
        float Level;
    };

    bool IsCached(int cell) const { return cell >= 0 && cell < int(FCells.size()); }
    bool Toggles() const;
    TRect ComputeCellRect(int cell) const;
    std::optional<int> CachedCellAt(int x, int y) const;
    void ShowCellLevel(int cell, float level);
    void Fade();
    void PointAt(int x, int y, bool select);
    void ShowCellHint(int cell);

    TSelectorOptions FOptions;
    TStringList FHints;
    TSize FCellSize;
    /// One for each value from 0 to `Max`; empty without `seAnimate` and `seCacheCellRect`.
    std::vector<TCell> FCells;
};

/// `cellValue` is the cell's highlight, 0..1.
using TOnPaintCell_PaintBoxSelector = TMethod<void(TObject* sender, int cellNum, float cellValue, const TRect& rect)>;

/// A grid whose image comes from its events, which draw into `CanvasDIB()`.
class TPaintBoxSelector : public TNoPaintSelector {
public:
    explicit TPaintBoxSelector(TComponent* owner);

    /// Before the cells.
    TNotifyEvent OnPaint;
    /// The selected cell comes last, so that it may overlap its neighbours.
    TOnPaintCell_PaintBoxSelector OnPaintCell;

    void Paint() override;

protected:
    virtual void PaintBackground() { OnPaint.Fire(this); }
    virtual void PaintCell(int cell) { OnPaintCell.Fire(this, cell, CellLevel(cell), GetCellRect(cell)); }
};
