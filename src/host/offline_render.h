#pragma once

#include <functional>

#include "host/plug_instance.h"
#include "host/sound.h"

/// Sends a sound through a prepared plug-in from the start of the song. The result is as long as the sound, and in time
/// with it whatever the latency. `onProgress` hears the share that is done, after each second of sound.
TSound RenderOffline(TPlugInstance& plug, TSound sound, const std::function<void(double share)>& onProgress = {});
