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

/// A run's hold on the section: what every frame reads or changes, kept in locals so that it can stay in registers
/// while frames are written to the ring, and handed back when the run ends. The feedback factor holds for the run.
class TDelaySection::TRunner {
public:
    explicit TRunner(TDelaySection& section)
        : FSection(section),
          FRing(section.FRing.data()),
          FSize(std::ssize(section.FRing)),
          FTarget(section.FTarget),
          FGlide(section.FGlide),
          FFeedback(section.FFeedback.load(std::memory_order_relaxed)),
          FDelay(section.FDelay),
          FWriteIndex(ptrdiff_t(section.FWriteIndex)),
          FRepeat(section.FRepeat),
          FHighPass(section.FHighPass) {}

    ~TRunner() {
        FSection.FDelay = FDelay;
        FSection.FWriteIndex = size_t(FWriteIndex);
        FSection.FRepeat = FRepeat;
        FSection.FHighPass = FHighPass;
    }

    TRunner(const TRunner&) = delete;
    TRunner& operator=(const TRunner&) = delete;

    /// Glides one frame towards the target, and reads for the frame `ahead` frames after the next to be written.
    TStereo Read(size_t ahead) {
        FDelay += (FTarget - FDelay) * FGlide;
        // A delay of 0 would find the slot about to be written, which holds the oldest frame.
        const float delay = std::max(FDelay, 1.0f);
        const ptrdiff_t whole = ptrdiff_t(delay);
        ptrdiff_t newer = FWriteIndex + ptrdiff_t(ahead) - whole;
        if (newer < 0) newer += FSize;
        const ptrdiff_t older = (newer > 0 ? newer : FSize) - 1;
        const float fraction = delay - float(whole);
        return fraction * FRing[older] + (1 - fraction) * FRing[newer];
    }

    void Write(TStereo frame) {
        FRing[FWriteIndex] = frame;
        if (++FWriteIndex == FSize) FWriteIndex = 0;
    }

    TStereo FeedBack(TStereo frame) { return FRepeat = Tamed(FFeedback * FHighPass.Process(frame)); }

    /// The feedback signal of the latest frame.
    TStereo Repeat() const { return FRepeat; }

private:
    TDelaySection& FSection;
    TStereo* const FRing;
    const ptrdiff_t FSize;
    const float FTarget, FGlide, FFeedback;
    float FDelay;
    ptrdiff_t FWriteIndex;
    TStereo FRepeat;
    TFeedbackHighPass FHighPass;
};

void TDelaySection::FeedShifter(TConstRun input, TRun shifterInput) {
    if (!LoopsThroughShifter()) {
        std::ranges::copy(input, shifterInput.begin());
        return;
    }
    TRunner run(*this);
    for (size_t i = 0; i < input.size(); ++i)
        if (FMode == DelayPostShift) {
            shifterInput[i] = input[i] + run.Repeat();
            run.FeedBack(run.Read(i));
        } else {
            shifterInput[i] = run.Read(i);
        }
}

void TDelaySection::FinishRun(TConstRun input, TRun shifted) {
    if (FMode == DelayOff) return;
    TRunner run(*this);
    switch (FMode) {
        case DelayPostShift:
            for (const TStereo frame : shifted) run.Write(frame);
            break;
        case DelayPreShift:
            for (size_t i = 0; i < input.size(); ++i) run.Write(run.FeedBack(shifted[i]) + input[i]);
            break;
        case DelayNoShift:
            for (TStereo& frame : shifted) run.Write(frame += run.FeedBack(run.Read(0)));
            break;
        default:
            // An unknown routing keeps the delay running, unheard and on silence.
            for (size_t i = 0; i < input.size(); ++i) {
                run.Read(0);
                run.FeedBack(TStereo{});
                run.Write(TStereo{});
            }
    }
}

[[gnu::flatten]] void TDelaySection::FeedAndFinish(TConstRun input, TRun shifterInput, TRun shifted) {
    // Frame by frame, a loop through the shifter reads only what the frames before wrote, so the run need not be cut
    // where LimitToLoop would cut it.
    if (!LoopsThroughShifter()) {
        FeedShifter(input, shifterInput);
        return FinishRun(input, shifted);
    }
    TRunner run(*this);
    for (size_t i = 0; i < input.size(); ++i)
        if (FMode == DelayPostShift) {
            shifterInput[i] = input[i] + run.Repeat();
            run.FeedBack(run.Read(0));
            run.Write(shifted[i]);
        } else {
            shifterInput[i] = run.Read(0);
            run.Write(run.FeedBack(shifted[i]) + input[i]);
        }
}

void TDelaySection::Reset() {
    std::ranges::fill(FRing, TStereo{});
    FHighPass.Reset();
    FRepeat = TStereo{};
}
