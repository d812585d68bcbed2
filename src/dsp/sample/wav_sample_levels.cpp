// Measuring a sample: levels, peaks and their mip maps.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

#include "base/busy_cursor.h"
#include "dsp/sample/wav_sample.h"
#include "numeric/rounding.h"

namespace {

// Full scale comes to 16384 in both overloads, which leaves 16-bit peaks room for floats up to
// almost twice full scale. Here -32768 becomes -16384 and 32767 becomes 16383.
int16_t AtHalfScale(int16_t value) { return static_cast<int16_t>(value >> 1); }

// 1.0 becomes 16384, and 2.0 would be 32768, which the clamp takes to 32767 before the cast could
// wrap it round.
int16_t AtHalfScale(double value) {
    constexpr double kHalfScale = 16384;
    return static_cast<int16_t>(std::clamp(Round(value * kHalfScale), INT16_MIN, INT16_MAX));
}

// The peaks of the values at even places and of those at odd places. It goes a vector's worth of values at a time.
template <class T>
std::array<TMinMax, 2> AlternatingPeaks(const T* values, int64_t count) {
    // Eight lanes for 2-byte values and four for 4-byte ones. The number has to stay even, so that
    // the parity of a lane is the parity of the places it collects.
    constexpr int kLanes = 16 / sizeof(T);
    std::array<T, kLanes> lowest, highest;
    lowest.fill(std::numeric_limits<T>::max());
    highest.fill(std::numeric_limits<T>::lowest());
    const auto take = [&](int lanes) {
        for (int lane = 0; lane < lanes; ++lane) {
            lowest[lane] = std::min(lowest[lane], values[lane]);
            highest[lane] = std::max(highest[lane], values[lane]);
        }
    };
    for (; count >= kLanes; count -= kLanes, values += kLanes) take(kLanes);
    // The rest is shorter than a full round but starts at lane 0 again, because the loop went on
    // by whole rounds. Even places therefore still meet even lanes.
    take(static_cast<int>(count));

    std::array<TMinMax, 2> peaks;
    // Folds the lanes into two by parity. In interleaved stereo the first result is the left
    // channel and the second the right. In mono they are merely alternate frames, which
    // BlockMinMax merges.
    for (int lane = 0; lane < kLanes; ++lane)
        peaks[lane % 2].Merge({AtHalfScale(lowest[lane]), AtHalfScale(highest[lane])});
    return peaks;
}

// Rounds up, so that a short last block counts: 1001 frames in blocks of 500 make 3 blocks.
int64_t BlocksFor(int64_t frames, int blockSize) { return (frames + blockSize - 1) / blockSize; }

}  // namespace

// The range is clamped, so one that lies wholly outside is measured at the nearest frame. An empty
// sample visits no piece and gives 0.
float TWAVSample::PeakLevel(int64_t first, int64_t last) const {
    ClampRange(first, last);
    float peak = 0;
    ForEachPiece(first, last, [&](const std::byte* frames, int64_t, int count) {
        VisitSamples(Format(), frames, [&](const auto* values) {
            for (const auto value : std::span(values, count * Channels()))
                peak = std::max(peak, std::abs(SampleToFloat(value)));
        });
    });
    return peak;
}

// Takes the mean over the values of all channels together: a single stereo frame of 1 and 0 gives
// the root of 1/2, about 0.707.
double TWAVSample::RmsLevel(int64_t first, int64_t last) const {
    // Without this the division below would be 0 by 0, as ClampRange leaves an empty sample with
    // no frames.
    if (IsEmpty()) return 0;
    ClampRange(first, last);
    double energy = 0;
    ForEachPiece(first, last, [&](const std::byte* frames, int64_t, int count) {
        VisitSamples(Format(), frames, [&](const auto* values) {
            for (const auto value : std::span(values, count * Channels())) {
                const double level = SampleToFloat(value);
                energy += level * level;
            }
        });
    });
    return std::sqrt(energy / static_cast<double>((last - first + 1) * Channels()));
}

