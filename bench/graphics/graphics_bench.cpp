// Whole-editor fills, copies and blends, as multiples of copying the same bytes.
#include <cstring>

#include "base/startup.h"
#include "graphics/dib.h"
#include "graphics/startup.h"
#include "platform/ui/startup.h"
#include "support/timing.h"

namespace {

constexpr TSize kEditor{747, 280};
constexpr TPixelColor kTranslucentSource = 0x80402010, kFillColor = 0xFF203040;
constexpr int kPartly = 100;
/// Most that a fill or a copy may cost, and a blend, in copies of the bytes.
constexpr double kPlainTarget = 1.5, kBlendTarget = 5;

}  // namespace

int main() {
    ReportHeading("Bitmaps");
    // The sequence is declared before the bitmaps, so it is destroyed after them.
    const TStartupStep steps[] = {kPlatformStartup, kBaseStartup, kGraphicsStartup};
    const TStartupSequence running(steps);

    // Both bitmaps have the same size and depth, so the memcpy below fits: 747 x 280 pixels of 4
    // bytes are 836,640 bytes.
    TDIB source = TDIB::CreateSize(kEditor.Width, kEditor.Height, 32, false);
    TDIB dest = TDIB::CreateSize(kEditor.Width, kEditor.Height, 32, false);
    const TRect all = source.GetBounds();
    // The blends below read these pixels, so they get the translucent colour before anything is
    // timed.
    source.FillRectAlpha(all, kTranslucentSource, kFullLevel);

    const double copySeconds =
        BestSeconds([&] { std::memcpy(dest.GetBits(), source.GetBits(), source.GetImageSize()); });
    // The copy has to be timed before this is called, since each figure is divided by it. If a
    // copy takes 40 microseconds, a target of 1.5 allows 60.
    const auto report = [&](const char* what, double target, auto work) {
        ReportRatio(what, BestSeconds(work) / copySeconds, "memcpy", target);
    };
    report("bitmap 747 x 280: opaque fill", kPlainTarget, [&] { dest.FillRectAlpha(all, kFillColor, kFullLevel); });
    report("bitmap 747 x 280: copy", kPlainTarget, [&] { source.CopyTo(dest, 0, 0, all); });
    // The colour is that of the opaque fill; only the lower level turns it into a blend, which has
    // the larger target.
    report("bitmap 747 x 280: translucent fill", kBlendTarget, [&] { dest.FillRectAlpha(all, kFillColor, kPartly); });
    report("bitmap 747 x 280: alpha blend", kBlendTarget, [&] { source.AlphaDrawTo(dest, 0, 0, all, kFullLevel); });
    report("bitmap 747 x 280: alpha blend at an opacity", kBlendTarget,
           [&] { source.AlphaDrawTo(dest, 0, 0, all, kPartly); });
    // A negative opacity cross-fades.
    report("bitmap 747 x 280: cross-fade", kBlendTarget, [&] { source.AlphaDrawTo(dest, 0, 0, all, -kPartly); });
}
