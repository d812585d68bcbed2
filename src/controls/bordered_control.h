#pragma once

#include "base/color_math.h"
#include "controls/bases/win_control.h"
#include "graphics/frames/border_style.h"

/// A window with a frame. As a paint root it has that frame in its non-client area; an embedded one has no such area,
/// and leaves the frame to its descendant's `Paint`.
class TQuickBorderedControl : public TExtraQuickCustomControl {
public:
    using TExtraQuickCustomControl::TExtraQuickCustomControl;

    TQuickBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TQuickBorderStyle style);
    /// How far the frame's shades lie from the parent's colour, 0..128.
    int BevelDepth() const { return FBevelDepth; }
    void SetBevelDepth(int depth);
    const TColorShades& Shades() const { return FShades; }

    /// The room for what it shows, in client coordinates.
    virtual TRect GetContentRect() const { return ClientRect(); }

protected:
    void HandleMessage(TMessage& message) override;

private:
    /// Only where `screenUpdate` reaches, when it is given.
    void PaintFrame(HRGN screenUpdate);

    TQuickBorderStyle FBorderStyle = bsNone;
    int FBevelDepth = 86;
    TColorShades FShades;
};
