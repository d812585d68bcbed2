#pragma once

#include <thread>

#include "host/audio_output.h"
#include "host/plug_instance.h"
#include "host/sound.h"

/// While it lives, an audio thread sends a sound through a prepared plug-in, over and over. It borrows both.
class TLoopPlayer {
public:
    TLoopPlayer(TPlugInstance& plug, const TSound& sound, std::unique_ptr<TAudioOutput> output);
    ~TLoopPlayer();

private:
    void Run(const std::stop_token& stop);
    void Fill(std::span<float> block);

    TPlugInstance& FPlug;
    std::span<const float> FSamples;
    std::size_t FPosition = 0;
    std::unique_ptr<TAudioOutput> FOutput;
    std::jthread FThread;
};
