#include "engines/pitch/latency_line.h"

void TLatencyLine::SetLength(int frames) {
    for (auto* ring : {&FDry, &FLooped}) ring->SetLength(frames);
    FShares.SetLength(frames);
    Restart(frames);
}

void TLatencyLine::Reset() {
    for (auto* ring : {&FDry, &FLooped}) ring->Reset();
    FShares.Reset();
    Restart(int(FLength));
}

void TLatencyLine::Restart(int frames) {
    // Silence everywhere: what the shifter heard is the dry signal.
    FLength = size_t(frames);
    FCovered = 0;
    FSinceLoop = FLength;
}

// A frame that is due came in a whole length ago; FLooped holds it when it is among the latest FCovered. One that it
// does not hold came while the shifter heard the dry signal.
TConstRun TLatencyLine::Input(TRun room) {
    const size_t frames = room.size(), fromDry = std::min(FLength - FCovered, frames);
    if (fromDry == frames) return FDry.Due(frames);
    if (fromDry == 0) return FLooped.Due(frames);
    std::ranges::copy(FDry.Due(fromDry), room.begin());
    std::ranges::copy(FLooped.Due(frames).subspan(fromDry), room.begin() + ptrdiff_t(fromDry));
    return room;
}

void TLatencyLine::Record(TConstRun input, bool isDry) {
    // While a looped frame is on its way, each frame is kept, so that the ones that follow it are found.
    if (!isDry || FSinceLoop < FLength) {
        std::ranges::copy(input, FLooped.Due(input.size()).begin());
        FCovered = std::min(FCovered + input.size(), FLength);
    } else {
        FCovered = 0;
    }
    FSinceLoop = isDry ? std::min(FSinceLoop + input.size(), FLength) : 0;
}

void TLatencyLine::AlignDry(TRun frames) {
    std::ranges::swap_ranges(frames, FDry.Due(frames.size()));
    for (auto* ring : {&FDry, &FLooped}) ring->Pass(frames.size());
    FShares.Pass(frames.size());
}
