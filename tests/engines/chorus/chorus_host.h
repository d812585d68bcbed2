/*
 * Opens a chorus with its own host callback and drives it through the effect's dispatcher,
 * parameter and processing calls. Run feeds it audio block by block, and the effect can call back
 * into Answer, which finds this object through the effect's user field. Both share Time: a test
 * fills it, Run moves it on, and Answer hands out its address, or 0 while it is empty.
 */
#pragma once

#include <optional>
#include <string>

#include "engines/chorus/chorus_plug.h"
#include "support/signals.h"

using TChorusSettings = std::vector<std::pair<int, float>>;

/// One chorus, driven as a host drives it.
class TChorusHost {
public:
    explicit TChorusHost(float rate = 44100, const TChorusSettings& settings = {})
        : Effect(ChorusEnginePlug::create(Answer)), FRate(rate) {
        Effect->user = this;
        for (const auto& [index, value] : settings) Set(index, value);
        Dispatch(effSetSampleRate, 0, nullptr, rate);
    }
    ~TChorusHost() { Dispatch(effClose); }
    // A copy would close the same Effect a second time, and the effect's user field would still
    // point at the first host.
    TChorusHost(const TChorusHost&) = delete;

    intptr_t Dispatch(int opcode, int index = 0, void* ptr = nullptr, float opt = 0) {
        return Effect->dispatcher(Effect, opcode, index, 0, ptr, opt);
    }

    void Set(int index, float value) { Effect->setParameter(Effect, index, value); }

    std::string Text(int opcode, int index) {
        // The buffer starts without a terminator, so the effect has to write one itself. Parameter
        // texts get 16 bytes, which is 15 characters and the terminator.
        std::vector<char> text(opcode == effGetProgramName ? 25 : 16, '?');
        Dispatch(opcode, index, text.data());
        return text.data();
    }

    /// Processes in place, in blocks of uneven size, while the song moves on. Answers interleaved frames.
    TSignal Run(TSignal left, TSignal right) {
        constexpr int kBlocks[] = {1, 0, 7, 256, 16384, 129, 1000};
        for (int done = 0, turn = 0; done < int(left.size()); ++turn) {
            const int count = std::min(kBlocks[turn % std::size(kBlocks)], int(left.size()) - done);
            float* channels[] = {left.data() + done, right.data() + done};
            Effect->processReplacing(Effect, channels, channels, count);
            // Moves on after the block, so the effect sees the position of the block's first
            // frame. At 120 beats a minute and 48000 Hz, 24000 frames add one beat.
            if (Time) Time->ppqPos += count * Time->tempo / 60 / FRate;
            done += count;
        }
        return Interleaved(left, right);
    }

    AEffect* const Effect;
    std::optional<VstTimeInfo> Time;

private:
    static intptr_t Answer(AEffect* effect, int32_t opcode, int32_t, intptr_t, void*, float) {
        // Answered before the user field is read, because the constructor sets that field only
        // once create has returned.
        if (opcode == audioMasterVersion) return kVstVersion;
        auto& time = static_cast<TChorusHost*>(effect->user)->Time;
        return opcode == audioMasterGetTime && time ? reinterpret_cast<intptr_t>(&*time) : 0;
    }

    const float FRate;
};
