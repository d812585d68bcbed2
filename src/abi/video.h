// The picture loader of qnvideo_x64.dll.
#pragma once

#include <cstdint>

/// Receives a decoded picture: rows from the top, 32 bits a pixel with blue low and straight alpha, no padding
/// (pitch is 4 x width). The pixels live until it returns.
using TVideoBitmapCallback = void (*)(void* userData, int32_t width, int32_t height, int32_t pitch, int32_t bitCount,
                                      const void* pixels);

/// Decodes the first frame of a picture file (the path is UTF-8) and hands it to the callback, once, before it
/// returns. Answers 0 on success; otherwise the file could not be decoded or the callback threw. Any thread.
extern "C" int32_t QNVideo_LoadBitmap(const char* fileName, void* userData, TVideoBitmapCallback callback) noexcept;
