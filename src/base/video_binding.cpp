#include "base/video_binding.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "base/shared_folder.h"

namespace {

constexpr const char* kEntryNames[] = {
    "QNVideo_createDecoder",
    "QNVideo_destroyDecoder",
    "QNVideo_openFile",
    "QNVideo_closeFile",
    "QNVideo_startDecoder",
    "QNVideo_stopDecoder",
    "QNVideo_setPlaybackPosition",
    "QNVideo_getPlaybackPosition",
    "QNVideo_isDecoderRunning",
    "QNVideo_getDLLVersion",
    "QNVideo_getSMPTETimecode",
    "QNVideo_isSeeking",
    "QNVideo_SetOptimalResolution",
    "QNVideo_hasReachedEnd",
    "QNVideo_createEncoder",
    "QNVideo_destroyEncoder",
    "QNVideo_encoderOpenFile",
    "QNVideo_encoderCloseFile",
    "QNVideo_SaveBitmap",
    "QNVideo_LoadBitmap",
};
constexpr size_t kLoadBitmapEntry = std::size(kEntryNames) - 1;

HMODULE library = nullptr;
/// One for each name, null where the library lacks it. Only the picture loader is called.
std::array<void*, std::size(kEntryNames)> entries{};

}  // namespace

int BindVideoLibrary() {
    if (library) return 1;
    library = LoadSharedDll(L"ffmpeg\\x64\\qnvideo_x64.dll", false);
    if (!library) return 0;
    // Every name is looked up, whatever is missing before it.
    std::ranges::transform(kEntryNames, entries.begin(),
                           [](const char* name) { return FindExport<void*>(library, name); });
    return std::ranges::none_of(entries, [](void* entry) { return entry == nullptr; });
}

decltype(&QNVideo_LoadBitmap) VideoBitmapLoader() {
    return reinterpret_cast<decltype(&QNVideo_LoadBitmap)>(entries[kLoadBitmapEntry]);
}
