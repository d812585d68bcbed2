#include "vsthost/vst2/pins.h"

#include <utility>

#include "platform/core/text.h"
#include "vsthost/helpers/plugin_text.h"

std::vector<TPinInfo> ReadPinProperties(const TVstEffect& effect, TPinSide side) {
    constexpr std::size_t kMaxNameLength = 63;
    const TEffectOpcode opcode = side == psInput ? effGetInputProperties : effGetOutputProperties;
    const int channels = side == psInput ? effect->numInputs : effect->numOutputs;

    std::vector<TPinInfo> pins;
    bool awaitsPartner = false;
    for (int channel = 0; channel < channels; ++channel) {
        VstPinProperties properties{};
        const bool isDescribed = effect.Send(opcode, channel, 0, &properties) != 0;
        const std::string label = FieldText(properties.label);
        const bool isPartner = std::exchange(awaitsPartner, false);
        if (!isDescribed && channel % 2 == 0) {
            pins.emplace_back();
        } else if (!isDescribed) {
            pins.back().Kind = pkStereo;
        } else if (!isPartner) {
            awaitsPartner = properties.flags & kVstPinIsStereo;
            pins.push_back({label, awaitsPartner ? pkStereo : pkMono, (properties.flags & kVstPinIsActive) != 0});
        } else if (pins.back().Name != label) {
            pins.back().Name += " / " + label;
        }
    }
    for (TPinInfo& pin : pins) pin.Name.resize(CutUtf8(pin.Name, kMaxNameLength).size());
    return pins;
}
