// Whole-editor fills, copies and blends, as multiples of copying the same bytes.
#include <cstring>

#include "base/startup.h"
#include "graphics/dib.h"
#include "graphics/startup.h"
#include "platform/ui/startup.h"
#include "support/timing.h"

int main() {
    ReportHeading("Bitmaps");
    const TStartupStep steps[] = {kPlatformStartup, kBaseStartup, kGraphicsStartup};
    const TStartupSequence running(steps);

    TDIB source = TDIB::CreateSize(747, 280, 32, false), dest = TDIB::CreateSize(747, 280, 32, false);
    const TRect all = source.GetBounds();
    source.FillRectAlpha(all, 0x80402010, 256);

    const double copySeconds =
        BestSeconds([&] { std::memcpy(dest.GetBits(), source.GetBits(), source.GetImageSize()); });
    const auto report = [&](const char* what, double target, auto work) {
        ReportRatio(what, BestSeconds(work) / copySeconds, "memcpy", target);
    };
    report("bitmap 747 x 280: opaque fill", 1.5, [&] { dest.FillRectAlpha(all, 0xFF203040, 256); });
    report("bitmap 747 x 280: copy", 1.5, [&] { source.CopyTo(dest, 0, 0, all); });
    report("bitmap 747 x 280: translucent fill", 5, [&] { dest.FillRectAlpha(all, 0xFF203040, 100); });
    report("bitmap 747 x 280: alpha blend", 5, [&] { source.AlphaDrawTo(dest, 0, 0, all, 256); });
    report("bitmap 747 x 280: alpha blend at an opacity", 5, [&] { source.AlphaDrawTo(dest, 0, 0, all, 100); });
    report("bitmap 747 x 280: cross-fade", 5, [&] { source.AlphaDrawTo(dest, 0, 0, all, -100); });
}
