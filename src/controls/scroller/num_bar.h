/*
 * Gives a scroller a whole-number face by rounding each value as it is read. The getters hide
 * those of the base class, so a call through a TQuickScroller pointer still gets the unrounded
 * value. Setting options works through either type.
 */
#pragma once

#include "controls/scroller/scroller.h"
#include "numeric/rounding.h"

/// A scroll bar of whole numbers, which never selects a span. The setters are the scroll bar's.
class TNumBar : public TQuickScroller {
public:
    using TQuickScroller::TQuickScroller;

    int Min() const { return Round(TQuickScroller::Min()); }
    int Max() const { return Round(TQuickScroller::Max()); }
    int MoveMin() const { return Round(TQuickScroller::MoveMin()); }
    int MoveMax() const { return Round(TQuickScroller::MoveMax()); }
    int LineSize() const { return Round(TQuickScroller::LineSize()); }
    int PageSize() const { return Round(TQuickScroller::PageSize()); }
    int Position() const { return Round(TQuickScroller::Position()); }
    int GetDisplayPosition() const { return Round(TQuickScroller::GetDisplayPosition()); }

    TQuickScroller* LinkedNumBar() const { return LinkedScroller(); }
    void SetLinkedNumBar(TQuickScroller* bar) { SetLinkedScroller(bar); }

    // Whatever the caller asks for, selecting is taken out and whole numbers are put in.
    void SetOptions(TNumBarOptions options) override {
        TQuickScroller::SetOptions(options.Without(nbCanSelect) | nbInteger);
    }
};
