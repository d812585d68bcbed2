/*
 * Has the control painted into a temporary bitmap and copies that into the host's pixels. The
 * painted area is the smaller of the control and MaxSize on each axis. Size is written last, so it
 * stays as it was when there is no buffer or no area to paint.
 */
#include "plugin/editor_snapshot.h"

#include <algorithm>

#include "controls/bases/win_control.h"
#include "controls/painting/window_painting.h"
#include "graphics/temp_dib.h"

namespace {

TWinControl& ContentOf(TWinControl& control) {
    const auto isOurs = [](TWinControl* window) { return dynamic_cast<TQuickWinControl*>(window) != nullptr; };
    const auto& children = control.WinControls();
    const auto child = std::ranges::find_if(children, isOurs);
    return isOurs(&control) || child == children.end() ? control : **child;
}

}  // namespace

void RenderControlSnapshot(TWinControl& control, TEditorSnapshot& snapshot) {
    TWinControl& content = ContentOf(control);
    const int width = std::min(content.Width(), snapshot.MaxSize.Width);
    const int height = std::min(content.Height(), snapshot.MaxSize.Height);
    if (!snapshot.Pixels || width < 1 || height < 1) return;

    const TTempDIB picture = AcquireTempDIB(width, height);
    PaintControlToDIB(content, *picture, 0, 0);

    const std::ptrdiff_t rowSize = std::ptrdiff_t{width} * TEditorSnapshot::kBytesPerPixel;
    // The rows lie bottom up in memory, so the target starts at the last row and steps backwards.
    // At 100 by 50 pixels, the top row begins 49 * 100 = 4900 pixels into the buffer.
    std::uint8_t* topRow = snapshot.Pixels + (height - 1) * rowSize;
    TDIB target = TDIB::CreateOnBuffer(topRow, width, height, -rowSize, 8 * TEditorSnapshot::kBytesPerPixel);
    picture->CopyTo(target, 0, 0, {0, 0, width, height});
    snapshot.Size = {width, height};
}
