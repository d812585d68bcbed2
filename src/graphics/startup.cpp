/*
 * Sets up the graphics of the process and takes them down again: the row fill, the picture formats
 * and the listener that empties the scratch bitmap pool.
 */
#include "graphics/startup.h"

#include "base/settings.h"
#include "base/vector_primitives.h"
#include "graphics/image_strip.h"
#include "graphics/kernels/row_kernels.h"
#include "graphics/palette_manager.h"
#include "graphics/temp_dib.h"
#include "platform/core/cpu_info.h"
#include "platform/ui/picture.h"

namespace {

void FillRow32Vec(TPixelColor* dest, TPixelColor value, int count) {
    ippsSet_32s(int32_t(value), reinterpret_cast<int32_t*>(dest), count);
}

void StartGraphics() {
    // Without the library function or AVX, FillRow stays as it was.
    if (ippsSet_32s && CPUInfo().InstructionSets.Has(isAVX)) FillRow = FillRow32Vec;
    TPicture::RegisterClipboardFormat(CF_DIB, MakeGraphic<TDIBmp>);
    TPicture::RegisterFileFormat(L"dib", L"Device Independent Bitmap", MakeGraphic<TDIBmp>);
    AddSettingsListener(TSettingsEvent::Scale, FreeTempDIBPool);
}

void StopGraphics() {
    RemoveSettingsListener(TSettingsEvent::Scale, FreeTempDIBPool);
    TPicture::UnregisterGraphicClass(MakeGraphic<TDIBmp>);
    // The pool goes before the palettes, because a shared image returns its palette to the manager
    // when it ends.
    FreeTempDIBPool();
    TPaletteManager::Instance().Clear();
    FillRow = FillRow32;
}

}  // namespace

constinit const TStartupStep kGraphicsStartup{StartGraphics, StopGraphics};
