#include "engines/pitch/delay_section.h"

namespace {

constexpr double kRingSeconds = 4.01;
constexpr float kInitialMilliseconds = 100;
/// The share of the way to its target that the delay covers, per second.
constexpr float kGlideSpeed = 4.41f;
/// The length of a sixteenth note at one beat per minute.
constexpr float kSixteenthSeconds = 15;

}  // namespace

TDelaySection::TDelaySection(float rate, float shortestSynced)
    : FRate(rate),
      FShortestSynced(shortestSynced),
      FGlide(kGlideSpeed / rate),
      FSetDelay(rate * kInitialMilliseconds / 1000),
      FTarget(FSetDelay),
      FDelay(FSetDelay),
      FRing(size_t(rate * kRingSeconds)),
      FHighPass(rate) {}

void TDelaySection::SetTime(float milliseconds) {
    FSetDelay = std::clamp(milliseconds * FRate / 1000, FRate * 0.001f, Longest());
}

void TDelaySection::SetTempo(float beatsPerMinute) {
    if (beatsPerMinute > 0) FTempo = beatsPerMinute;
}

void TDelaySection::SetSteps(float sixteenths) {
    const float samples = sixteenths * FRate * kSixteenthSeconds / FTempo;
    FSetDelay = samples > FShortestSynced ? std::min(samples, Longest()) : FShortestSynced;
}

void TDelaySection::BeginRun(int shifterLatency) {
    FMode = FNextMode;
    FTarget = FSetDelay;
    if (shifterLatency > 0 && FMode != DelayNoShift) FTarget = std::max(FTarget - float(shifterLatency), 1.0f);
}

size_t TDelaySection::LimitToLoop(size_t frames) const {
    if (!LoopsThroughShifter()) return frames;

    // The glide is too slow to halve the delay within one run.
    const float shortest = std::clamp(FTarget, FDelay / 2, FDelay);
    return std::clamp<size_t>(size_t(shortest), 1, frames);
}

inline TStereo TDelaySection::Read(size_t ahead) {
    FDelay += (FTarget - FDelay) * FGlide;
    // A delay of 0 would find the slot about to be written, which holds the oldest frame.
    const float delay = std::max(FDelay, 1.0f);
    const ptrdiff_t whole = ptrdiff_t(delay), size = std::ssize(FRing);
    ptrdiff_t newer = ptrdiff_t(FWriteIndex + ahead) - whole;
    if (newer < 0) newer += size;
    const ptrdiff_t older = (newer > 0 ? newer : size) - 1;
    const float fraction = delay - float(whole);
    return fraction * FRing[older] + (1 - fraction) * FRing[newer];
}

inline void TDelaySection::Write(TStereo frame) {
    FRing[FWriteIndex] = frame;
    if (++FWriteIndex == FRing.size()) FWriteIndex = 0;
}

inline TStereo TDelaySection::FeedBack(TStereo frame) {
    return FRepeat = Tamed(FFeedback.load(std::memory_order_relaxed) * FHighPass.Process(frame));
}

void TDelaySection::FeedShifter(TConstRun input, TRun shifterInput) {
    switch (FMode) {
        case DelayPostShift:
            for (size_t i = 0; i < input.size(); ++i) {
                shifterInput[i] = input[i] + FRepeat;
                FeedBack(Read(i));
            }
            break;
        case DelayPreShift:
            for (size_t i = 0; i < input.size(); ++i) shifterInput[i] = Read(i);
            break;
        default: std::ranges::copy(input, shifterInput.begin());
    }
}

void TDelaySection::FinishRun(TConstRun input, TRun shifted) {
    switch (FMode) {
        case DelayOff: break;
        case DelayPostShift:
            for (const TStereo frame : shifted) Write(frame);
            break;
        case DelayPreShift:
            for (size_t i = 0; i < input.size(); ++i) Write(FeedBack(shifted[i]) + input[i]);
            break;
        case DelayNoShift:
            for (TStereo& frame : shifted) Write(frame += FeedBack(Read(0)));
            break;
        default:
            // An unknown routing keeps the delay running, unheard and on silence.
            for (size_t i = 0; i < input.size(); ++i) {
                Read(0);
                FeedBack(TStereo{});
                Write(TStereo{});
            }
    }
}

[[gnu::flatten]] void TDelaySection::FeedAndFinish(TConstRun input, TRun shifterInput, TRun shifted) {
    for (size_t done = 0, count; done < input.size(); done += count) {
        count = LimitToLoop(input.size() - done);
        FeedShifter(input.subspan(done, count), shifterInput.subspan(done, count));
        FinishRun(input.subspan(done, count), shifted.subspan(done, count));
    }
}

void TDelaySection::Reset() {
    std::ranges::fill(FRing, TStereo{});
    FHighPass.Reset();
    FRepeat = TStereo{};
}
