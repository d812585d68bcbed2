#include "vsthost/vst2/event_queue.h"

#include <cmath>
#include <cstring>
#include <mutex>

VstMidiEvent MakeMidiEvent(std::uint32_t message, int deltaFrames) {
    // The size leaves out the type and itself, as it did before VST 2.4; old plug-ins look at it.
    constexpr std::int32_t kByteSize = sizeof(VstMidiEvent) - offsetof(VstMidiEvent, deltaFrames);
    VstMidiEvent event{.type = kVstMidiType, .byteSize = kByteSize, .deltaFrames = deltaFrames};
    std::memcpy(event.midiData, &message, sizeof event.midiData);
    return event;
}

VstMidiEvent MakeNoteEvent(TNoteStatus status, float pitch, int velocity, int channel, bool realtime, int deltaFrames) {
    constexpr float kCentsPerKey = 100;
    VstMidiEvent event = MakeMidiEvent(NoteMessage(status, pitch, velocity, channel), deltaFrames);
    event.detune = static_cast<std::int8_t>(Round((pitch - std::nearbyint(pitch)) * kCentsPerKey));
    if (status == kNoteOffStatus) event.noteOffVelocity = static_cast<std::uint8_t>(velocity);
    if (realtime) event.flags = kVstMidiEventIsRealtime;
    return event;
}

void TVstEventQueue::TBatch::Reserve(std::size_t count) {
    EventBuffers.reserve(count);
    Block.resize(sizeof(VstEvents) + EventBuffers.capacity() * sizeof(VstEvent*));
}

void TVstEventQueue::Add(const VstMidiEvent& event) {
    const std::scoped_lock lock(FEventLock);
    std::vector<VstMidiEvent>& events = FWaiting.EventBuffers;
    if (events.size() == events.capacity()) FWaiting.Reserve(2 * events.size());
    events.push_back(event);
}

VstEvents* TVstEventQueue::FlushEvents(bool deliver) {
    FreeEventBuffers();
    {
        const std::scoped_lock lock(FEventLock);
        std::swap(FWaiting, FDelivered);
    }
    if (!deliver) return nullptr;

    auto* pointers = reinterpret_cast<VstMidiEvent**>(FDelivered.Block.data() + offsetof(VstEvents, events));
    for (VstMidiEvent& event : FDelivered.EventBuffers) *pointers++ = &event;
    FDelivered.Head()->numEvents = static_cast<std::int32_t>(FDelivered.EventBuffers.size());
    return FDelivered.Head();
}

void TVstEventQueue::FreeEventBuffers() {
    FDelivered.EventBuffers.clear();
    FDelivered.Head()->numEvents = 0;
}
