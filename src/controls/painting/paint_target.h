// Where painting goes, and the guards that narrow it to one control after another.
#pragma once

#include <optional>

#include "controls/bases/quick_canvas.h"
#include "graphics/temp_dib.h"

/// A device context and the bitmap behind it, with one origin. Either may be missing.
struct TPaintTarget {
    HDC DC = nullptr;
    TDIB* DIB = nullptr;

    /// The box around what can be drawn on.
    TRect ClipRect() const;
};

/// Moves the origin of a target and narrows its clip, until the end of the scope.
class TTargetScope : TScoped {
public:
    explicit TTargetScope(TPaintTarget target);
    ~TTargetScope();

    /// What was `origin` becomes (0, 0).
    void MoveOrigin(TPoint origin);
    /// These answer whether anything is left. The bitmap is clipped to a box; only the context follows a region.
    bool ClipTo(const TRect& rect);
    bool ClipTo(HRGN region);

private:
    bool FollowContext(const TRect& bounds);

    TPaintTarget FTarget;
    std::optional<TSavedDC> FSavedDC;
    TPoint FOrigin;
    TRect FClipRect;
};

/// Lends a target to a control's canvas.
class TTargetBinding : TScoped {
public:
    TTargetBinding(TControl& control, TPaintTarget target);
    ~TTargetBinding();

private:
    TQuickControlCanvasEx* FCanvas;
    TDIB* FDisplaced;
    TCanvasBinding FContext;
};

/// A scratch bitmap that stands in for one rectangle of another target, under the same coordinates.
class TPaintBuffer : TScoped {
public:
    explicit TPaintBuffer(const TRect& area);

    TPaintTarget Target() const { return {FDIB->GetDC(), FDIB.get()}; }
    bool ClipTo(HRGN region) { return FScope.ClipTo(region); }
    void CopyToDC(HDC dc) const;

private:
    TRect FArea;
    TTempDIB FDIB;
    TTargetScope FScope;
};
