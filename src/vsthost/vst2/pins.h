#pragma once

#include <vector>

#include "vsthost/audio_plugin_info.h"
#include "vsthost/vst2/effect.h"

/// The channels of one side of a loaded plug-in, stereo pairs joined. Those that it does not describe count as pairs.
std::vector<TPinInfo> ReadPinProperties(const TVstEffect& effect, TPinSide side);
