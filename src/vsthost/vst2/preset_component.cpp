/*
 * Carries a VST 2 plug-in's bank chunk to and from a VST 3 stream. The state runs from the
 * stream's present position to its end, with no head of its own.
 */
#include "vsthost/vst2/preset_component.h"

#include <utility>

TVst3Result TVSTPresetFakeComponent::SetState(IBStream* stream) {
    std::int64_t start = 0;
    std::int64_t end = 0;
    stream->Tell(&start);
    stream->Seek(0, kIBSeekEnd, &end);
    stream->Seek(start, kIBSeekSet, nullptr);
    // Stream calls count in 32 bits, so longer states are refused.
    if (end < start || !std::in_range<std::int32_t>(end - start)) return kResultFalse;

    TBytes chunk(end - start);
    std::int32_t count = 0;
    stream->Read(chunk.data(), static_cast<std::int32_t>(chunk.size()), &count);
    // After a short read the plug-in keeps its present state.
    if (count != std::ssize(chunk)) return kResultFalse;
    FEffect.SetChunk(kBankChunk, std::move(chunk));
    return kResultOk;
}

TVst3Result TVSTPresetFakeComponent::GetState(IBStream* stream) {
    const TByteSpan chunk = FEffect.GetChunk(kBankChunk);
    if (chunk.empty() || !std::in_range<std::int32_t>(chunk.size())) return kResultFalse;
    return stream->Write(chunk.data(), static_cast<std::int32_t>(chunk.size()), nullptr);
}

TVst3Result TVSTPresetFakeComponent::GetControllerClassId(TUID& classId) {
    classId = FClassId;
    return kResultOk;
}

TVst3Result TVSTPresetFakeComponent::queryInterface(const TUID&, void** object) {
    *object = static_cast<IComponent*>(this);
    // Whatever interface is asked for, the answer is this object as a component.
    return kResultOk;
}
