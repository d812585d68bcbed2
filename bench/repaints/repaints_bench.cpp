/*
 * Starts the libraries that the controls need, times a memcpy between two bitmaps of an editor's
 * size, and passes that time and the target bitmap to the knob and slider reports. Both divide by
 * it, so the copy comes first.
 */
#include <cstring>

#include "base/startup.h"
#include "controls/startup.h"
#include "graphics/startup.h"
#include "platform/ui/startup.h"
#include "repaints/repaints.h"

namespace {

constexpr TSize kEditor{747, 280};
constexpr TPixelColor kEditorGrey = 0xFF5E666E;

}  // namespace

int main() {
    const TStartupStep steps[] = {kPlatformStartup, kBaseStartup, kGraphicsStartup, kControlsStartup};
    const TStartupSequence running(steps);

    TDIB source = TDIB::CreateSize(kEditor.Width, kEditor.Height, 32, false);
    TDIB target = TDIB::CreateSize(kEditor.Width, kEditor.Height, 32, false);
    source.FillRectAlpha(source.GetBounds(), kEditorGrey);
    const double copySeconds =
        BestSeconds([&] { std::memcpy(target.GetBits(), source.GetBits(), source.GetImageSize()); });
    ReportKnobRepaints(target, copySeconds);
    ReportSliderRepaints(target, copySeconds);
}
