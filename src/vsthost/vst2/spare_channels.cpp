#include "vsthost/vst2/spare_channels.h"

#include <algorithm>

namespace {

/// A longer block is rendered in slices.
constexpr int kLongestSlice = 1 << 16;

}  // namespace

void TSpareChannels::Prepare(int inputs, int outputs, int frames) {
    FRoom = {.Inputs = std::max(FRoom.Inputs, inputs),
             .Outputs = std::max(FRoom.Outputs, outputs),
             .Frames = std::max(FRoom.Frames, std::clamp(frames, 1, kLongestSlice))};
    // A plug-in that tells of new counts while it renders still reads the arrays that it was handed.
    if (!FIsRendering) Grow();
}

void TSpareChannels::Grow() {
    const auto grow = [](auto& items, int count) {
        if (count > std::ssize(items)) items.resize(count);
    };
    grow(FInputs, FRoom.Inputs);
    grow(FOutputs, FRoom.Outputs);
    grow(FSilence, FRoom.Frames);
    grow(FDiscarded, FRoom.Frames);
}

void TSpareChannels::LetGo() {
    FIsRendering = false;
    Grow();
}

void TSpareChannels::Point(std::vector<float*>& channels, std::span<float*> caller, int done, float* spare) {
    for (std::size_t channel = 0; channel < channels.size(); ++channel) {
        channels[channel] = channel < caller.size() ? caller[channel] + done : spare;
    }
}
