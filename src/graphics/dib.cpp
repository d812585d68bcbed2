// A bitmap's storage: making, sharing, sizing and converting its pixels.
#include "graphics/dib.h"

#include <algorithm>

#include "graphics/codecs/image_data.h"
#include "graphics/palette_manager.h"
#include "platform/ui/canvas.h"

namespace {

constexpr int kDepthWhenUnsaid = 8;

}  // namespace

TDIB::TDIB(TImagePtr image) { SetImage(std::move(image)); }

// Starts on the shared empty image, not on null, so that members can use FImage without a test.
TDIB::TDIB() : TDIB(TDIBSharedImage::SharedEmpty()) {}

TDIB::TDIB(int width, int height, int bitCount, bool memoryOnly)
    : TDIB(std::make_shared<TDIBSharedImage>(std::max(width, 1), std::max(height, 1),
                                             TPixelFormat{bitCount, TDIBColorMasks::DefaultFor(bitCount)},
                                             memoryOnly)) {}

TDIB::TDIB(const TDIB& source, bool copyPixels) : TDIB() {
    if (source.GetBounds().IsEmpty()) return;
    // The source makes the image, so the copy is memory-only when the source is. Origin, clip
    // rectangle and pixel mode are not taken over.
    SetImage(source.MakeImage(source.FWidth, source.FHeight, source.Format()));
    if (copyPixels) source.CopyTo(*this, 0, 0, source.PixelBounds());
}

// FImage stays the shared empty image and only Buffer() leads to the caller's pixels, so whatever
// asks FImage, such as Empty() or MemoryOnly(), answers for that image. A null buffer or a side
// below 1 leaves an ordinary empty bitmap.
TDIB::TDIB(void* bits, int width, int height, ptrdiff_t pitch, int bitCount) : TDIB() {
    FAlphaFormat = false;
    if (!bits || width < 1 || height < 1) return;
    FExternalBits = static_cast<uint8_t*>(bits);
    FWidth = width;
    FHeight = height;
    FPitch = pitch;
    FBitCount = bitCount;
    UpdateBits();
    ResetClipRect();
}

TDIB::~TDIB() { FreeVectorRenderer(); }

TDIB TDIB::CreateSize(int width, int height, int bitCount, bool memoryOnly) {
    return {width, height, bitCount, memoryOnly};
}

TDIB TDIB::CreateCopy(const TDIB& source, bool copyPixels) { return {source, copyPixels}; }

TDIB TDIB::CreateOnBuffer(void* bits, int width, int height, ptrdiff_t pitch, int bitCount) {
    return {bits, width, height, pitch, bitCount};
}

TPixelFormat TDIB::Format() const { return FormatAt(FBitCount); }

TPixelFormat TDIB::FormatAt(int bitCount) const {
    const bool keepsMasks = bitCount == FImage->Format().BitCount;
    // Masks fit one depth only, so any other depth gets its defaults.
    return {bitCount, keepsMasks ? ColorMasks() : TDIBColorMasks::DefaultFor(bitCount), ColorTable()};
}

TDIB::TImagePtr TDIB::MakeImage(int width, int height, const TPixelFormat& format) const {
    return std::make_shared<TDIBSharedImage>(width, height, format, MemoryOnly());
}

TImageView TDIB::View() const {
    FImage->Flush();
    return {FWidth, FHeight, Format(), Buffer(), FPitch};
}

void TDIB::SetImage(TImagePtr image) {
    // On a caller's buffer even the same image must go through, or Clear() would leave the bitmap
    // on that buffer.
    if (image == FImage && !FExternalBits) return;
    // The canvas moves to the new context while the old image is still held.
    if (FCanvas) FCanvas->SetHandle(image->DC());
    FImage = std::move(image);
    FExternalBits = nullptr;
    UpdateFields();
}

