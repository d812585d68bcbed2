/*
 * Wraps either pitch engine in one interface, so that a test can be written once for both. The
 * constructor makes the engine ready and applies settings in order; Run then cuts a signal into
 * blocks, processes it in place and returns it. State stays in the engine between runs, which lets
 * a test send silence first and a note afterwards.
 */
#pragma once

#include <initializer_list>
#include <utility>

#include "engines/pitch/granular_engine.h"
#include "engines/pitch/psola_engine.h"
#include "support/signals.h"

/// Block sizes that come round in turn.
using TBlockSizes = std::vector<int>;
// Includes an empty block, single frames and a very long block, to upset engines that depend on
// block borders.
inline const TBlockSizes kUnevenBlocks = {1, 0, 7, 256, 3, 16384, 129, 2, 1000};

/// An engine that is ready to run, fully wet.
template <class TImpl, class TParamId>
struct TEngineDriver {
    using TParam = TParamId;
    using TSettings = std::vector<std::pair<TParam, float>>;

    explicit TEngineDriver(float rate, const TSettings& settings = {}) {
        Engine.Init(rate);
        // The caller's settings follow these two and can override them, and a repeated parameter
        // ends with its last value.
        Engine.SetParameter(TParam::Mix, 1);
        if constexpr (requires { TParam::GrainLength; }) Engine.SetParameter(TParam::GrainLength, 45.5f);
        for (const auto& [id, value] : settings) Engine.SetParameter(id, value);
    }

    /// Processes in place.
    TSignal Run(TSignal signal, int channels = 1, const TBlockSizes& blocks = {256}) {
        const int frames = int(signal.size()) / channels;
        for (int done = 0, turn = 0; done < frames; ++turn) {
            // The last block takes what is left: 1000 frames in blocks of 256 end with 232. A size
            // of 0 just moves on to the next, so the list needs at least one positive size.
            const int count = std::min(blocks[turn % blocks.size()], frames - done);
            // Frames are interleaved, so the offset counts samples: frame 256 of a stereo signal
            // starts at sample 512.
            float* block = signal.data() + done * channels;
            Engine.Process(count, channels, block, block);
            done += count;
        }
        return signal;
    }

    TImpl Engine;
};

using TGranular = TEngineDriver<GeneralTonewarpImpl, GeneralTonewarpParam>;
using TPSOLA = TEngineDriver<PSOLAImpl, PSOLAParam>;
