/*
 * Feeds arbitrary bytes to the picture and sound readers, and checks that what they accept can be
 * converted and survives a save. Only the reading itself may fail with a reader's error; whatever
 * is thrown by later steps escapes to the caller.
 */
#include <algorithm>
#include <optional>

#include "fuzz/readers/readers.h"
#include "fuzz/readers/sealed_png.h"
#include "graphics/codecs/bmp.h"
#include "graphics/codecs/png.h"
#include "graphics/codecs/tga.h"
#include "host/wave_file.h"

namespace {

/// Larger pictures teach nothing new, and slow the search down.
constexpr std::size_t kMostBytesToUse = 4096;

void ConvertEveryRow(const TImageView& image) {
    const TPixelFormat trueColor{32};
    TBytes row(RowPitch(image.Width, trueColor.BitCount));
    for (int y = 0; y < image.Height; ++y) {
        ConvertRow(image.Format, image.Row(y), 0, trueColor, row.data(), 0, image.Width);
    }
}

void SaveAndReadBack(const TImageData& image) {
    TMemoryStream saved;
    WriteBMP(saved, image.View());
    TByteReader reader(saved.Bytes());
    Promise(ReadBMP(reader).Pixels == image.Pixels, "a saved picture comes back as it was");
}

bool TryImage(auto&& read) {
    // Optional, so that the picture is made inside the try but used after it, where errors are no
    // longer caught.
    std::optional<TImageData> image;
    try {
        image = read();
    } catch (const EInvalidGraphic&) {
        return false;
    } catch (const EStreamError&) {
        return false;
    }
    Promise(IsPossibleImage(image->Width, image->Height, image->Format.BitCount), "a bitmap can hold the picture");
    // A 32 by 32 picture of 32 bits is just small enough.
    if (image->Pixels.size() <= kMostBytesToUse) {
        ConvertEveryRow(image->View());
        SaveAndReadBack(*image);
    }
    return true;
}

}  // namespace

bool TryBmp(TByteSpan bytes) {
    TByteReader reader(bytes);
    // The test for empty input must come before the look at the first byte.
    const bool isFile = !bytes.empty() && bytes[0] == 'B';
    return TryImage([&] { return isFile ? ReadBMP(reader) : ReadDIB(reader); });
}

bool TryPng(TByteSpan bytes) {
    // The second attempt runs only if the first fails.
    return TryImage([&] { return ReadPNG(bytes); }) || TryImage([&] { return ReadPNG(SealedPng(bytes)); });
}

bool TryTga(TByteSpan bytes) {
    return TryImage([&] { return ReadTGA(bytes); });
}

bool TryWave(TByteSpan bytes) {
    TSound sound;
    try {
        sound = DecodeWave(bytes);
    } catch (const std::runtime_error&) {
        return false;
    }
    Promise(sound.Samples.size() <= bytes.size() && sound.SampleRate > 0, "the sound is that of the file");
    const TBytes saved = EncodeWave(sound);
    // The input may be encoded differently, so the comparison starts from our own saved bytes.
    Promise(EncodeWave(DecodeWave(saved)) == saved, "a saved sound comes back as it was");
    return true;
}
