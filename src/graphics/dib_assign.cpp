// Taking a bitmap's pixels from other graphics and from the clipboard.
#include <cstring>

#include "graphics/dib.h"
#include "graphics/palette_manager.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/picture.h"

namespace {

/// For a bitmap that came without a palette: a section's own table, or else the default one.
TColorTable ColorTableOf(const TBitmap& bitmap, int bitCount) {
    // Starting from the default table keeps every entry defined: GetDIBColorTable writes nothing
    // unless the selected bitmap is a DIB section, and then only the entries the section has.
    TColorTable table = DefaultColorTable(bitCount);
    const TMemoryDC dc(CreateCompatibleDC(nullptr));
    const TSelectedObject selected(dc.get(), bitmap.Handle());
    GetDIBColorTable(dc.get(), 0, UINT(table.size()), reinterpret_cast<RGBQUAD*>(table.data()));
    return table;
}

/// A bitmap in the screen's format, for the programs that paste no DIB; null for an empty one.
TBitmapHandle ScreenBitmapOf(const TDIB& dib) {
    if (dib.Empty()) return nullptr;
    // Compatible with a window's DC and not with the memory DC below, whose initial bitmap is
    // monochrome and would give a one-bit result.
    TBitmapHandle bitmap(CreateCompatibleBitmap(TWindowDC(), dib.Width(), dib.Height()));
    if (!bitmap) return nullptr;
    const TMemoryDC dc(CreateCompatibleDC(nullptr));
    const TSelectedObject selected(dc.get(), bitmap.get());
    dib.CopyToDC(dc.get(), 0, 0, {0, 0, dib.Width(), dib.Height()});
    return bitmap;
}

}  // namespace

void TDIB::Assign(TPersistent* source) {
    // A picture stands for the graphic it holds; when that is null, the next test empties this
    // bitmap.
    if (const auto* picture = dynamic_cast<TPicture*>(source)) source = picture->Graphic();

    if (!source) {
        SetImage(TDIBSharedImage::SharedEmpty());
    } else if (auto* graphic = dynamic_cast<TGraphic*>(source)) {
        AssignGraphic(*graphic);
    } else if (auto* clipboard = dynamic_cast<TClipboard*>(source)) {
        AssignClipboard(*clipboard);
    } else {
        TGraphic::Assign(source);
    }
    Changed();
}

void TDIB::AssignGraphic(TGraphic& graphic) {
    if (&graphic == this) return;
    if (const auto* dib = dynamic_cast<const TDIB*>(&graphic)) {
        // Shares the image, pixels and all, instead of copying it.
        SetImage(dib->FImage);
        FPPI = dib->FPPI;
    } else if (graphic.Width() < 1 || graphic.Height() < 1) {
        SetImage(TDIBSharedImage::SharedEmpty());
    } else {
        TDIB drawn;  // a graphic may decode, and fail, only as it is drawn
        drawn.TakeBlankSection({graphic.Width(), graphic.Height()}, FormatAt(24));
        drawn.GetCanvas().Draw(0, 0, graphic);
        // Replaces the old image only after the drawing has succeeded, so an exception in Draw
        // leaves this bitmap as it was.
        SetImage(drawn.FImage);
    }
}

void TDIB::AssignBitmap(const TBitmap& bitmap) {
    DIBSECTION info{};
    // GetObjectW returns the bytes it filled in: sizeof(BITMAP) for a device-dependent bitmap,
    // sizeof(DIBSECTION) for a section. Any other result, such as 0 for a failure, leaves this
    // bitmap unchanged.
    const int infoSize = GetObjectW(bitmap.Handle(), sizeof info, &info);
    if (infoSize != sizeof(BITMAP) && infoSize != sizeof(DIBSECTION)) return;

    const int bitCount = info.dsBm.bmBitsPixel;
    // For a plain BITMAP the masks are still the zeros of the initializer, since GetObjectW fills
    // in only the dsBm part.
    TPixelFormat format{bitCount, {info.dsBitfields[0], info.dsBitfields[1], info.dsBitfields[2]}};
    if (!format.ColorMasks.Fits(bitCount)) format.ColorMasks = TDIBColorMasks::DefaultFor(bitCount);
    if (bitCount <= 8)
        format.ColorTable = bitmap.Palette() ? ReadPalette(bitmap.Palette()) : ColorTableOf(bitmap, bitCount);
    TakeBlankSection(bitmap.Size(), format);
    bitmap.Draw(GetCanvas(), 0, 0);
}

void TDIB::TakeBlankSection(TSize size, const TPixelFormat& format) {
    SetImage(std::make_shared<TDIBSharedImage>(size.Width, size.Height, format, false));
    // Cleared because the drawing that follows may not touch every pixel, nor write the alpha
    // bytes.
    std::memset(Buffer(), 0, GetImageSize());
}

void TDIB::AssignClipboard(TClipboard& clipboard) {
    const TOpenClipboard open(clipboard);
    // A DIB is preferred, as it carries its own format and colour table; a plain bitmap is the
    // fallback.
    if (clipboard.HasFormat(CF_DIB)) return LoadFromClipboardFormat(CF_DIB, clipboard.GetAsHandle(CF_DIB), nullptr);
    AssignBitmap(TBitmap::FromClipboard());
}

void TDIB::AssignTo(TPersistent& dest) {
    auto* clipboard = dynamic_cast<TClipboard*>(&dest);
    if (!clipboard) return TGraphic::AssignTo(dest);
    const TOpenClipboard open(*clipboard);
    // release() gives up ownership, because a handle placed on the clipboard belongs to the
    // system.
    clipboard->SetAsHandle(CF_BITMAP, ScreenBitmapOf(*this).release());
    TGraphic::AssignTo(dest);
}

void TDIB::LoadFromClipboardFormat(UINT, HANDLE data, HPALETTE) {
    // CF_DIB data has no file header, hence ReadData and not LoadFromStream. A block without bytes
    // clears the bitmap.
    TMemoryStream stream(TGlobalLock(data).Bytes());
    ReadData(stream);
}

void TDIB::SaveToClipboardFormat(UINT& format, HANDLE& data, HPALETTE& palette) {
    TMemoryStream stream;
    WriteData(stream);
    format = CF_DIB;
    palette = nullptr;
    data = Empty() ? nullptr : MakeGlobalMemory(stream.Bytes()).release();
    // Null data is the normal result for an empty bitmap and an error only when there were pixels
    // to store. Otherwise the caller receives the memory.
    if (!Empty() && !data) throw EOutOfResources("Out of memory");
}
