// Resizing, one axis after the other. Pixel i covers i..i + 1, so its centre is i + 0.5.
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

#include "numeric/rounding.h"
#include "runtime/vecprims/arguments.h"
#include "runtime/vecprims/entries.h"
#include "runtime/vecprims/image/rows.h"

namespace {

constexpr double kLanczosLobes = 3;
/// A destination pixel that the source covers by less than this is only touched by rounding error.
constexpr double kSliver = 1e-6;

/// Pixels Begin..End - 1 along one axis.
struct TRange {
    int Begin, End;
};

// The sum is taken in 64 bits because first + count may exceed an int. An area wholly outside the
// limits gives Begin >= End, an empty range.
TRange RangeWithin(int first, int count, int limit) {
    return {std::max(first, 0), int(std::min<int64_t>(int64_t(first) + count, limit))};
}

struct TAxis {
    TRange Source, Target;
    // A source position s lands on s * Factor + Shift in the target.
    double Factor, Shift;

    // The sum is finite only if all its terms are, so one test rejects infinities, NaN and a
    // factor too small to invert.
    bool IsValid() const { return Factor > 0 && std::isfinite(Factor + 1 / Factor + Shift); }
};

/// What one destination pixel is made of: the source pixels from First on, by weights that add up to 1.
struct TTaps {
    int Target, First;
    std::vector<float> Weights;
};

int FilterOf(int interpolation) { return interpolation & ~kResizeSubpixelEdge; }

bool IsKnown(int filter) {
    return filter == kResizeNearest || filter == kResizeSuperSampling || filter == kResizeLanczos;
}

double Lanczos(double x) {
    if (std::abs(x) >= kLanczosLobes) return 0;
    const double angle = std::numbers::pi * x;
    // At 0 the formula would be 0 / 0; its limit there is 1.
    return std::abs(x) < kSliver ? 1
                                 : kLanczosLobes * std::sin(angle) * std::sin(angle / kLanczosLobes) / (angle * angle);
}

TTaps TapsFor(int target, const TAxis& axis, int filter) {
    const auto [begin, end] = axis.Source;
    const double footprint = 1 / axis.Factor;
    // Maps the target pixel's centre back to the source: at factor 0.5 and shift 0, target pixel 3
    // has its centre at 3.5 * 2 = 7. The clamp keeps pixels that stick out over an edge on the
    // source area.
    const double center = std::clamp<double>((target + 0.5 - axis.Shift) * footprint, begin, end);
    // A centre clamped to the far edge equals `end`, one past the last pixel, hence the min.
    TTaps nearest{target, std::min(Floor(center), end - 1), {1}};
    if (filter == kResizeNearest) return nearest;

    // When shrinking, the kernel widens with the footprint, or fine detail would turn into moire.
    const double stretch = std::max(footprint, 1.0);
    // For centre 7 and footprint 2, super-sampling spans 6..8 and takes pixels 6 and 7 at one half
    // each, while Lanczos reaches 6 either way and takes pixels 1..12.
    const double reach = filter == kResizeLanczos ? kLanczosLobes * stretch : footprint / 2;
    TTaps taps{target, std::max(Floor(center - reach), begin)};
    for (int i = taps.First; i < std::min(Ceil(center + reach), end); ++i) {
        const double overlap = std::min(i + 1.0, center + reach) - std::max<double>(i, center - reach);
        taps.Weights.push_back(float(filter == kResizeLanczos ? Lanczos((i + 0.5 - center) / stretch) : overlap));
    }
    const float total = std::accumulate(taps.Weights.begin(), taps.Weights.end(), 0.0f);
    // Taps outside the source area were left out, so the weights are brought back to a sum of 1,
    // which keeps flat areas at their level. A sum that is not positive cannot serve for that, and
    // the nearest pixel stands in.
    if (total <= 0) return nearest;
    for (float& weight : taps.Weights) weight /= total;
    return taps;
}

/// The taps of the destination pixels that the source lands on.
std::vector<TTaps> TapsAlong(const TAxis& axis, int interpolation) {
    // By default a pixel is written when the source covers about half of it or more; with the edge
    // flag, any real overlap will do. A source that starts at 2.3 in the target begins with pixel
    // 2 either way; one that starts at 2.7 begins with pixel 3, or with 2 under the flag.
    const double leastCover = interpolation & kResizeSubpixelEdge ? kSliver : 0.5 - kSliver;
    const int begin = std::max(Floor(axis.Source.Begin * axis.Factor + axis.Shift + leastCover), axis.Target.Begin);
    const int end = std::min(Ceil(axis.Source.End * axis.Factor + axis.Shift - leastCover), axis.Target.End);
    std::vector<TTaps> taps;
    for (int target = begin; target < end; ++target) taps.push_back(TapsFor(target, axis, FilterOf(interpolation)));
    return taps;
}

/// Blends the source rows of one destination row into `line`, which starts at the byte `firstByte` of each.
void BlendRows(TSourceRows src, size_t firstByte, const TTaps& taps, std::vector<float>& line) {
    // The buffer is reused from row to row, and the loop below only adds.
    std::ranges::fill(line, 0.0f);
    int y = taps.First;
    for (const float weight : taps.Weights) {
        const uint8_t* bytes = src[y++] + firstByte;
        for (size_t i = 0; i < line.size(); ++i) line[i] += weight * bytes[i];
    }
}

template <size_t kChannels>
void BlendPixels(const float* pixels, const std::vector<float>& weights, uint8_t* out) {
    float sums[kChannels] = {};
    for (const float weight : weights)
        for (float& sum : sums) sum += weight * *pixels++;
    // Lanczos weights can be negative, so a sum may leave 0..255 and has to be clamped before it
    // becomes a byte.
    for (const float sum : sums) *out++ = uint8_t(std::clamp(sum + 0.5f, 0.0f, 255.0f));
}

template <size_t kChannels>
TVecStatus Resize(TSourceRows src, TSize srcSize, TImageArea from, TTargetRows dst, TImageArea to,
                  TBasicPoint<double> factor, TBasicPoint<double> shift, int interpolation) {
    return Checked(std::min({from.Width, from.Height, to.Width, to.Height}), {src.First, dst.First}, [&] {
        // Areas count from the pixel that src or dst points to. The target's size is not known
        // here, so only its negative positions are cut off, and the caller must keep the rest of
        // the area inside the buffer.
        const TAxis across{RangeWithin(from.X, from.Width, srcSize.Width), RangeWithin(to.X, to.Width, INT32_MAX),
                           factor.X, shift.X};
        const TAxis down{RangeWithin(from.Y, from.Height, srcSize.Height), RangeWithin(to.Y, to.Height, INT32_MAX),
                         factor.Y, shift.Y};
        if (!IsKnown(FilterOf(interpolation)) || !across.IsValid() || !down.IsValid()) return TVecStatus::BadArgument;
        if (across.Source.Begin >= across.Source.End || down.Source.Begin >= down.Source.End)
            return TVecStatus::BadSize;

        // The column taps are the same for every row, so they are worked out once. Each target row
        // is blended vertically into a line of floats and then horizontally, with rounding only at
        // the end. Source and target must not overlap, since rows are written while later ones
        // still read the source.
        const std::vector<TTaps> columns = TapsAlong(across, interpolation);
        std::vector<float> line((across.Source.End - across.Source.Begin) * kChannels);
        for (const TTaps& row : TapsAlong(down, interpolation)) {
            BlendRows(src, across.Source.Begin * kChannels, row, line);
            for (const TTaps& column : columns)
                BlendPixels<kChannels>(&line[(column.First - across.Source.Begin) * kChannels], column.Weights,
                                       dst[row.Target] + column.Target * kChannels);
        }
        return TVecStatus::Ok;
    });
}

}  // namespace

