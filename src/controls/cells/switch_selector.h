#pragma once

#include "controls/cells/cell_selector.h"

/// One column or one row of cells, drawn as a knob in a slot of its `Color`, with a caption for each position. Knob and
/// captions have the font's colour. `OnPaint` takes the place of the slot, and `OnPaintCell` of caption and knob.
class TSwitchSelector : public TPaintBoxSelector {
public:
    using TPaintBoxSelector::TPaintBoxSelector;

    /// At most two. More than one of either leaves one of the other.
    void SetNumCols(int count) override;
    void SetNumRows(int count) override;

    /// True puts the switch before its captions, false after them.
    bool CaptionAlign() const { return FCaptionAlign; }
    void SetCaptionAlign(bool switchFirst) { FCaptionAlign = switchFirst; }
    /// The slot's outline.
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor color);
    /// One line for each cell.
    TStringList& Captions() { return FCaptions; }
    void SetCaptions(const TStringList& captions) { FCaptions.Assign(captions.Entries()); }

    /// The slot's width, which is the height of a cell.
    int SlotSize() const { return Height() / NumRows(); }
    /// Where the knob stands for a cell, as the bitmap's discs take it.
    TPointF KnobCenter(const TRect& cellRect) const;

    void ListProperties(TPropertyList& list) const override;

protected:
    void PaintBackground() override;
    void PaintCell(int cell) override;

private:
    /// From the centre of one of the slot's round ends to that of the other.
    TRectF SlotAxis() const;
    float KnobX(const TRect& cellRect) const;

    bool FCaptionAlign = true;
    TColor FBorderColor = 0;
    TStringList FCaptions;
};
