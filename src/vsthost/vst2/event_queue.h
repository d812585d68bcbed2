#pragma once

#include <vector>

#include "abi/vst2.h"
#include "platform/core/thread.h"
#include "vsthost/midi_note.h"

VstMidiEvent MakeMidiEvent(std::uint32_t message, int deltaFrames);
/// The fraction of the pitch becomes the event's detuning.
VstMidiEvent MakeNoteEvent(TNoteStatus status, float pitch, int velocity, int channel, bool realtime, int deltaFrames);

/// Carries MIDI events from any thread to the next block. Two batches take turns: one fills while the plug-in reads
/// the other, so the audio thread copies nothing and allocates nothing.
class TVstEventQueue {
public:
    /// Allocates only when a block has more events than room was made for.
    void Add(const VstMidiEvent& event);

    /// Audio thread. Takes all that waits, as a block that stands until `FreeEventBuffers`; without `deliver` it is
    /// thrown away and the answer is null.
    VstEvents* FlushEvents(bool deliver);
    void FreeEventBuffers();

private:
    struct TBatch {
        TBatch() { Reserve(kUsualCapacity); }
        void Reserve(std::size_t count);
        VstEvents* Head() { return reinterpret_cast<VstEvents*>(Block.data()); }

        static constexpr std::size_t kUsualCapacity = 512;
        std::vector<VstMidiEvent> EventBuffers;
        std::vector<std::byte> Block;
    };

    TCriticalSection FEventLock;
    TBatch FWaiting;
    TBatch FDelivered;
};