void TDIB::UpdateFields() {
    FWidth = FImage->Width();
    FHeight = FImage->Height();
    FPitch = FImage->Pitch();
    FBitCount = FImage->Format().BitCount;
    UpdateBits();
    AttachRendererBits();
    ResetClipRect();
}

// With 32 bits, a pitch of 400 and the origin at (2, 3), this is 3 × 400 + 2 × 4 = 1208 bytes past
// the top-left pixel. It must be run again whenever the buffer, pitch, depth or origin changes.
void TDIB::UpdateBits() { FBits = Buffer() + FOrigin.Y * FPitch + ptrdiff_t{FOrigin.X} * BytesPerPixel(); }

uint8_t* TDIB::GetBits() const {
    FImage->Flush();
    return FBits;
}

void TDIB::Allocate(int width, int height, int bitCount) {
    if (width == FWidth && height == FHeight && bitCount == FBitCount) return;
    if (width < 1 || height < 1 || bitCount < 1) return Clear();
    SetImage(MakeImage(width, height, FormatAt(bitCount)));
}

void TDIB::Clear() {
    SetImage(TDIBSharedImage::SharedEmpty());
    Changed();
}

// Raising the other side to 1 lets an empty bitmap be sized one side at a time: width 100 gives
// 100 × 1 at 8 bits, and height 50 then gives 100 × 50. The old pixels are not carried over.
void TDIB::SetWidth(int width) { Allocate(width, std::max(FHeight, 1), Empty() ? kDepthWhenUnsaid : FBitCount); }

void TDIB::SetHeight(int height) { Allocate(std::max(FWidth, 1), height, Empty() ? kDepthWhenUnsaid : FBitCount); }

void TDIB::SetBitCount(int bitCount) {
    if (bitCount < 1 || Empty()) return Allocate(std::max(FWidth, 1), std::max(FHeight, 1), bitCount);
    if (bitCount != FBitCount) ConvertBitCount(bitCount);
}

void TDIB::ConvertBitCount(int bitCount) {
    TDIB converted(MakeImage(FWidth, FHeight, FormatAt(bitCount)));
    // Narrowing to a colour table starts from the default one, set before the pixels are copied.
    // Going from 4 to 8 bits keeps the table that FormatAt passed on.
    if (bitCount <= 8 && bitCount < FBitCount) converted.SetColorTable(DefaultColorTable(bitCount));
    CopyTo(converted, 0, 0, PixelBounds());
    SetImage(converted.FImage);
}

void TDIB::MakeUnique(bool memoryOnly) {
    // Passing true never turns a DIB section into plain memory; it only avoids the opposite
    // change.
    const bool staysInMemory = MemoryOnly() && memoryOnly;
    if (FImage.use_count() > 1 || staysInMemory != MemoryOnly()) TakePrivateCopy(staysInMemory);
}

void TDIB::MakeDIBSection() {
    if (MemoryOnly()) TakePrivateCopy(false);
}

void TDIB::MakeMemoryOnly() {
    if (!MemoryOnly()) TakePrivateCopy(true);
}

// This may happen in the middle of painting, so the clip rectangle is kept.
void TDIB::TakePrivateCopy(bool memoryOnly) {
    if (FExternalBits) return;
    // SetImage resets the clip rectangle through UpdateFields, so it is saved first and put back
    // afterwards.
    const TRect clip = FClipRect;
    SetImage(FImage->Copy(memoryOnly));
    SetClipRect(clip);
}

void TDIB::SetColorTable(const TColorTable& entries) {
    if (FExternalBits) return;
    // Other bitmaps that share the image keep their colours, and the kind of storage stays as it
    // is.
    MakeUnique(true);
    FImage->SetColorTable(entries);
}

HPALETTE TDIB::Palette() const { return FImage->Palette(); }

void TDIB::SetPalette(HPALETTE palette) {
    // The entries must be read before the handle is deleted, and it is deleted even where
    // SetColorTable then does nothing.
    const TColorTable entries = ReadPalette(palette);
    DeleteObject(palette);
    SetColorTable(entries);
}
