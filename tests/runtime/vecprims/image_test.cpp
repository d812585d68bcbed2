/*
 * Checks the image primitives against plain per-pixel models. A test makes noise images, states
 * the expected level as a function of x, y and channel, and passes it with the call to
 * ExpectChange. That helper works the model out on a copy before the call runs, so a model may
 * read the very image that the call overwrites. Using both odd and even seeds brings negative and
 * positive pitches into the same checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "runtime/vecprims/entries.h"

namespace {

constexpr TSize kSize{21, 9};
constexpr uint8_t kValue[] = {3, 70, 130, 255};

/// Noise in rows with an odd padding, stored from the top down or, for odd seeds, from the bottom up.
struct TImage {
    // The last row in memory has no padding, so the buffer ends with its last pixel: 21 by 9
    // pixels of three channels have a pitch of 66 and 66 * 9 - 3 = 591 bytes.
    TImage(int channels, unsigned seed, TSize size = kSize)
        : Channels(channels),
          Size(size),
          Pitch((size.Width * channels + 3) * (seed % 2 ? -1 : 1)),
          Bytes(std::abs(Pitch) * size.Height - 3) {
        std::mt19937 random(seed);
        for (uint8_t& byte : Bytes) byte = uint8_t(random());
    }

    // With a negative pitch row 0 lies last in memory: for nine rows of pitch -66 its offset is (0
    // - 9 + 1) * -66 = 528.
    uint8_t* At(int x = 0, int y = 0) { return &Bytes[(Pitch < 0 ? y - Size.Height + 1 : y) * Pitch + x * Channels]; }

    void Fill(const TRect& area, const std::function<int(int x, int y, int channel)>& level) {
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x)
                for (int channel = 0; channel < Channels; ++channel) At(x, y)[channel] = uint8_t(level(x, y, channel));
    }

    int Channels;
    TSize Size;
    // Must stay ahead of Bytes: members are initialised in the order of declaration, and the
    // buffer's length is taken from the pitch.
    int Pitch;
    std::vector<uint8_t> Bytes;
};

constexpr TRect kWhole{0, 0, kSize.Width, kSize.Height};

/// The change must give the area these levels, and leave every other byte alone.
void ExpectChange(TImage& image, const TRect& area, const std::function<int(int, int, int)>& level,
                  const std::function<TVecStatus()>& change, int tolerance = 0) {
    TImage expected = image;
    expected.Fill(area, level);
    ASSERT_EQ(change(), TVecStatus::Ok);
    // Runs over the whole buffer, padding included, so a write past a row's end shows up; the
    // index reported is a byte offset in memory.
    for (size_t i = 0; i < image.Bytes.size(); ++i) ASSERT_NEAR(image.Bytes[i], expected.Bytes[i], tolerance) << i;
}

TEST(ImagePrimitives, CopiesMoveTheChannelsThatBothLayoutsHave) {
    const auto managed = [](const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, TSize size) noexcept {
        return ippiCopyManaged_8u_C1R(src, srcPitch, dst, dstPitch, size, 0);
    };
    const std::tuple<decltype(&ippiCopy_8u_C3R), int, int> copies[] = {
        {ippiCopy_8u_C3R, 3, 3},    {ippiCopy_8u_C4R, 4, 4},    {ippiCopy_8u_C1C4R, 1, 4},
        {ippiCopy_8u_C3AC4R, 3, 4}, {ippiCopy_8u_AC4C3R, 4, 3}, {managed, 1, 1}};
    for (const auto& [copy, from, to] : copies) {
        TImage src(from, 1), dst(to, 2);
        // Channels that the source lacks keep the destination's levels: from one channel to four,
        // only channel 0 changes.
        ExpectChange(
            dst, kWhole, [&](int x, int y, int c) { return (c < src.Channels ? src : dst).At(x, y)[c]; },
            [&, copy = copy] { return copy(src.At(), src.Pitch, dst.At(), dst.Pitch, kSize); });
        EXPECT_EQ(copy(src.At(), src.Pitch, dst.At(), dst.Pitch, {5, -1}), TVecStatus::BadSize);
    }
    TImage image(3, 1);
    ExpectChange(
        image, kWhole, [](int, int, int c) { return kValue[c]; },
        [&] { return ippiSet_8u_C3R(kValue, image.At(), image.Pitch, kSize); });
}

TEST(ImagePrimitives, AnImageScrollsWithinItself) {
    for (const unsigned seed : {1, 2}) {
        for (const TPoint by : {TPoint{1, 2}, {-2, -1}, {2, 0}}) {
            TImage image(4, seed);
            const TRect from = kWhole.Inflated(-2), to = from.Moved(by);
            // Source and destination overlap. Moving by (1, 2), a plain copy from the top row down
            // would overwrite row 4 with row 2 before row 4 had been read; moving by (2, 0), the
            // overlap lies within each row.
            ExpectChange(
                image, to, [&](int x, int y, int c) { return image.At(x - by.X, y - by.Y)[c]; },
                [&] {
                    return ippiCopy_8u_C4R(image.At(from.Left, from.Top), image.Pitch, image.At(to.Left, to.Top),
                                           image.Pitch, {to.Width(), to.Height()});
                });
        }
    }
}

TEST(ImagePrimitives, BordersAreConstantOrRepeatTheEdge) {
    constexpr TRect kInside{3, 2, 17, 8};
    for (const int channels : {3, 4}) {
        TImage src(channels, 2, {kInside.Width(), kInside.Height()}), dst(channels, 1);
        // The 14 by 6 source sits at (3, 2), and clamping repeats its edge: column 20 becomes 17
        // and then 13, the last one.
        const auto repeated = [&](int x, int y, int c) {
            return src.At(std::clamp(x - 3, 0, src.Size.Width - 1), std::clamp(y - 2, 0, src.Size.Height - 1))[c];
        };
        const auto replicate = channels == 3 ? ippiCopyReplicateBorder_8u_C3R : ippiCopyReplicateBorder_8u_C4R;
        const auto constant = channels == 3 ? ippiCopyConstBorder_8u_C3R : ippiCopyConstBorder_8u_C4R;
        ExpectChange(dst, kWhole, repeated,
                     [&] { return replicate(src.At(), src.Pitch, src.Size, dst.At(), dst.Pitch, kSize, 2, 3); });
        ExpectChange(
            dst, kWhole,
            [&](int x, int y, int c) {
                return kInside.Contains(TPoint{x, y}) ? repeated(x, y, c) : kValue[c];
            },
            [&] { return constant(src.At(), src.Pitch, src.Size, dst.At(), dst.Pitch, kSize, 2, 3, kValue); });
        EXPECT_EQ(replicate(src.At(), src.Pitch, src.Size, dst.At(), dst.Pitch, kSize, 4, 3), TVecStatus::BadSize);
    }
}

TEST(ImagePrimitives, ArithmeticScalesRoundsToEvenAndSaturates) {
    const struct {
        decltype(&ippiAddC_8u_C3IRSfs) Entry;
        int Channels;
        std::function<int(int, int)> Exact;
    } cases[] = {{ippiAddC_8u_C3IRSfs, 3, std::plus()},
                 {ippiAddC_8u_C4IRSfs, 4, std::plus()},
                 {ippiSubC_8u_C3IRSfs, 3, std::minus()},
                 {ippiSubC_8u_C4IRSfs, 4, std::minus()},
                 {ippiMulC_8u_C3IRSfs, 3, std::multiplies()}};
    for (const auto& operation : cases) {
        // Results are divided by two to the power of the scale; negative scales multiply. At 40
        // even the largest product, 255 * 130, becomes 0, and at -40 anything above zero becomes
        // 255.
        for (const int scale : {0, 1, 8, -2, 40, -40}) {
            TImage image(operation.Channels, scale);
            const auto level = [&](int x, int y, int c) {
                const double scaled = std::ldexp(operation.Exact(image.At(x, y)[c], kValue[c]), -scale);
                // Halves go to the even neighbour: adding the constant 3 at scale 1, a level of 2
                // gives 2.5 and so 2, while 4 gives 3.5 and so 4.
                return int(std::clamp(std::nearbyint(scaled), 0.0, 255.0));
            };
            ExpectChange(image, kWhole, level,
                         [&] { return operation.Entry(kValue, image.At(), image.Pitch, kSize, scale); });
        }
    }
    TImage image(4, 1);
    ExpectChange(
        image, kWhole,
        [&](int x, int y, int c) { return std::lround(image.At(x, y)[c] * (c < 3 ? image.At(x, y)[3] / 255.0 : 1)); },
        [&] { return ippiAlphaPremul_8u_AC4IR(image.At(), image.Pitch, kSize); });
}

TEST(ImagePrimitives, CompositingWeighsTheSourcesByOperator) {
    // For the alphas 0.2 and 0.6.
    constexpr std::pair<double, double> kWeights[] = {{0.2, 0.48},  {0.12, 0},  {0.08, 0},  {0.12, 0.48},
                                                      {0.08, 0.48}, {0.2, 0.6}, {1, 0.8},   {0.6, 0},
                                                      {0.4, 0},     {0.6, 0.8}, {0.4, 0.8}, {1, 1}};
    // The row number is also the operator's value, so the rows must keep the order of TAlphaOp.
    // The first six weigh the sources by alpha, such as 0.2 and 0.6 * (1 - 0.2) = 0.48; the last
    // six are the same rows divided by 0.2 and 0.6, here 1 and 0.8.
    for (int op = 0; op < int(std::size(kWeights)); ++op) {
        for (const int channels : {3, 4}) {
            TImage first(channels, 1), second(channels, 2);
            const auto level = [&](int x, int y, int c) {
                const double sum = first.At(x, y)[c] * kWeights[op].first + second.At(x, y)[c] * kWeights[op].second;
                return std::min(int(sum + 0.5), 255);
            };
            const auto compose = channels == 3 ? ippiAlphaCompC_8u_C3R : ippiAlphaCompC_8u_C4R;
            ExpectChange(second, kWhole, level, [&] {
                return compose(first.At(), first.Pitch, 51, second.At(), second.Pitch, 153, second.At(), second.Pitch,
                               kSize, TAlphaOp(op));
            });
        }
    }
}

TEST(ImagePrimitives, BoxFilterAveragesThePixelsAsTheyWereBefore) {
    // A 5 by 3 mask anchored at (1, 2) reads columns x - 1 to x + 3 and rows y - 2 to y, so this
    // area uses the image up to its edges and no further.
    constexpr TRect kArea{1, 2, 18, 9};
    for (const int channels : {3, 4}) {
        TImage image(channels, channels);
        const auto mean = [&](int x, int y, int c) {
            int sum = 0;
            for (int i = 0; i < 15; ++i) sum += image.At(x - 1 + i % 5, y - 2 + i / 5)[c];
            // Adding 7 rounds to the nearest level: a sum of 22 gives 1 and 23 gives 2.
            return (sum + 7) / 15;
        };
        const auto filter = channels == 3 ? ippiFilterBox_8u_C3IR : ippiFilterBox_8u_C4IR;
        ExpectChange(image, kArea, mean, [&] {
            return filter(image.At(1, 2), image.Pitch, {kArea.Width(), kArea.Height()}, {5, 3}, {1, 2});
        });
        EXPECT_EQ(filter(image.At(), image.Pitch, {1, 1}, {5, 3}, {5, 0}), TVecStatus::BadArgument);
    }
}

// Asks for the work buffer's size first and hands back a refusal at that stage. The factor is not
// part of that question, so a bad one is judged by the resizing entry itself.
TVecStatus Resize(TImage& src, TImageArea from, TImage& dst, double factor, double shift, int interpolation) {
    const TImageArea to{0, 0, dst.Size.Width, dst.Size.Height};
    int workSize = 0;
    const TVecStatus status = ippiResizeGetBufSize(from, to, src.Channels, interpolation, &workSize);
    if (status != TVecStatus::Ok) return status;
    std::vector<uint8_t> work(workSize);
    const auto resize = src.Channels == 1   ? ippiResizeSqrPixel_8u_C1R
                        : src.Channels == 3 ? ippiResizeSqrPixel_8u_C3R
                                            : ippiResizeSqrPixel_8u_C4R;
    return resize(src.At(), src.Size, src.Pitch, from, dst.At(), dst.Pitch, to, factor, factor, shift, shift,
                  interpolation, work.data());
}

TEST(ImagePrimitives, ResizingRepeatsAveragesOrInterpolates) {
    constexpr TImageArea kAll{0, 0, kSize.Width, kSize.Height};
    for (const int channels : {1, 3, 4}) {
        TImage src(channels, 1), dst(channels, 2, {60, 30});
        // Doubling and shifting by 3 takes the 21 by 9 pixels to columns 3 to 44 and rows 3 to 20;
        // column 8 shows source column (8 - 3) / 2 = 2.
        ExpectChange(
            dst, {3, 3, 45, 21}, [&](int x, int y, int c) { return src.At((x - 3) / 2, (y - 3) / 2)[c]; },
            [&] { return Resize(src, kAll, dst, 2, 3, kResizeNearest); });
        const auto blockMean = [&](int x, int y, int c) {
            int sum = 0;
            for (int i = 0; i < 9; ++i) sum += src.At(3 * x + i % 3, 3 * y + i / 3)[c];
            return (sum + 4) / 9;
        };
        ExpectChange(dst, {0, 0, 7, 3}, blockMean,
                     [&] { return Resize(src, kAll, dst, 1 / 3.0, 0, kResizeSuperSampling); });
        ExpectChange(
            dst, kWhole, [&](int x, int y, int c) { return src.At(x, y)[c]; },
            [&] { return Resize(src, kAll, dst, 1, 0, kResizeLanczos); });
        EXPECT_EQ(Resize(src, kAll, dst, 0, 0, kResizeLanczos), TVecStatus::BadArgument);
        EXPECT_EQ(Resize(src, kAll, dst, 1, 0, 3), TVecStatus::BadArgument);
    }
}

TEST(ImagePrimitives, LanczosFollowsAWaveBetweenItsSamples) {
    const auto wave = [](double x, double y) { return 128 + 100 * std::sin(0.9 * x + 0.5 * y); };
    TImage src(1, 1, {20, 20}), dst(1, 2, {20, 20});
    src.Fill({0, 0, 20, 20}, [&](int x, int y, int) { return std::lround(wave(x + 0.5, y + 0.5)); });
    // The model undoes the mapping at pixel centres: x + 0.5 = 2.5 * s - 10 gives s = (x + 10.5) /
    // 2.5. That runs from 4.2 to 11.8, away from the source's edges, and the wave itself stays
    // within 28 to 228, clear of a byte's limits.
    ExpectChange(
        dst, {0, 0, 20, 20}, [&](int x, int y, int) { return std::lround(wave((x + 10.5) / 2.5, (y + 10.5) / 2.5)); },
        [&] {
            return Resize(src, {0, 0, 20, 20}, dst, 2.5, -10, kResizeLanczos);
        },
        3);
}

TEST(ImagePrimitives, ACellIsResizedWithoutItsNeighboursBleedingIn) {
    for (const int filter : {kResizeNearest, kResizeSuperSampling, kResizeLanczos}) {
        TImage src(4, 1), dst(4, 2);
        // The same square as {2, 2, 4, 4} below, which gives a size instead of the far corner; the
        // noise around it must not be mixed in.
        src.Fill({2, 2, 6, 6}, [](int, int, int c) { return kValue[c]; });
        // The cell lands on 2.8 .. 8.4.
        const auto flat = [](int, int, int c) { return kValue[c]; };
        // Only pixels whose centres lie within the cell are written: 2.5 falls short of 2.8 and
        // 8.5 is past 8.4, which leaves 3 to 7.
        ExpectChange(dst, {3, 3, 8, 8}, flat, [&] { return Resize(src, {2, 2, 4, 4}, dst, 1.4, 0, filter); });
        // With the flag, each pixel the cell touches is written, from 2 to 8, and at the full
        // level rather than blended by coverage.
        ExpectChange(dst, {2, 2, 9, 9}, flat, [&] {
            return Resize(src, {2, 2, 4, 4}, dst, 1.4, 0, filter | kResizeSubpixelEdge);
        });
    }
}

}  // namespace
