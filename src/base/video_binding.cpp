#include "base/video_binding.h"

#include <algorithm>

#include "base/shared_folder.h"

namespace {

constexpr const char* kLoadBitmapName = "QNVideo_LoadBitmap";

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
    kLoadBitmapName,
};

HMODULE library = nullptr;

}  // namespace

int BindVideoLibrary() {
    if (library) return 1;
    library = LoadSharedDll(L"ffmpeg\\x64\\qnvideo_x64.dll", false);
    return std::ranges::all_of(kEntryNames, [](const char* name) { return FindExport<void*>(library, name); });
}

decltype(&QNVideo_LoadBitmap) VideoBitmapLoader() {
    return FindExport<decltype(&QNVideo_LoadBitmap)>(library, kLoadBitmapName);
}
