/*
 * Copies a bitmap from the clipboard, measures it and draws it through a temporary memory device
 * context.
 */
#include "platform/ui/bitmap.h"

#include "platform/ui/canvas.h"
#include "platform/ui/clipboard.h"

TBitmap TBitmap::FromClipboard() {
    const TOpenClipboard open(Clipboard());
    // This handle stays the clipboard's, so the `TBitmap` gets a copy that it may own.
    const HANDLE original = Clipboard().GetAsHandle(CF_BITMAP);
    return original ? TBitmap(static_cast<HBITMAP>(CopyImage(original, IMAGE_BITMAP, 0, 0, 0))) : TBitmap();
}

TSize TBitmap::Size() const {
    // Zeroed, so the size is 0 by 0 when `GetObjectW` fills in nothing.
    BITMAP info{};
    GetObjectW(Handle(), sizeof info, &info);
    return {info.bmWidth, info.bmHeight};
}

void TBitmap::Draw(TCanvas& canvas, int x, int y) const {
    if (Empty()) return;
    const TMemoryDC source(CreateCompatibleDC(nullptr));
    // Declared after `source` and so destroyed before it.
    const TSelectedObject selected(source.get(), Handle());
    const TSize size = Size();
    BitBlt(canvas.HandleForDrawing(), x, y, size.Width, size.Height, source.get(), 0, 0, canvas.CopyMode);
}
