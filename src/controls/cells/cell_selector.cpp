/*
 * Lets the user pick one cell of a grid by mouse or wheel, with an optional fading highlight, and
 * leaves the drawing of cells to descendants. `UpdateGrid` derives the cell size, the range and
 * the cell cache from the control's size and counts, so it runs after each change of these. Mouse
 * input goes through `PointAt` and `CellAt` to `SetValueEx`, which either switches the highlight
 * at once or leaves it to `Fade` on the animation timer. A cell's index is also its value and its
 * place in `FCells`.
 */
#include "controls/cells/cell_selector.h"

#include <algorithm>
#include <utility>

#include "base/animation/anim_client.h"
#include "base/settings.h"
#include "platform/ui/application.h"

namespace {

constexpr float kHighlightRiseMs = 150;
constexpr float kHighlightFallMs = 450;
constexpr int kShiftWheelStep = 2;

/// The columns or the rows of a grid.
struct TAxis {
    int Count;
    int Length;
    int CellLength;
    bool Stretched;

    // Stretched cells share out the remainder: 100 pixels in 3 columns give the edges 0, 33, 67
    // and 100. Otherwise the edges are 0, 33, 66 and 99, and the last pixel belongs to no cell.
    int Edge(int index) const { return Stretched ? Round(double(index) * Length / Count) : index * CellLength; }

    int IndexAt(int position) const {
        const int index = Stretched ? Floor(double(position) * Count / Length) : position / CellLength;
        // Positions outside the grid, as during a drag, go to the nearest cell. `UpdateGrid` keeps
        // the counts and cell sizes at 1 or more, which the integer division and the clamp rely
        // on.
        return std::clamp(index, 0, Count - 1);
    }
};

TAxis ColumnsOf(const TNoPaintSelector& grid) {
    return {grid.NumCols(), grid.Width(), grid.CellSize().Width, grid.Options().Has(seMustFit)};
}

TAxis RowsOf(const TNoPaintSelector& grid) {
    return {grid.NumRows(), grid.Height(), grid.CellSize().Height, grid.Options().Has(seMustFit)};
}

}  // namespace

TNoPaintSelector::TNoPaintSelector(TComponent* owner) : TCustomSelector(owner) { TNoPaintSelector::UpdateGrid(); }

void TNoPaintSelector::ListProperties(TPropertyList& list) const {
    TCustomSelector::ListProperties(list);
    list.push_back(ReferenceProperty<TNoPaintSelector, &TNoPaintSelector::Hints>(L"Hints"));
}

void TNoPaintSelector::Loaded() {
    TCustomSelector::Loaded();
    UpdateGrid();
}

void TNoPaintSelector::Resize() {
    TCustomSelector::Resize();
    UpdateGrid();
}

// The grid

void TNoPaintSelector::SetNumCols(TNumCols count) {
    FNumCols = count;
    UpdateGrid();
}

void TNoPaintSelector::SetNumRows(TNumCols count) {
    FNumRows = count;
    UpdateGrid();
}

void TNoPaintSelector::UpdateGrid() {
    // The counts are raised to 1 before they serve as divisors below. `SetMax` must come before
    // the cache is filled, since that loop runs up to `Max()`; a grid of 4 × 3 gets a maximum of
    // 11.
    FNumCols = std::max(FNumCols, 1);
    FNumRows = std::max(FNumRows, 1);
    if (!FOptions.Has(seNoAutoMax)) SetMax(FNumCols * FNumRows - 1);
    FCellSize = {std::max(Width() / FNumCols, 1), std::max(Height() / FNumRows, 1)};

    // Rebuilding sets each level straight to 0 or 1, which cuts a running fade short. Without
    // either option the cache stays empty, and rectangles are computed on demand.
    FCells.clear();
    if (!FOptions.HasAny(seAnimate | seCacheCellRect)) return;
    for (int cell = 0; cell <= Max(); ++cell) FCells.push_back({ComputeCellRect(cell), float(cell == FValue)});
}

