// The audio thread's cost: a plug-in against its bare engine, and many instances against one.
#include <deque>
#include <numeric>

#include "plugins/subjects.h"
#include "support/timing.h"
#include "support/voice.h"

namespace {

constexpr int kManyInstances = 64;
constexpr int kPasses = 8, kTimedBlocks = 200;
/// A single effect is through in a millisecond, which one busy moment can cover, so it gets more turns.
constexpr int kShortPasses = 16;
constexpr double kMostOverhead = 1.25;

/// Effects that take turns at each block, as in a host's mixer. A block is the same work for one of them in every
/// pass, so its best time counts.
class TMixerTiming {
public:
    void RunPass(std::span<const TEffect> effects, const std::vector<float>& voice) {
        FBest.resize(kTimedBlocks * effects.size());
        auto best = FBest.begin();
        for (int block = 0; block < kTimedBlocks; ++block) {
            for (const TEffect& effect : effects) {
                float in[kBlockSamples], out[kBlockSamples];
                std::copy_n(&voice[block * kBlockSamples], kBlockSamples, in);
                best++->Add(SecondsFor([&] { effect(in, out); }));
            }
        }
    }

    double Seconds() const {
        return std::transform_reduce(FBest.begin(), FBest.end(), 0.0, std::plus(), std::mem_fn(&TBestTime::Seconds));
    }

private:
    std::vector<TBestTime> FBest;
};

void RunPlugs(TMixerTiming& timing, const std::deque<TRunningPlug>& plugs, int count, const std::vector<float>& voice) {
    std::vector<TEffect> effects;
    for (int index = 0; index < count; ++index) {
        plugs[index].Plug.Command(TPlugCommand::Reset);
        effects.push_back([&plug = plugs[index]](float* in, float* out) { plug.Render(in, out); });
    }
    timing.RunPass(effects, voice);
}

void Measure(const TSubject& subject, const std::vector<float>& voice) {
    const TPlugLibrary library(InstalledPlugPath(subject.Product));
    std::deque<TRunningPlug> plugs;
    while (plugs.size() < kManyInstances) plugs.emplace_back(library, subject);

    // Made once, like the plug-ins, so that neither pays for touching fresh memory in every pass.
    const std::array bareEngine{subject.MakeBareEngine()};
    TMixerTiming bare, one, many;
    for (int pass = 0; pass < kPasses; ++pass) {
        for (int shortPass = 0; shortPass < kShortPasses; ++shortPass) {
            bare.RunPass(bareEngine, voice);
            RunPlugs(one, plugs, 1, voice);
        }
        RunPlugs(many, plugs, kManyInstances, voice);
    }
    const double playingSeconds = double(kTimedBlocks) * kBlockFrames / kRate;
    ReportFigure(subject.Name, 100 * one.Seconds() / playingSeconds, "% of one core");
    ReportRatio("  through the host interface", one.Seconds() / bare.Seconds(), "its bare engine", kMostOverhead);
    ReportRatio(fmt::format("  each of {} instances", kManyInstances), many.Seconds() / kManyInstances / one.Seconds(),
                "a single one", kMostOverhead);
}

}  // namespace

void MeasureRendering(const std::vector<float>& voice) {
    ReportHeading("Plug-ins rendering, with no editor to take their display data");
    for (const TSubject& subject : Subjects()) Measure(subject, voice);
}
