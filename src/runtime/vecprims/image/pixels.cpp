/*
 * Does arithmetic on 8-bit pixels: a constant added, subtracted or multiplied in place, colours
 * multiplied by alpha, and two images blended. For constants, WithConstant picks a scaling step
 * and ForEachByte runs it over the rows; the exact result of up to 16 bits is scaled first and cut
 * to 255 last. For blending, Compose turns two alphas, each valid for a whole image, into
 * fixed-point weights through CompositionWeights and applies them to every byte, a fourth channel
 * included.
 */
#include <array>

#include "numeric/rounding.h"
#include "runtime/vecprims/arguments.h"
#include "runtime/vecprims/entries.h"
#include "runtime/vecprims/image/rows.h"
#include "runtime/vecprims/levels.h"

namespace {

constexpr auto kAdd = [](uint8_t level, uint8_t value) { return uint16_t(level + value); };
// Stops at 0, where an unsigned result would otherwise wrap round.
constexpr auto kSubtract = [](uint8_t level, uint8_t value) { return uint16_t(level - std::min(level, value)); };
constexpr auto kMultiply = [](uint8_t level, uint8_t value) { return uint16_t(level * value); };

/// Replaces every byte by operation(byte, the value's byte for its channel).
void ForEachByte(const uint8_t* value, int channels, TTargetRows rows, TSize size, auto operation) {
    // Whole pixels and whole vectors both fit into this many bytes.
    constexpr ptrdiff_t kPeriod = 48;
    std::array<uint8_t, kPeriod> pattern;
    // 48 is a multiple of 3 and of 4, so each block and the remainder start at channel 0: a row of
    // 20 three-byte pixels is one block and 12 bytes more.
    for (int i = 0; i < kPeriod; ++i) pattern[i] = value[i % channels];
    for (int y = 0; y < size.Height; ++y) {
        uint8_t* bytes = rows[y];
        ptrdiff_t left = ptrdiff_t(size.Width) * channels;
        for (; left >= kPeriod; left -= kPeriod, bytes += kPeriod)
            for (int i = 0; i < kPeriod; ++i) bytes[i] = operation(bytes[i], pattern[i]);
        for (int i = 0; i < left; ++i) bytes[i] = operation(bytes[i], pattern[i]);
    }
}

TVecStatus WithConstant(auto operation, const uint8_t* value, int channels, TTargetRows rows, TSize size, int scale) {
    return Checked(ShorterSide(size), {value, rows.First}, [&] {
        // No result has more than 16 bits, so farther shifts would change nothing.
        const int shift = std::clamp(scale, -8, 17);
        const auto apply = [&](auto scaled) {
            ForEachByte(value, channels, rows, size, [=](uint8_t level, uint8_t constant) {
                return uint8_t(std::min<int>(scaled(operation(level, constant)), 255));
            });
        };
        // Zero needs its own case, since the rounding below would shift by -1.
        if (shift == 0)
            apply([](uint16_t exact) { return exact; });
        else if (shift < 0)
            apply([=](int exact) { return exact << -shift; });
        else  // Halves go to the even neighbour.
            apply([=](int exact) { return (exact + (1 << (shift - 1)) - 1 + (exact >> shift & 1)) >> shift; });
    });
}

struct TWeights {
    double First, Second;
};

/// How much of each source shows, given their alphas of 0..1.
TWeights CompositionWeights(TAlphaOp op, double first, double second) {
    // These are the weights for premultiplied colours, in the order of the operators, so the two
    // orders must change together. The plain operators use the same rows and multiply each weight
    // by its source's own alpha: with alphas of 0.25 and 1, the first row gives 1 and 0.75, which
    // become 0.25 and 0.75.
    const TWeights premultiplied[] = {{1, 1 - first},          {second, 0}, {1 - second, 0}, {second, 1 - first},
                                      {1 - second, 1 - first}, {1, 1}};
    if (op >= TAlphaOp::OverPremul) return premultiplied[int(op) - int(TAlphaOp::OverPremul)];
    return {premultiplied[int(op)].First * first, premultiplied[int(op)].Second * second};
}

TVecStatus Compose(TSourceRows first, uint8_t firstAlpha, TSourceRows second, uint8_t secondAlpha, TTargetRows dst,
                   TSize size, int channels, TAlphaOp op) {
    // This also keeps the table lookup in CompositionWeights within bounds.
    if (op < TAlphaOp::Over || op > TAlphaOp::PlusPremul) return TVecStatus::BadArgument;
    return Checked(ShorterSide(size), {first.First, second.First, dst.First}, [=] {
        // A weight of 1 is 16384, which still fits int16_t. Weights of 0.25 and 0.75 are 4096 and
        // 12288, so bytes 200 and 100 give (2048000 + 8192) >> 14 = 125. Two full weights can
        // reach 510, hence the limit of 255.
        constexpr int kShift = 14, kUnit = 1 << kShift;
        const TWeights weights = CompositionWeights(op, firstAlpha / 255.0, secondAlpha / 255.0);
        const auto firstWeight = int16_t(Round(weights.First * kUnit));
        const auto secondWeight = int16_t(Round(weights.Second * kUnit));
        const ptrdiff_t rowBytes = ptrdiff_t(size.Width) * channels;
        for (int y = 0; y < size.Height; ++y) {
            const uint8_t *a = first[y], *b = second[y];
            uint8_t* out = dst[y];
            for (ptrdiff_t i = 0; i < rowBytes; ++i)
                out[i] = uint8_t(std::min((a[i] * firstWeight + b[i] * secondWeight + kUnit / 2) >> kShift, 255));
        }
    });
}

}  // namespace

