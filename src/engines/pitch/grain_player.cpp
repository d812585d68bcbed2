/*
 * Writes incoming frames into a ring and replaces them with the sum of windowed grains that read
 * the same ring at their own speeds. Process cuts a run into stretches, and in each one Record
 * comes before Render, because a grain may read frames of that very stretch. Record also renews
 * the guard frames on which the unwrapped reads of AddGrain rely.
 */
#include "engines/pitch/grain_player.h"

#include "numeric/simd.h"
#include "numeric/squared_sine.h"

namespace {

constexpr int kLanes = TFloat4::size;
// Render rounds its count up to whole groups of lanes; this keeps the result within its buffer.
static_assert(kLongestRun % kLanes == 0);

/// Two stereo frames, each a fraction past the frame that its pointer names: four-point Lagrange interpolation.
inline TFloat4 Interpolate(const TStereo* first, const TStereo* second, TFloat4 fraction) {
    const auto tap = [=](int i) {
        return LoadPairs(reinterpret_cast<const float*>(first + i), reinterpret_cast<const float*>(second + i));
    };
    const TFloat4 y0 = tap(-1), y1 = tap(0), y2 = tap(1), y3 = tap(2);
    // Fraction 0 gives y1, and fraction 1 gives y1 + c1 + c2 + c3 = y2, so the curve meets the
    // recorded frames.
    const TFloat4 c2 = (y2 + y0) * 0.5f - y1;
    const TFloat4 c3 = (y1 - y2) * 0.5f + (y3 - y0) * (1 / 6.0f);
    const TFloat4 c1 = y2 - y1 - c2 - c3;
    return y1 + fraction * (c1 + fraction * (c2 + fraction * c3));
}

inline void AddTo(TStereo* twoFrames, TFloat4 value) {
    float* samples = reinterpret_cast<float*>(twoFrames);
    Store(samples, Load<TFloat4>(samples) + value);
}

}  // namespace

TGrainPlayer::TGrainPlayer(int ringLength) : FLength(ringLength), FRing(kGuardBefore + ringLength + kGuardAfter) {}

float TGrainPlayer::PlaceBehind(double lag) const {
    double place = FWriteIndex + 1 - lag;
    if (std::abs(place) >= FLength) place = std::fmod(place, FLength);
    if (place < 0) place += FLength;
    // A place past the last frame turns negative and is read from frame 0 with a negative
    // fraction. In a ring of 8820, 8819.5 becomes -0.5, whose taps are frames -1 to 2, while place
    // 8819 reaches up to 8821. The guards cover just these.
    return float(place > FLength - 1 ? place - FLength : place);
}

void TGrainPlayer::Start(float place, float step, int length) {
    if (length > 0 && FActiveCount < kSlots) FGrains[FActiveCount++] = {place, step, length, length};
}

// Recording many frames before playing them sounds the same as taking turns frame by frame, unless a grain reads
// where the recording is going on. Around such a meeting the stretches shrink, down to single frames.
void TGrainPlayer::Process(TRun frames) {
    while (!frames.empty()) {
        size_t count = frames.size();
        // A count that suits one grain still suits it after a later grain has halved it, so one
        // pass is enough.
        for (const TGrain& grain : Active())
            while (count > 1 && !StaysClearOfRecording(grain, count)) count /= 2;
        Record(frames.first(count));
        Render(frames.first(count));
        frames = frames.subspan(count);
    }
}

bool TGrainPlayer::StaysClearOfRecording(const TGrain& grain, size_t frames) const {
    constexpr float kTapReach = 3, kRoundingPerStep = 0x1p-24f;
    const float length = float(FLength), steps = float(std::min(int(frames), grain.Remaining) - 1);
    float lag = float(FWriteIndex + 1) - grain.Place;
    if (lag < 0) lag += length;
    // The lag changes evenly, so it is least at one end of the stretch. With step 2 and lag 100,
    // 128 frames would bring it to 100 - 127 = -27, but 64 frames only to 37.
    const float leastLag = std::min(lag, lag + steps * (1 - grain.Step));
    // First, the grain must not reach frames that are recorded after its turn; second, recording
    // the whole stretch must not overwrite what the grain has yet to read.
    return leastLag > kTapReach + steps * length * kRoundingPerStep && lag + float(frames) + kTapReach < length;
}

