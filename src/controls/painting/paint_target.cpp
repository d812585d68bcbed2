/*
 * Points drawing at a device context, a bitmap or both, and narrows it to one control.
 * TTargetScope changes origin and clip on both sides together and undoes that when it ends, so
 * scopes nest. TTargetBinding lends the target to a control's canvas, and TPaintBuffer puts a
 * temporary bitmap in place of another target.
 */
#include "controls/painting/paint_target.h"

#include <utility>

#include "controls/painting/regions.h"

namespace {

TRect ClipBoxOf(HDC dc) {
    RECT box{};
    return GetClipBox(dc, &box) > NULLREGION ? AsRect(box) : TRect{};
}

}  // namespace

TRect TPaintTarget::ClipRect() const { return DIB ? DIB->GetClipRect() : ClipBoxOf(DC); }

TTargetScope::TTargetScope(TPaintTarget target) : FTarget(target) {
    if (target.DC) FSavedDC.emplace(target.DC);
    if (!target.DIB) return;
    FOrigin = target.DIB->Origin();
    FClipRect = target.DIB->GetClipRect();
}

TTargetScope::~TTargetScope() {
    if (!FTarget.DIB) return;
    // The origin goes back first, since FClipRect was read under the original one.
    const TPoint back = FOrigin - FTarget.DIB->Origin();
    FTarget.DIB->OffsetOrigin(back.X, back.Y);
    FTarget.DIB->SetClipRect(FClipRect);
}

void TTargetScope::MoveOrigin(TPoint origin) {
    // The window origin runs the other way: for (30, 20) it moves by (-30, -20), which puts
    // logical (0, 0) where (30, 20) was.
    if (FTarget.DC) OffsetWindowOrgEx(FTarget.DC, -origin.X, -origin.Y, nullptr);
    if (FTarget.DIB) FTarget.DIB->OffsetOrigin(origin.X, origin.Y);
}

bool TTargetScope::ClipTo(const TRect& rect) {
    if (FTarget.DC) IntersectClipRect(FTarget.DC, rect.Left, rect.Top, rect.Right, rect.Bottom);
    return FollowContext(rect);
}

bool TTargetScope::ClipTo(HRGN region) {
    if (FTarget.DC) IntersectClipRegion(FTarget.DC, region);
    return FollowContext(RegionBounds(region));
}

bool TTargetScope::FollowContext(const TRect& bounds) {
    // The context has already combined the new clip with its former one, so its box may be tighter
    // than `bounds`.
    const TRect box = FTarget.DC ? ClipBoxOf(FTarget.DC) : bounds;
    return FTarget.DIB ? FTarget.DIB->IntersectClipRect(box) : !box.IsEmpty();
}

TTargetBinding::TTargetBinding(TControl& control, TPaintTarget target)
    : FCanvas(FindQuickCanvas(control)),
      FDisplaced(FCanvas ? std::exchange(FCanvas->DIB, target.DIB) : nullptr),
      FContext(control.Canvas(), FCanvas && target.DIB && FCanvas->Options.Has(qoDIBOnly) ? nullptr : target.DC) {}

TTargetBinding::~TTargetBinding() {
    if (FCanvas) FCanvas->DIB = FDisplaced;
}

TPaintBuffer::TPaintBuffer(const TRect& area)
    : FArea(area), FDIB(AcquireTempDIB(area.Width(), area.Height())), FScope(Target()) {
    // For an area from (100, 50) to (160, 90) the bitmap is 60 × 40, and a point drawn at (100,
    // 50) lands on its pixel (0, 0).
    FScope.MoveOrigin(-area.TopLeft());
    FScope.ClipTo(area);
}

// The bitmap's context shares its origin, so the area is the same on both sides.
void TPaintBuffer::CopyToDC(HDC dc) const {
    BitBlt(dc, FArea.Left, FArea.Top, FArea.Width(), FArea.Height(), FDIB->GetDC(), FArea.Left, FArea.Top, SRCCOPY);
}