TVecStatus ippiAddC_8u_C3IRSfs(const uint8_t* value, uint8_t* data, int pitch, TSize size, int scale) noexcept {
    return WithConstant(kAdd, value, 3, {data, pitch}, size, scale);
}

TVecStatus ippiAddC_8u_C4IRSfs(const uint8_t* value, uint8_t* data, int pitch, TSize size, int scale) noexcept {
    return WithConstant(kAdd, value, 4, {data, pitch}, size, scale);
}

TVecStatus ippiSubC_8u_C3IRSfs(const uint8_t* value, uint8_t* data, int pitch, TSize size, int scale) noexcept {
    return WithConstant(kSubtract, value, 3, {data, pitch}, size, scale);
}

TVecStatus ippiSubC_8u_C4IRSfs(const uint8_t* value, uint8_t* data, int pitch, TSize size, int scale) noexcept {
    return WithConstant(kSubtract, value, 4, {data, pitch}, size, scale);
}

TVecStatus ippiMulC_8u_C3IRSfs(const uint8_t* value, uint8_t* data, int pitch, TSize size, int scale) noexcept {
    return WithConstant(kMultiply, value, 3, {data, pitch}, size, scale);
}

TVecStatus ippiAlphaPremul_8u_AC4IR(uint8_t* data, int pitch, TSize size) noexcept {
    return Checked(ShorterSide(size), {data}, [=] {
        for (int y = 0; y < size.Height; ++y) {
            uint8_t* pixel = TTargetRows{data, pitch}[y];
            // The fourth byte is only read, so all three colours see the same alpha. A second call
            // would scale them again.
            for (int x = 0; x < size.Width; ++x, pixel += 4)
                for (int channel = 0; channel < 3; ++channel) pixel[channel] = MultiplyLevels(pixel[channel], pixel[3]);
        }
    });
}

TVecStatus ippiAlphaCompC_8u_C3R(const uint8_t* src1, int pitch1, uint8_t alpha1, const uint8_t* src2, int pitch2,
                                 uint8_t alpha2, uint8_t* dst, int dstPitch, TSize size, TAlphaOp op) noexcept {
    return Compose({src1, pitch1}, alpha1, {src2, pitch2}, alpha2, {dst, dstPitch}, size, 3, op);
}

TVecStatus ippiAlphaCompC_8u_C4R(const uint8_t* src1, int pitch1, uint8_t alpha1, const uint8_t* src2, int pitch2,
                                 uint8_t alpha2, uint8_t* dst, int dstPitch, TSize size, TAlphaOp op) noexcept {
    return Compose({src1, pitch1}, alpha1, {src2, pitch2}, alpha2, {dst, dstPitch}, size, 4, op);
}