// Answers a default TMinMax when no frame of the block exists, which covers a count of 0 too.
// GetPeaks relies on that for an empty head or tail.
TMinMax TWAVSample::BlockMinMax(int64_t first, int64_t count, TPeakChannel kind) const {
    int64_t last = first + count - 1;
    // Intersect has to come first: MapFrames clamps, and would answer the nearest frames for a
    // block that lies outside the sample.
    const std::byte* frames = Intersect(first, last) ? MapFrames(FView, first, last) : nullptr;
    if (!frames) return {};

    const int64_t valueCount = (last - first + 1) * Channels();
    auto [left, right] =
        VisitSamples(Format(), frames, [=](const auto* values) { return AlternatingPeaks(values, valueCount); });
    // Kinds before Left ask for the channels together. A mono sample needs the merge for every
    // kind, since its frames are spread over both results.
    if (Channels() == 1 || kind < TPeakChannel::Left) {
        left.Merge(right);
        return left;
    }
    return kind == TPeakChannel::Right ? right : left;
}

// Finds or adds the map for this block size and kind, then measures just the blocks that growth
// has added or filled. Length alone tells whether a map is current; new values at the same length
// do not rebuild it.
const TWAVMipMap& TWAVSample::GetMipMap(int blockSize, TPeakChannel kind) {
    // BlocksFor divides by the block size, so it must not be 0.
    blockSize = std::max(blockSize, 1);
    auto map =
        std::ranges::find_if(FMipMaps, [&](const TWAVMipMap& m) { return m.BlockSize == blockSize && m.Kind == kind; });
    if (map == FMipMaps.end()) map = FMipMaps.insert(map, {blockSize, kind});
    if (map->BuiltLength == FLength) return *map;

    std::optional<TBusyCursorScope> busy;
    if (!IsMemoryResident()) busy.emplace();
    // The block that was last may have been a short one.
    const int64_t firstStale = std::max<int64_t>(std::ssize(map->Blocks) - 1, 0);
    map->Blocks.resize(BlocksFor(FLength, blockSize));
    // With blocks of 512, 1000 frames make 2 blocks, the second of 488 frames. Growth to 1600
    // frames makes 4, and work restarts at block 1 to complete it.
    for (int64_t block = firstStale; block < std::ssize(map->Blocks); ++block) {
        map->Blocks[block] = BlockMinMax(block * blockSize, blockSize, kind);
    }
    map->BuiltLength = FLength;
    return *map;
}

// Merges into peaks without resetting it, so the caller can gather several ranges. The blocks of a
// map are taken as they are, so its kind should be the one asked for. With roundOut, frames next
// to the range but in the same blocks count as well.
void TWAVSample::GetPeaks(int64_t first, int64_t count, TPeakChannel kind, TMinMax& peaks, const TWAVMipMap* map,
                          bool roundOut) const {
    int64_t last = first + count - 1;
    if (!Intersect(first, last)) return;
    if (!map) return peaks.Merge(BlockMinMax(first, last - first + 1, kind));

    const int size = map->BlockSize;
    // The map may have been built when the sample was shorter; no block past its built length is
    // touched.
    const int64_t end = last + 1, mappedEnd = std::min(end, map->BuiltLength);
    // For first = 700 and blocks of 512, rounding out starts at block 1, which holds that frame.
    // Otherwise it starts at block 2, and frames 700 to 1023 are left to the head.
    const int64_t firstBlock = roundOut ? first / size : BlocksFor(first, size);
    const int64_t endBlock = roundOut ? BlocksFor(mappedEnd, size) : mappedEnd / size;
    for (int64_t block = firstBlock; block < endBlock; ++block) peaks.Merge(map->Blocks[block]);
    if (roundOut) return;

    const int64_t headEnd = std::min(firstBlock * size, end);
    // A range inside one block has no whole block: for 100 to 199 in blocks of 512, headEnd is 200
    // and the tail starts there too, with no frames. Without the maximum it would start at 0 and
    // count frames in front of the range.
    const int64_t tailStart = std::max(endBlock * size, headEnd);
    peaks.Merge(BlockMinMax(first, headEnd - first, kind));
    peaks.Merge(BlockMinMax(tailStart, end - tailStart, kind));
}
