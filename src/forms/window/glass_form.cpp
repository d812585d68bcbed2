/*
 * Paints the background opaque and lets `OnPaint` draw over it before multiplying everything by
 * the opacity, so the content fades along with the background.
 */
#include "forms/window/glass_form.h"

#include <utility>

#include "controls/bases/control_tools.h"

void TBaseGlassForm::SetGlassAlpha(std::uint8_t alpha) {
    if (std::exchange(FGlassAlpha, alpha) != alpha) Invalidate();
}

void TBaseGlassForm::Paint() {
    TDIB* dib = CanvasDIB();
    if (!dib) return;
    dib->FillRectAlpha(ControlSizeRect(*this), OpaquePixel(GetBackgroundFill().Color));
    OnPaint.Fire(this);
    if (GlassOpacity() < 1) dib->MultiplyRect(ControlSizeRect(*this), GlassOpacity());
}
