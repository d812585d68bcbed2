/*
 * Loops a sound through the plug-in on a thread of its own, which fills a block, processes it in
 * place and hands it to the output until the destructor asks it to stop.
 */
#include "host/loop_player.h"

#include <array>

TLoopPlayer::TLoopPlayer(TPlugInstance& plug, const TSound& sound, std::unique_ptr<TAudioOutput> output)
    : FPlug(plug), FSamples(sound.Samples), FOutput(std::move(output)) {
    FPlug.Locate(0);
    FPlug.SetPlaying(true);
    FThread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

TLoopPlayer::~TLoopPlayer() {
    FThread.request_stop();
    // Joining first lets the current block finish, so the plug-in is not told to stop while the
    // loop still renders.
    FThread.join();
    FPlug.SetPlaying(false);
}

void TLoopPlayer::Run(const std::stop_token& stop) {
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    std::array<float, TPlugInstance::kDefaultBlockSize * TSound::kChannels> block;
    while (!stop.stop_requested()) {
        Fill(block);
        FPlug.Process(block);
        FOutput->Play(block);
    }
}

void TLoopPlayer::Fill(std::span<float> block) {
    // The position wraps at each sample, so the loop's seam may fall inside a block. The test for
    // an empty sound also avoids a modulo by zero.
    for (float& sample : block) sample = FSamples.empty() ? 0 : FSamples[FPosition++ % FSamples.size()];
}