void TGrainPlayer::Record(TConstRun frames) {
    const auto ring = FRing.begin() + kGuardBefore;
    // In a ring of 8820 with the write index at 8800, 128 frames split into 20 and 108, and the
    // index ends at 108.
    const int count = int(frames.size()), beforeWrap = std::min(count, FLength - FWriteIndex);
    std::ranges::copy(frames.first(beforeWrap), ring + FWriteIndex);
    std::ranges::copy(frames.subspan(beforeWrap), ring);
    std::copy_n(ring + FLength - kGuardBefore, kGuardBefore, FRing.begin());
    std::copy_n(ring, kGuardAfter, ring + FLength);
    FWriteIndex += count;
    if (FWriteIndex >= FLength) FWriteIndex -= FLength;
}

void TGrainPlayer::Render(TRun frames) {
    const int count = int(frames.size());
    alignas(TFloat4) std::array<TStereo, kLongestRun> sum;
    std::fill_n(sum.begin(), (count + kLanes - 1) / kLanes * kLanes, TStereo{});

    size_t kept = 0;
    for (TGrain& grain : Active()) {
        AddGrain(grain, std::min(count, grain.Remaining), sum.data());
        // Closes the gaps that finished grains leave, without changing the order.
        if (grain.Remaining > 0) FGrains[kept++] = grain;
    }
    FActiveCount = kept;
    std::copy_n(sum.begin(), count, frames.begin());
}

/// Works on four frames at a time; those beyond `frames` get no weight.
void TGrainPlayer::AddGrain(TGrain& grain, int frames, TStereo* sum) const {
    const TStereo* ring = FRing.data() + kGuardBefore;
    const float length = float(FLength), last = length - 1, step = grain.Step, perFrame = 1 / float(grain.Length);
    // With 10 remaining and 6 frames to play, this is 4: the lanes count 10 down to 3, and those
    // at 4 and 3 get no weight.
    const TInt4 remainingAfter(grain.Remaining - frames);
    TInt4 remaining = grain.Remaining - TInt4{0, 1, 2, 3};
    float place = grain.Place;
    const auto take = [&](int frame) {
        const float taken = place;
        // Lanes beyond `frames` must not advance the place, or the next stretch would start too
        // far on.
        if (frame < frames) [[likely]] {
            place += step;
            if (place > last) [[unlikely]]
                place -= length;
        }
        return taken;
    };

    for (int i = 0; i < frames; i += kLanes, remaining -= kLanes) {
        const float a = take(i), b = take(i + 1), c = take(i + 2), d = take(i + 3);
        const TFloat4 places = _mm_setr_ps(a, b, c, d), fraction = places - xsimd::to_float(xsimd::to_int(places));
        const TFloat4 window = SquaredSine(xsimd::to_float(remaining) * perFrame);
        const TFloat4 weight = _mm_and_ps(window, _mm_castsi128_ps(remaining > remainingAfter));
        AddTo(sum + i, xsimd::zip_lo(weight, weight) *
                           Interpolate(ring + ptrdiff_t(a), ring + ptrdiff_t(b), xsimd::zip_lo(fraction, fraction)));
        AddTo(sum + i + 2, xsimd::zip_hi(weight, weight) * Interpolate(ring + ptrdiff_t(c), ring + ptrdiff_t(d),
                                                                       xsimd::zip_hi(fraction, fraction)));
    }
    grain.Place = place;
    grain.Remaining -= frames;
}

void TGrainPlayer::Reset() { std::ranges::fill(FRing, TStereo{}); }