TRect TNoPaintSelector::ComputeCellRect(int cell) const {
    // With `seAltOrder` the cells are numbered down the columns. In 4 columns and 3 rows, cell 5
    // becomes 5 / 3 + 5 % 3 * 4 = 9, which is column 1, row 2. `CellAt` reverses this: 2 + 1 * 3 =
    // 5.
    const int rowMajor = FOptions.Has(seAltOrder) ? cell / FNumRows + cell % FNumRows * FNumCols : cell;
    const int column = rowMajor % FNumCols, row = rowMajor / FNumCols;
    const TAxis columns = ColumnsOf(*this), rows = RowsOf(*this);
    return {columns.Edge(column), rows.Edge(row), columns.Edge(column + 1), rows.Edge(row + 1)};
}

TRect TNoPaintSelector::GetCellRect(int cell) const {
    return IsCached(cell) ? FCells[cell].Rect : ComputeCellRect(cell);
}

float TNoPaintSelector::CellLevel(int cell) const {
    return IsCached(cell) ? FCells[cell].Level : float(cell == FValue);
}

std::optional<int> TNoPaintSelector::CellAt(int x, int y) const {
    if (!FCells.empty()) return CachedCellAt(x, y);
    const int column = ColumnsOf(*this).IndexAt(x), row = RowsOf(*this).IndexAt(y);
    return FOptions.Has(seAltOrder) ? row + column * FNumRows : column + row * FNumCols;
}

std::optional<int> TNoPaintSelector::CachedCellAt(int x, int y) const {
    // `std::clamp` would be undefined for a control of zero width, where the upper limit is -1;
    // this form gives -1, which lies in no cell. A point in the unused remainder also yields no
    // cell, whereas the uncached path in `CellAt` picks the nearest.
    const TPoint point{std::min(std::max(x, 0), Width() - 1), std::min(std::max(y, 0), Height() - 1)};
    const auto found = std::ranges::find_if(FCells, [point](const TCell& cell) { return cell.Rect.Contains(point); });
    if (found == FCells.end()) return std::nullopt;
    return int(found - FCells.begin());
}

// The selection and its highlight

void TNoPaintSelector::SetValueEx(int value, bool notify) {
    const int selected = FOptions.Has(seEndless) ? WrappedToRange(value) : ClampedToRange(value);
    if (selected == FValue) return;

    // `AcquireAnimTimer` stands last so that the timer is requested only when all the other
    // conditions for a fade hold.
    const bool fades = FOptions.Has(seAnimate) && !FCells.empty() && !IsControlHidden(*this) &&
                       FancyAnimationLevel() >= 1 && AcquireAnimTimer();
    if (!fades) ShowCellLevel(FValue, 0);
    FValue = selected;
    if (notify) OnChange.Fire(this);
    if (fades) {
        AddAnimCallback(Bind<&TNoPaintSelector::Fade>(this), true);
    } else {
        // `FValue` is read again because an `OnChange` handler may have selected yet another cell.
        ShowCellLevel(FValue, 1);
    }
}

void TNoPaintSelector::ShowCellLevel(int cell, float level) {
    if (IsCached(cell)) FCells[cell].Level = level;
    // With `seMultiImage` a change of one cell repaints the whole control, not just its rectangle.
    FOptions.Has(seMultiImage) ? Invalidate() : InvalidateRect(GetCellRect(cell));
}

void TNoPaintSelector::Fade() {
    const float rising = AnimDecayFactor(kHighlightRiseMs), falling = AnimDecayFactor(kHighlightFallMs);
    bool moved = false;
    for (int cell = 0; IsCached(cell); ++cell) {
        const bool selected = cell == FValue;
        // The comparison is exact, so the callback stays until each level has landed on 0 or 1.
        // After quick changes several old cells may be falling at the same time.
        if (FCells[cell].Level == float(selected)) continue;
        ShowCellLevel(cell, FadedTowards(FCells[cell].Level, selected, selected ? rising : falling));
        moved = true;
    }
    if (!moved) RemoveAnimCallback(Bind<&TNoPaintSelector::Fade>(this));
}

