/// The video library, of which only the picture loader is used. UI thread only.
#pragma once

#include "abi/video.h"

/// Loads the library for the rest of the process. 1 when it has all its entry points or was loaded before, else 0;
/// the picture loader may be bound either way.
int BindVideoLibrary();

/// QNVideo_LoadBitmap; null until BindVideoLibrary has found it.
decltype(&QNVideo_LoadBitmap) VideoBitmapLoader();