TVecStatus ippiResizeGetBufSize(TImageArea srcArea, TImageArea dstArea, int channels, int interpolation,
                                int* workSize) noexcept {
    if (!IsKnown(FilterOf(interpolation)) || (channels != 1 && channels != 3 && channels != 4))
        return TVecStatus::BadArgument;
    // The taps depend on the factors, which are not known here, so resizing takes its own memory. A size above 0
    // spares callers the special case.
    return Checked(std::min({srcArea.Width, srcArea.Height, dstArea.Width, dstArea.Height}), {workSize},
                   [=] { *workSize = 1; });
}

// The last argument is not used and may be null.
TVecStatus ippiResizeSqrPixel_8u_C1R(const uint8_t* src, TSize srcSize, int srcPitch, TImageArea srcArea, uint8_t* dst,
                                     int dstPitch, TImageArea dstArea, double xFactor, double yFactor, double xShift,
                                     double yShift, int interpolation, uint8_t*) noexcept {
    return Resize<1>({src, srcPitch}, srcSize, srcArea, {dst, dstPitch}, dstArea, {xFactor, yFactor}, {xShift, yShift},
                     interpolation);
}

TVecStatus ippiResizeSqrPixel_8u_C3R(const uint8_t* src, TSize srcSize, int srcPitch, TImageArea srcArea, uint8_t* dst,
                                     int dstPitch, TImageArea dstArea, double xFactor, double yFactor, double xShift,
                                     double yShift, int interpolation, uint8_t*) noexcept {
    return Resize<3>({src, srcPitch}, srcSize, srcArea, {dst, dstPitch}, dstArea, {xFactor, yFactor}, {xShift, yShift},
                     interpolation);
}

TVecStatus ippiResizeSqrPixel_8u_C4R(const uint8_t* src, TSize srcSize, int srcPitch, TImageArea srcArea, uint8_t* dst,
                                     int dstPitch, TImageArea dstArea, double xFactor, double yFactor, double xShift,
                                     double yShift, int interpolation, uint8_t*) noexcept {
    return Resize<4>({src, srcPitch}, srcSize, srcArea, {dst, dstPitch}, dstArea, {xFactor, yFactor}, {xShift, yShift},
                     interpolation);
}
