// Loading and saving a bitmap. The formats themselves are in codecs/.
#include <algorithm>
#include <cstring>

#include "base/file_tools.h"
#include "base/video_binding.h"
#include "graphics/codecs/bmp.h"
#include "graphics/codecs/png.h"
#include "graphics/codecs/tga.h"
#include "graphics/dib.h"
#include "platform/core/text.h"
#include "platform/ui/picture.h"

namespace {

// Loads and saves bitmaps, choosing the codec by the file's extension. The readers produce an
// image that TakeLoaded copies into a new shared image, after which the loaders report the change;
// extensions without a codec here go through TPicture and Assign. LoadFromStream and SaveToStream
// handle BMP, while ReadData and WriteData handle the DIB form, which the clipboard methods use as
// well. An empty bitmap writes nothing in either form, but cannot be saved as PNG.
constexpr double kInchesPerMetre = 1 / 0.0254;

std::wstring ExtensionOf(const std::wstring& fileName) { return UpperCase(ExtractFileExt(fileName)); }

/// TGA files are read with the file routines, which report a file they cannot open as an input/output error.
TBytes ReadTGAFile(const std::wstring& fileName) {
    try {
        return ReadFileBytes(fileName);
    } catch (const EStreamError& error) {
        throw EInOutError(error.what());
    }
}

}  // namespace

// Always into a new image, since the old one may be shared.
void TDIB::TakeLoaded(const TImageView& image, bool memoryOnly) {
    auto loaded = std::make_shared<TDIBSharedImage>(image.Width, image.Height, image.Format, memoryOnly);
    // Copies whole rows, padding included, so the view must provide a full pitch of bytes for each
    // row, the last one too.
    for (int y = 0; y < image.Height; ++y)
        std::memcpy(loaded->Bits() + y * loaded->Pitch(), image.Row(y), loaded->Pitch());
    SetImage(std::move(loaded));
}

void TDIB::LoadFromFile(const std::wstring& fileName) {
    const std::wstring extension = ExtensionOf(fileName);
    if (extension == L".BMP" || extension == L".DIB") return TGraphic::LoadFromFile(fileName);
    if (extension == L".PNG") return LoadPNGFromFile(fileName);
    if (extension == L".TGA") return LoadTGAFromFile(fileName);
    if (extension == L".WEBP") return LoadWebPFromFile(fileName);
    // Reached for unknown extensions and for names without one.
    LoadPictureFromFile(fileName);
}

void TDIB::SaveToFile(const std::wstring& fileName) {
    if (ExtensionOf(fileName) == L".PNG") return SavePNGToFile(fileName);
    TGraphic::SaveToFile(fileName);
}

void TDIB::TakeFromStream(TStream& stream, TImageData (*read)(TByteReader&)) {
    const int64_t start = stream.Position();
    const TBytes bytes = stream.ReadToEnd();
    TByteReader reader(bytes);
    // Keeps the present kind of storage, memory only or section, unlike the PNG, TGA and WebP
    // loaders, which always choose memory.
    TakeLoaded(read(reader).View(), MemoryOnly());
    // Everything up to the end was read, so the stream is set back to just behind what the reader
    // used: starting at 100 and using 1254 bytes leaves it at 1354, ready for data stored after
    // the bitmap.
    stream.SetPosition(start + int64_t(reader.Position()));
    Changed();
}

void TDIB::LoadFromStream(TStream& stream) {
    // An exhausted stream leaves the bitmap as it is, whereas ReadData clears it.
    if (stream.Position() < stream.Size()) TakeFromStream(stream, ReadBMP);
}

void TDIB::ReadData(TStream& stream) {
    // The counterpart of WriteData, which writes no bytes for an empty bitmap.
    if (stream.Position() >= stream.Size()) return Clear();
    TakeFromStream(stream, ReadDIB);
}

void TDIB::SaveToStream(TStream& stream) {
    if (!Empty()) WriteBMP(stream, View());
}

void TDIB::WriteData(TStream& stream) {
    if (!Empty()) WriteDIB(stream, View());
}

void TDIB::LoadPNGFromFile(const std::wstring& fileName) {
    TFileStream file(fileName, fmOpenRead);
    LoadPNGFromStream(file);
}

void TDIB::LoadPNGFromStream(TStream& stream) {
    const TImageData image = ReadPNG(stream.ReadToEnd());
    TakeLoaded(image.View(), true);
    // Must follow TakeLoaded, since it works on the new pixels and depends on their depth.
    if (FAlphaFormat && FBitCount == 32) PremultiplyRect(PixelBounds());
    // 5669 pixels per metre give 144 per inch. Lower densities, including 0, are raised to
    // kDesignPPI.
    FPPI = std::max(kDesignPPI, Round(image.PixelsPerMetre / kInchesPerMetre));
    Changed();
}

void TDIB::SavePNGToFile(const std::wstring& fileName, TPNGFlags flags) const {
    // Encoding in memory first means that a failure there, as for an empty bitmap, happens before
    // the file is touched.
    TMemoryStream contents;
    SavePNGToStream(contents, flags);
    WriteFileBytes(fileName, contents.Bytes());
}

void TDIB::SavePNGToStream(TStream& stream, TPNGFlags flags) const {
    if (Empty()) throw EInvalidGraphic("An empty bitmap cannot be saved as PNG");
    WritePNG(stream, View(), Round(FPPI * kInchesPerMetre), !flags.Has(pngUncompressed));
}

void TDIB::LoadTGAFromFile(const std::wstring& fileName) {
    TakeLoaded(ReadTGA(ReadTGAFile(fileName)).View(), true);
    Changed();
}

void TDIB::LoadWebPFromFile(const std::wstring& fileName) {
    // The callback runs inside another library, which no exception of ours may cross.
    const auto take = [](void* dib, int32_t width, int32_t height, int32_t, int32_t bitCount,
                         const void* pixels) noexcept {
        if (bitCount != 32) return;
        try {
            static_cast<TDIB*>(dib)->TakeLoaded(
                {width, height, {32}, static_cast<const uint8_t*>(pixels), RowPitch(width, 32)}, true);
        } catch (const std::exception&) {  // the bitmap stays empty, which is reported below
        }
    };
    BindVideoLibrary();
    const auto load = VideoBitmapLoader();
    const std::string name = ToUtf8(fileName);
    // Loading into a separate bitmap keeps this one unchanged on failure. A missing loader, an
    // error code and a callback that took nothing all end in the same exception.
    TDIB loaded;
    if (!load || load(name.c_str(), &loaded, take) != 0 || loaded.Empty()) throw Exception("Could not open: " + name);
    SetImage(loaded.FImage);
    Changed();
}

void TDIB::LoadPictureFromFile(const std::wstring& fileName) {
    TPicture picture;
    picture.LoadFromFile(fileName);
    Assign(&picture);
    // Assign may have left a DIB section; this brings the result to the same storage as the other
    // file loaders.
    MakeMemoryOnly();
}
