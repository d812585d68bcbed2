#pragma once

#include "vsthost/formats/vst3_interfaces.h"
#include "vsthost/vst2/effect.h"

/// Passes for the VST 3 component of a VST 2 plug-in, whose state is its bank chunk. It counts no references: it lives
/// as long as its maker lets it.
class TVSTPresetFakeComponent final : public IComponent {
public:
    TVSTPresetFakeComponent(const TVstEffect& effect, const TUID& classId) : FEffect(effect), FClassId(classId) {}

    TVst3Result SetState(IBStream* stream) override;
    TVst3Result GetState(IBStream* stream) override;
    TVst3Result GetControllerClassId(TUID& classId) override;
    TVst3Result queryInterface(const TUID& id, void** object) override;

    std::uint32_t addRef() override { return 1; }
    std::uint32_t release() override { return 1; }
    TVst3Result Initialize(FUnknown*) override { return kResultOk; }
    TVst3Result Terminate() override { return kResultOk; }
    TVst3Result SetIoMode(std::int32_t) override { return kResultOk; }
    std::int32_t GetBusCount(std::int32_t, std::int32_t) override { return 0; }
    TVst3Result GetBusInfo(std::int32_t, std::int32_t, std::int32_t, TBusInfo*) override { return kNotImplemented; }
    TVst3Result GetRoutingInfo(TRoutingInfo*, TRoutingInfo*) override { return kNotImplemented; }
    TVst3Result ActivateBus(std::int32_t, std::int32_t, std::int32_t, bool) override { return kResultOk; }
    TVst3Result SetActive(bool) override { return kResultOk; }

private:
    const TVstEffect& FEffect;
    TUID FClassId;
};
