// Pictures are decoded by the Windows Imaging Component, so the formats are those that the system has a codec for.
#include "abi/com.h"

#include <wincodec.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "abi/export.h"
#include "abi/video.h"

namespace {

// The caller learns no more than whether it worked; all causes of failure share one code.
constexpr int32_t kLoaded = 0;
constexpr int32_t kFailed = 1;
constexpr int kBytesPerPixel = 4;
// That is 2^28 pixels, or 2^30 bytes at four each, which still fits the 32-bit sizes that
// CopyPixels takes.
constexpr uint64_t kMaxPixels = 1 << 28;

struct TPicture {
    UINT Width = 0;
    UINT Height = 0;
    std::vector<BYTE> Pixels;

    // Rows follow each other without padding, so a width of 100 gives 400.
    UINT Pitch() const { return Width * kBytesPerPixel; }
};

// UTF-8 needs at least one byte for each UTF-16 unit, so the byte count is room enough; the string
// is then cut to what was written. An "é" takes two bytes and leaves one unit.
std::wstring FromUtf8(const char* text) {
    const int bytes = static_cast<int>(std::strlen(text));
    std::wstring wide(bytes, L'\0');
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, text, bytes, wide.data(), bytes));
    return wide;
}

ComPtr<IWICBitmapSource> OpenFirstFrame(const std::wstring& path) {
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICBitmapSource> converted;
    // The chain stops at the first step that fails, and the smart pointers release what was made
    // until then.
    const bool opened =
        SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))) &&
        SUCCEEDED(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                     WICDecodeMetadataCacheOnDemand, &decoder)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) &&
        SUCCEEDED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame.Get(), &converted));
    return opened ? converted : nullptr;
}

std::optional<TPicture> Decode(const std::wstring& path) {
    // Declared first and so destroyed last, after the source has been released.
    const TComScope com;
    const ComPtr<IWICBitmapSource> source = OpenFirstFrame(path);
    TPicture picture;
    if (!source || FAILED(source->GetSize(&picture.Width, &picture.Height))) return std::nullopt;

    // Widened before multiplying: in 32 bits, 65536 by 65536 would wrap to 0.
    const uint64_t pixels = uint64_t{picture.Width} * picture.Height;
    if (pixels == 0 || pixels > kMaxPixels) return std::nullopt;
    picture.Pixels.resize(pixels * kBytesPerPixel);
    const UINT bytes = static_cast<UINT>(picture.Pixels.size());
    if (FAILED(source->CopyPixels(nullptr, picture.Pitch(), bytes, picture.Pixels.data()))) return std::nullopt;
    return picture;
}

}  // namespace

// The callback runs before this returns, and only after a successful decode. The pixels belong to
// a local picture, so the callback must copy what it wants to keep.
ENTRY_POINT int32_t QNVideo_LoadBitmap(const char* fileName, void* userData, TVideoBitmapCallback callback) noexcept {
    if (!fileName || !callback) return kFailed;
    // An exception that left this noexcept function would end the process, so a failed allocation
    // becomes kFailed too.
    try {
        const std::optional<TPicture> picture = Decode(FromUtf8(fileName));
        if (!picture) return kFailed;
        callback(userData, picture->Width, picture->Height, picture->Pitch(), 8 * kBytesPerPixel,
                 picture->Pixels.data());
        return kLoaded;
    } catch (...) {
        return kFailed;
    }
}
