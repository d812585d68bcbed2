// Who paints whom, and where. A paint root is a window that draws itself and all the toolkit's controls inside it into
// one bitmap. The windows among those are "embedded": they take input, but never paint. UI thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/win_control.h"

enum class TPaintLayer : std::uint8_t {
    GraphicChild,
    EmbeddedWindow,  ///< painted through its own list
    OwnImage,        ///< of the list's owner, below its children
    TopLayer,        ///< of the list's owner, above its children
};

/// An area that costs a region only when it is no rectangle.
struct TVisiblePart {
    TRect Bounds;
    TRegionHandle Region;  ///< null when it is all of `Bounds`

    bool IsEmpty() const { return Bounds.IsEmpty(); }
};

/// One thing to paint, in the coordinates of the list's owner.
struct TPaintItem {
    TControl* Control = nullptr;
    TPoint Offset;  ///< of the control's origin
    TVisiblePart Visible;
    TPaintLayer Layer = TPaintLayer::GraphicChild;
};

/// What there is to see in one window, from the top down; what opaque controls cover has no item. A root builds the
/// lists of its embedded windows along with its own, when it next needs them after a change.
class TQuickPaintList {
public:
    std::vector<TPaintItem> Items;
    /// A root's shape less the windows that paint themselves; null when that is its whole rectangle.
    TRegionHandle BaseClipRgn;
    bool Valid = false;
    /// While above 0, invalidation does not ask the list, and so does not rebuild it.
    int LockCount = 0;

    void Clear();
    /// How much of `rect` shows `control`.
    TVisiblePart VisiblePartOf(const TControl& control, const TRect& rect) const;
};

bool IsPaintRoot(const TControl& control);
/// Of the toolkit, and no paint root.
bool IsEmbeddedQuickControl(const TControl& control);
void SetPaintRoot(TWinControl& window, bool on);

/// A window that paints, and where the origin of some control lies in it.
struct TPaintRoot {
    TWinControl* Window = nullptr;
    TPoint Offset;
};

/// The nearest paint root that is or holds the window; the window itself when there is none.
TPaintRoot FindPaintRoot(TWinControl& window);
/// The same from the control's parent on; no window without a parent.
TPaintRoot FindPaintRootOfParent(const TControl& control);

/// Call one of these when what a control covers, or where it may paint, has changed. Nothing is repainted.
void InvalidatePaintList(TWinControl& window);
void InvalidateParentPaintList(const TControl& control);

/// The same for a list that the window has or shares already; one that is painted without a list stays so.
void InvalidateExistingPaintList(TWinControl& window);

void RebuildPaintList(TWinControl& root);
/// Rebuilds the list if there is one and it is stale.
void EnsurePaintList(TWinControl& root);
/// The same, but false instead when there is none or it is locked.
bool IsPaintListUsable(TWinControl& root);

/// These nest, and hold the window's layout too.
void LockPaintList(TWinControl& window);
void UnlockPaintList(TWinControl& window);

/// Spares the list a rebuild for each of the many changes in one scope.
class TPaintListLock : TScoped {
public:
    explicit TPaintListLock(TWinControl& window) : FWindow(window) { LockPaintList(window); }
    ~TPaintListLock() noexcept(false) { UnlockPaintList(FWindow); }

private:
    TWinControl& FWindow;
};
