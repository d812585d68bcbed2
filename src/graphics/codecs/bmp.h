// The DIB stream (header, masks, colour table, pixels) and the BMP file, which puts 14 bytes in front of it.
#pragma once

#include "graphics/codecs/image_data.h"
#include "platform/core/byte_reader.h"

/// Both take any version of the header, and leave the reader behind the pixels. Run-length data comes out decoded;
/// the alpha of 32-bit pixels stays as stored.
TImageData ReadDIB(TByteReader& reader);
TImageData ReadBMP(TByteReader& reader);

/// The part of a DIB stream in front of the pixels, which is also a BITMAPINFO.
TBytes MakeBitmapInfo(int width, int height, const TPixelFormat& format);

/// The image's rows must be padded to four bytes.
void WriteDIB(TStream& stream, const TImageView& image);
void WriteBMP(TStream& stream, const TImageView& image);
