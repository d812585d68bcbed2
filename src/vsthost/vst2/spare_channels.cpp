#include "vsthost/vst2/spare_channels.h"

#include <algorithm>

namespace {

/// A longer block is rendered in slices.
constexpr int kLongestSlice = 1 << 16;

}  // namespace

void TSpareChannels::Prepare(int inputs, int outputs, int frames) {
    const auto grow = [](auto& items, int count) {
        if (count > std::ssize(items)) items.resize(count);
    };
    grow(FInputs, inputs);
    grow(FOutputs, outputs);
    const int length = std::clamp(frames, 1, kLongestSlice);
    grow(FSilence, length);
    grow(FDiscarded, length);
}

void TSpareChannels::Point(std::vector<float*>& channels, std::span<float*> caller, int done, float* spare) {
    for (std::size_t channel = 0; channel < channels.size(); ++channel) {
        channels[channel] = channel < caller.size() ? caller[channel] + done : spare;
    }
}
