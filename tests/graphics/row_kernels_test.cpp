/*
 * Runs the pixel row kernels on random and exhaustive data and demands exact agreement with plain
 * per-byte integer formulas. Over and OverAt state the blend arithmetic, and Blended applies such
 * a formula to the four bytes of a pixel, clamping the result. The cases put kernels behind one
 * call shape, so a single loop can vary length, offset, pitch and opacity. The expected pixels are
 * computed before a kernel runs, because it overwrites the destination that the formula reads. The
 * last test checks gradient ramps against their curves in floating point instead, within a small
 * tolerance.
 */
#include "graphics/kernels/row_kernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "graphics/kernels/gradient_ramp.h"
#include "numeric/random.h"

namespace {

using TRow = std::vector<TPixelColor>;

// Channel 0 is the lowest byte and channel 3 the alpha; WordOf numbers its 16-bit lanes the same
// way, so one index serves both.
int ByteOf(TPixelColor pixel, int channel) { return pixel >> (8 * channel) & 0xFF; }
int WordOf(TChannelWords words, int channel) { return words >> (16 * channel) & 0xFFFF; }

/// One byte's surroundings, for the plain formula that a kernel must agree with.
struct TByteAt {
    int Source, SourceAlpha, Dest, X, Channel;
};

/// A premultiplied source byte over a destination byte, before the clamp to 255.
int Over(int source, int alpha, int dest) { return source + ((dest + 1) * (255 - alpha) * 256 >> 16); }

/// The same at an opacity of 0..256, which scales all four source bytes first.
int OverAt(int opacity, int source, int alpha, int dest) {
    // Colour and alpha are each truncated before the blend, not after it. At opacity 128, a source
    // byte of 200 with alpha 200 becomes 100 and 100; over 100 that gives 100 + (101 * 155 >> 8) =
    // 161.
    return Over(source * opacity / 256, alpha * opacity / 256, dest);
}

/// What a compositing kernel makes of one byte: its arguments are the source byte, the source alpha and the
/// destination byte.
using TByteBlend = std::function<int(int, int, int)>;

TPixelColor Blended(const TByteBlend& blend, TPixelColor source, TPixelColor dest) {
    TPixelColor result = 0;
    for (int c = 0; c < 4; ++c) {
        // The alpha byte goes through the same formula as the colours. The clamp matters because
        // the random sources are not truly premultiplied, so a colour may exceed its alpha and
        // push the sum past 255.
        const int level = blend(ByteOf(source, c), PixelAlpha(source), ByteOf(dest, c));
        result |= TPixelColor(std::clamp(level, 0, 255)) << (8 * c);
    }
    return result;
}

TEST(RowKernels, AgreeWithTheirFormulasAtEveryLength) {
    const TPixelPattern pattern{0x10FF2080, 0x80001040, 0xFF7F0102, 0x00C0D0E0};
    // Addends are in 64ths of a level: 32 rounds to nearest, 63 rounds nearly everything up, and
    // 256 adds four whole levels.
    const TAddendPattern addend{AllChannels(32), AllChannels(0), 0x0001'0010'0100'003F, AllChannels(60)};
    // Levels outside 0..255 must act as 0 or 255, even those too large for 16 bits. This list and
    // the weights need equal lengths, since both are indexed by the same pixel.
    const int32_t levels[] = {-70000, -1, 0, 1, 100, 255, 256, 70000, 30, 200, 7, 1, 2, 3};
    // 16384 stands for a weight of one: 128 * 16384 / 256 = 8192, plus 32, divided by 64, is 128
    // again. Fractions, a negative weight and one far beyond the range check the rounding and the
    // clamping.
    const float weights[] = {0, 16384, 8191.6f, 32767, 1e20f, 20000, 100.4f, -5, 16384, 3000, 25000, 1, 2, 3};
    // Both are in 256ths. Channel 0 of a source byte 200 gives (200 * 64 + 0x1234) / 256 = 68,
    // while the top channel has factor 0 and comes out as 255 whatever the source.
    constexpr TChannelWords kFactors = 0x0000'0100'0080'0040, kAddends = 0xFF00'0000'7F80'1234;

    using S = const TPixelColor*;
    using D = TPixelColor*;
    const struct {
        const char* Name;
        std::function<void(S, D, int)> Run;
        // Returns the level before clamping; the loop below clamps it, so a formula may go below 0
        // or above 255.
        std::function<int(TByteAt)> Formula;
    } cases[] = {
        {"over", [](S s, D d, int n) { BlendRowsPremul(s, d, n, 1, 0, 0); },
         [](TByteAt b) { return Over(b.Source, b.SourceAlpha, b.Dest); }},
        {"over at 100", [](S s, D d, int n) { BlendRowsPremulOpacity(s, d, n, 1, 0, 0, 100); },
         [](TByteAt b) { return OverAt(100, b.Source, b.SourceAlpha, b.Dest); }},
        {"cross-fade", [](S s, D d, int n) { CrossfadeRows(s, d, n, 1, 0, 0, 77); },
         [](TByteAt b) { return b.Dest + ((b.Source - b.Dest) * 77 >> 8); }},
        {"scale", [](S s, D d, int n) { ScaleRow32(s, d, n, 400); }, [](TByteAt b) { return b.Source * 400 / 256; }},
        {"scale hugely", [](S s, D d, int n) { ScaleRow32(s, d, n, 60000); },
         [](TByteAt b) { return b.Source * 60000 / 256; }},
        {"multiply and add", [&](S s, D d, int n) { MulAddRow32(s, d, n, kAddends, kFactors); },
         [&](TByteAt b) { return (b.Source * WordOf(kFactors, b.Channel) + WordOf(kAddends, b.Channel)) / 256; }},
        {"add grey", [&](S s, D d, int n) { AddGreyRow(s, d, n, levels); },
         [&](TByteAt b) { return b.Source + std::clamp(levels[b.X], 0, 255); }},
        {"weigh", [&](S s, D d, int n) { WeightAddRow(s, d, n, weights, addend); },
         [&](TByteAt b) {
             // The clamp has to come before the rounding, because 1e20 does not fit the integer
             // that lround returns.
             const int weight = int(std::lround(std::clamp(weights[b.X], 0.0f, 32767.0f)));
             return (b.Source * weight / 256 + WordOf(addend[b.X % 4], b.Channel)) / 64;
         }},
        {"fill", [](S, D d, int n) { FillRow32(d, 0x04030201, n); }, [](TByteAt b) { return b.Channel + 1; }},
        {"store pattern", [&](S, D d, int n) { StorePatternRow(pattern, d, n); },
         [&](TByteAt b) { return ByteOf(pattern[b.X % 4], b.Channel); }},
        {"add pattern", [&](S s, D d, int n) { AddPatternRow(s, d, n, pattern); },
         [&](TByteAt b) { return b.Source + ByteOf(pattern[b.X % 4], b.Channel); }},
        {"subtract pattern", [&](S s, D d, int n) { SubPatternRow(s, d, n, pattern); },
         [&](TByteAt b) { return b.Source - ByteOf(pattern[b.X % 4], b.Channel); }},
    };

    TRandom random;
    // Two 16-bit draws make up one pixel, since 1 << 32 would not fit an int.
    const auto noise = [&] { return TPixelColor(random.Below(1 << 16)) << 16 | random.Below(1 << 16); };
    for (const auto& kernel : cases) {
        // Starts at 0 to show that an empty row is accepted, and goes up one pixel at a time so
        // that rows ending partway through a group of four are covered.
        for (int count = 0; count <= std::ssize(levels); ++count) {
            TRow source(count), dest(count), expected(count);
            std::ranges::generate(source, noise);
            std::ranges::generate(dest, noise);
            for (int i = 0; i < 4 * count; ++i) {
                const int x = i / 4, c = i % 4;
                const int level =
                    kernel.Formula({ByteOf(source[x], c), PixelAlpha(source[x]), ByteOf(dest[x], c), x, c});
                expected[x] |= TPixelColor(std::clamp(level, 0, 255)) << (8 * c);
            }
            kernel.Run(source.data(), dest.data(), count);
            ASSERT_EQ(dest, expected) << kernel.Name << ", " << count << " pixels";
        }
    }
}

TEST(RowKernels, FillsKeepTheirPatternToTheRowEndAndStopThere) {
    // Marks the pixels before and after the filled run; a kernel that writes one pixel too many
    // changes a marker and fails.
    constexpr TPixelColor kUntouched = 0xDEADBEEF, kValue = 0xFF203040;
    const TPixelPattern pattern{0x10FF2080, 0x80001040, 0xFF7F0102, 0x00C0D0E0};
    const struct {
        const char* Name;
        std::function<void(TPixelColor*, int)> Run;
        std::function<TPixelColor(int)> Expected;
    } cases[] = {
        {"fill", [](TPixelColor* d, int n) { FillRow32(d, kValue, n); }, [](int) { return kValue; }},
        {"primitives' fill", [](TPixelColor* d, int n) { FillRow(d, kValue, n); }, [](int) { return kValue; }},
        {"store pattern", [&](TPixelColor* d, int n) { StorePatternRow(pattern, d, n); },
         [&](int x) { return pattern[x % 4]; }},
    };
    for (const auto& kernel : cases) {
        // Carries on where the lengths of the previous test end, with counts on and around
        // multiples of 16 and one long row.
        for (const int count : {15, 16, 17, 20, 31, 32, 35, 47, 48, 63, 747}) {
            // Shifts the start by up to three pixels. The pattern counts from the first pixel
            // written, not from the start of the buffer: with a skip of 2, row[2] receives
            // pattern[0].
            for (int skip = 0; skip < 4; ++skip) {
                TRow row(skip + count + 1, kUntouched), expected = row;
                for (int x = 0; x < count; ++x) expected[skip + x] = kernel.Expected(x);
                kernel.Run(&row[skip], count);
                ASSERT_EQ(row, expected) << kernel.Name << ", " << count << " pixels after " << skip;
            }
        }
    }
}

TEST(RowKernels, ATransparentSourceKeepsEveryLevelAndAnOpaqueOneReplacesIt) {
    TRow greys(256);
    for (TPixelColor level = 0; level < 256; ++level) greys[level] = level * 0x01010101;
    TRow dest = greys;
    // The + 1 in Over makes this exact: for level 100 and alpha 0, 101 * 255 / 256 truncates to
    // 100, whereas 100 * 255 / 256 would lose a level. The temporary source lives until the call
    // has returned.
    BlendRowsPremul(TRow(256).data(), dest.data(), 16, 16, 64, 64);
    EXPECT_EQ(dest, greys);

    const TRow opaque(256, 0xFF102030);
    // Starts at the last row and walks up with a negative pitch, so all 16 rows must still be
    // reached.
    BlendRowsPremul(opaque.data(), &dest[240], 16, 16, 64, -64);
    EXPECT_EQ(dest, opaque);
}

// Every source level and every destination level meets every source alpha, premultiplied or not.
TEST(RowKernels, BlendsOverEveryPairOfLevelAndAlphaAtEveryOpacity) {
    constexpr int kPairs = 256 * 256;
    TRandom random;
    const auto noise = [&] { return TPixelColor(random.Below(1 << 24)); };
    TRow sourceLevels(kPairs), destLevels(kPairs), sourceNoise(kPairs), destNoise(kPairs);
    // The high byte of i is the alpha and the low byte the level, so 65536 pixels hold each
    // combination once. Levels sit on one side and noise on the other, and the two pairings below
    // cover source levels and destination levels in turn.
    for (int i = 0; i < kPairs; ++i) {
        const TPixelColor alpha = TPixelColor(i >> 8) << 24, level = i & 0xFF;
        sourceLevels[i] = alpha | level * 0x010101;
        sourceNoise[i] = alpha | noise();
        destLevels[i] = level * 0x01010101;
        destNoise[i] = noise() | random.Below(256) << 24;
    }
    // 255 is not full opacity: it scales an opaque 255 to 254. That is why both 255 and kFullLevel
    // are listed.
    for (const int opacity : {0, 1, 2, 37, 100, 127, 128, 200, 254, 255, kFullLevel}) {
        const TByteBlend blend = [opacity](int s, int a, int d) { return OverAt(opacity, s, a, d); };
        for (const auto& [source, dest] :
             {std::pair{&sourceLevels, &destNoise}, std::pair{&sourceNoise, &destLevels}}) {
            TRow expected(kPairs), blended = *dest, full = *dest;
            for (int i = 0; i < kPairs; ++i) expected[i] = Blended(blend, (*source)[i], (*dest)[i]);
            BlendRowsPremulOpacity(source->data(), blended.data(), 256, 256, 1024, 1024, opacity);
            ASSERT_EQ(blended, expected) << "at " << opacity;
            // Only at kFullLevel must the plain blend give the same pixels as the blend with an
            // opacity.
            if (opacity < kFullLevel) continue;
            BlendRowsPremul(source->data(), full.data(), 256, 256, 1024, 1024);
            ASSERT_EQ(full, expected) << "at full level";
        }
    }
}

// Rows of 1 to 40 pixels, from and to places that no vector load would start at, between pixels that must stay.
TEST(RowKernels, CompositeEveryWidthAtAnyOffsetAndPitch) {
    // The stride counts pixels but the pitches count bytes, hence the factor 4. It leaves room for
    // the widest case: 40 pixels from source offset 6 end at 46.
    constexpr int kRows = 3, kStride = 48, kMargin = 4;
    constexpr ptrdiff_t kSourcePitch = 4 * kStride;
    constexpr TPixelColor kUntouched = 0xDEADBEEF;
    using S = const TPixelColor*;
    using D = TPixelColor*;
    struct TCompositor {
        std::string Name;
        // The last argument is the destination pitch, negative when the rows go upwards; the
        // source pitch is the same in all cases.
        std::function<void(S, D, int, ptrdiff_t)> Run;
        TByteBlend Formula;
    };
    // The cross-fade shift rounds down even where the source is darker: from 10 towards 0 the step
    // is -770 >> 8 = -4, giving 6, while a division would give 7.
    std::vector<TCompositor> compositors{
        {"over", [](S s, D d, int n, ptrdiff_t p) { BlendRowsPremul(s, d, n, kRows, kSourcePitch, p); }, Over},
        {"cross-fade at 77", [](S s, D d, int n, ptrdiff_t p) { CrossfadeRows(s, d, n, kRows, kSourcePitch, p, 77); },
         [](int s, int, int d) { return d + ((s - d) * 77 >> 8); }},
    };
    for (const int opacity : {0, 1, 100, 128, 254, 255}) {
        // The opacity is captured by value, because these functions run after the loop variable is
        // gone.
        compositors.push_back({"over at " + std::to_string(opacity),
                               [opacity](S s, D d, int n, ptrdiff_t p) {
                                   BlendRowsPremulOpacity(s, d, n, kRows, kSourcePitch, p, opacity);
                               },
                               [opacity](int s, int a, int d) { return OverAt(opacity, s, a, d); }});
    }

    TRandom random;
    const auto noise = [&] { return TPixelColor(random.Below(1 << 16)) << 16 | random.Below(1 << 16); };
    for (const auto& [name, run, formula] : compositors) {
        for (int width = 1; width <= 40; ++width) {
            for (const int offset : {0, 1, 3}) {
                for (const bool upwards : {false, true}) {
                    TRow source(kRows * kStride), dest(kRows * kStride + kMargin, kUntouched);
                    std::ranges::generate(source, noise);
                    // Only the pixels to be blended get noise; the rest of each row keeps its
                    // marker. The copy taken next therefore also expects everything outside the
                    // width to stay as it is.
                    for (int y = 0; y < kRows; ++y) std::generate_n(&dest[y * kStride + offset], width, noise);
                    TRow expected = dest;
                    for (int y = 0; y < kRows; ++y) {
                        const int destRow = upwards ? kRows - 1 - y : y;
                        for (int x = 0; x < width; ++x) {
                            TPixelColor& pixel = expected[destRow * kStride + offset + x];
                            // The source starts at twice the destination's offset, so for offsets
                            // 1 and 3 the two rows are aligned differently. Going upwards with
                            // offset 3, source pixel 6 lands on destination pixel 2 * 48 + 3 = 99.
                            pixel = Blended(formula, source[y * kStride + 2 * offset + x], pixel);
                        }
                    }
                    const int firstRow = upwards ? kRows - 1 : 0;
                    run(&source[2 * offset], &dest[firstRow * kStride + offset], width, (upwards ? -4 : 4) * kStride);
                    ASSERT_EQ(dest, expected)
                        << name << ", " << width << " pixels from " << offset << (upwards ? " upwards" : "");
                }
            }
        }
    }
}

TEST(RowKernels, ThreeByteRowsUseOneLaneAChannel) {
    std::vector<uint8_t> row{200, 200, 200, 10, 20, 30};
    // Works in place and takes the factors before the addends, the reverse of MulAddRow32. Addends
    // here are signed whole levels: 200 / 2 + 5 = 105, 200 - 32 = 168, and 200 * 2 stops at 255.
    // The large top lane must not leak into the next pixel's first byte.
    MulAddRow24(row.data(), row.data(), 2, 0x7FFF'0200'0100'0080, 0x7FFF'0000'FFE0'0005);
    EXPECT_EQ(row, (std::vector<uint8_t>{105, 168, 255, 10, 0, 60}));
}

TEST(GradientRamp, FollowsItsCurveFromStartToEnd) {
    const struct {
        float Curve;
        TRampFlags Flags;
        // Maps the position 0..1 to the share of the change applied. A curve of 0 or nearly 0 must
        // come out linear in exponential mode, where the plain quotient would approach 0 / 0.
        double (*Shape)(double);
    } cases[] = {
        {0, {}, [](double t) { return t; }},
        {0, rfExponential, [](double t) { return t; }},
        {1e-9f, rfExponential, [](double t) { return t; }},
        {1, {}, [](double t) { return t * t * t; }},
        {-1, {}, [](double t) { return 1 - std::pow(1 - t, 3); }},
        {-0.5f, rfExponential, [](double t) { return std::expm1(-2 * t) / std::expm1(-2); }},
        {0, rfEaseOut, [](double t) { return std::pow(t * (2 - t), 2); }},
    };
    for (const auto& [curve, flags, shape] : cases) {
        for (const int size : {7, kRampSize}) {
            std::vector<TRampEntry> ramp(size);
            // The second colour is a change, not an end colour: green runs from 1000 down to 0,
            // and alpha stays 5 because its change is 0.
            BuildGradientRamp(ramp, {{0, 1000, 30000, 5}}, {{1000, -1000, 30000, 0}}, curve, flags);
            for (int i = 0; i < size; ++i) {
                // Dividing by size - 1 puts the last entry exactly at 1. With 7 entries and curve
                // 1, entry 3 has 0.5^3 = 0.125, so red is 125 and green 875.
                const double t = shape(double(i) / (size - 1));
                ASSERT_NEAR(ramp[i].Red, 1000 * t, 0.6) << curve << " at " << i;
                ASSERT_NEAR(ramp[i].Green, 1000 - 1000 * t, 0.6);
                ASSERT_EQ(ramp[i].Alpha, 5);
            }
            // Blue would end at 30000 + 30000 = 60000, which has to saturate rather than wrap to a
            // negative value.
            EXPECT_EQ(ramp.back().Blue, INT16_MAX);
        }
    }
}

}  // namespace