// The mouse

bool TNoPaintSelector::Toggles() const { return std::int64_t{Max()} - Min() == 1 && !FOptions.Has(seCanSlide); }

void TNoPaintSelector::PointAt(int x, int y, bool select) {
    const std::optional<int> cell = CellAt(x, y);
    if (!cell) return;
    ShowCellHint(*cell);
    if (!select) return;
    // With just two values a click flips the value, whichever cell it hits.
    const int value = !Toggles() ? *cell : FValue == Min() ? Max() : Min();
    // Cells beyond the range are ignored here, before `SetValueEx` could clamp or wrap them. If
    // `seNoAutoMax` leaves `Max()` at 9 in a grid of 12, a click on cell 11 changes nothing.
    if (value >= Min() && value <= Max()) SetValueEx(value, true);
}

void TNoPaintSelector::ShowCellHint(int cell) {
    const int line = ClampedToRange(cell);
    if (cell >= FHints.Count() || line < 0 || line >= FHints.Count()) return;
    // A control hint "Wave" and a line "Sine" give "Wave: Sine".
    const std::wstring prefix = Hint().empty() ? L"" : Hint() + L": ";
    Application().DirectHint(this, GetLongHint(prefix + FHints[line]));
}

void TNoPaintSelector::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    const TWatched<TControl> self(this);
    TCustomSelector::MouseDown(button, shift, x, y);
    if (!self || (button == mbRight && PopupMenu())) return;
    // A press that resets to the default must not also select the cell under the mouse, so it
    // returns before `PointAt`.
    if (HasDefault() && (button == mbMiddle || shift.Has(ssAlt))) return ResetByPress(button, shift, x, y);

    PointAt(x, y, true);
    if (button != mbLeft) SetQuickCapture(*this);
}

void TNoPaintSelector::MouseMove(TShiftState shift, int x, int y) {
    // Without a press this only shows the cell's hint. A two-valued selector is left out, because
    // each move with the right button held would flip it again.
    if (!Toggles()) PointAt(x, y, MouseCapture() && (shift.Has(ssRight) || FOptions.Has(seCanSlide)));
    TCustomSelector::MouseMove(shift, x, y);
}

void TNoPaintSelector::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    ReleaseQuickCapture(*this);
    TCustomSelector::MouseUp(button, shift, x, y);
}

bool TNoPaintSelector::DoMouseWheel(TShiftState shift, int delta, TPoint screenPos) {
    // While any window of this thread has the capture, the wheel is swallowed, so it cannot change
    // the value in the middle of a drag.
    if (TCustomSelector::DoMouseWheel(shift, delta, screenPos) || GetCapture()) return true;
    const int step = shift.Has(ssShift) ? kShiftWheelStep : 1;
    // Turning the wheel up lowers the value: from 5 with Shift held it goes to 3. At the ends
    // `SetValueEx` clamps or wraps, and `OnRelease` follows even if nothing changed.
    SetValueEx(delta > 0 ? FValue - step : FValue + step, true);
    OnRelease.Fire(this);
    return true;
}

// Painting by events

TPaintBoxSelector::TPaintBoxSelector(TComponent* owner) : TNoPaintSelector(owner) {
    SetQuickOption(qoNoFlicker | qoClipByRects | qoDIBOnly, true);
    CreateQuickFont();
}

void TPaintBoxSelector::Paint() {
    if (!CanvasDIB() && !Canvas().Handle()) return;
    PaintBackground();
    for (int cell = Min(); cell <= Max(); ++cell) {
        if (cell != FValue) PaintCell(cell);
    }
    // The selected cell is painted last, so whatever it draws over its neighbours stays on top.
    PaintCell(FValue);
}
