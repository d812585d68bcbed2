/*
 * Blurs an image in place with a box mask, for pixels of 3 or 4 bytes. BoxFilter first has
 * SumAlongRow store the horizontal sums of all source rows and only then writes pixels, so no
 * result is read back as source. It reads beyond the image: the caller must provide anchor.X
 * pixels to the left, anchor.Y rows above, and the rest of the mask to the right and below.
 */
#include <vector>

#include "runtime/vecprims/arguments.h"
#include "runtime/vecprims/entries.h"
#include "runtime/vecprims/image/rows.h"

namespace {

/// sums[i] = the sum of `width` pixels' bytes from src[i] on.
template <int kChannels>
void SumAlongRow(const uint8_t* src, size_t width, int32_t* sums, size_t count) {
    const size_t reach = (width - 1) * kChannels;
    for (size_t i = 0; i < width * kChannels; ++i) sums[i % kChannels] += src[i];
    // Slides the window by one pixel: with 3 channels and a width of 5, sums[3] is sums[0] without
    // src[0] and with src[15]. The loop above adds to `sums`, so its first pixel must start at
    // zero.
    for (size_t i = kChannels; i < count; ++i) sums[i] = sums[i - kChannels] - src[i - kChannels] + src[i + reach];
}

/// Running sums along the rows and then down the columns: the time does not depend on the size of the mask.
template <int kChannels>
TVecStatus BoxFilter(TTargetRows rows, TSize size, TSize mask, TPoint anchor) {
    return Checked(std::min(ShorterSide(size), ShorterSide(mask)), {rows.First}, [&] {
        if (!TRect{0, 0, mask.Width, mask.Height}.Contains(anchor)) return TVecStatus::BadArgument;
        const size_t rowBytes = size_t(size.Width) * kChannels;
        const ptrdiff_t sourceRows = ptrdiff_t(size.Height) + mask.Height - 1;
        std::vector<int32_t> rowSums(rowBytes * sourceRows);
        for (ptrdiff_t y = 0; y < sourceRows; ++y)
            SumAlongRow<kChannels>(rows[y - anchor.Y] - anchor.X * kChannels, mask.Width, &rowSums[y * rowBytes],
                                   rowBytes);

        const double perPixel = 1 / (double(mask.Width) * mask.Height);
        std::vector<double> boxSums(rowBytes);
        for (ptrdiff_t y = 0; y < sourceRows; ++y) {
            const int32_t* entering = &rowSums[y * rowBytes];
            for (size_t i = 0; i < rowBytes; ++i) boxSums[i] += entering[i];
            // A result needs a full mask of rows: with a mask height of 3, y = 2 writes the first
            // image row, after which the oldest row sums leave.
            const ptrdiff_t top = y - (mask.Height - 1);
            if (top < 0) continue;
            const int32_t* leaving = &rowSums[top * rowBytes];
            uint8_t* out = rows[top];
            for (size_t i = 0; i < rowBytes; ++i) {
                // NOLINTNEXTLINE(bugprone-incorrect-roundings): a sum of bytes is never negative.
                out[i] = uint8_t(boxSums[i] * perPixel + 0.5);
                boxSums[i] -= leaving[i];
            }
        }
        return TVecStatus::Ok;
    });
}

}  // namespace

TVecStatus ippiFilterBox_8u_C3IR(uint8_t* data, int pitch, TSize size, TSize mask, TPoint anchor) noexcept {
    return BoxFilter<3>({data, pitch}, size, mask, anchor);
}

TVecStatus ippiFilterBox_8u_C4IR(uint8_t* data, int pitch, TSize size, TSize mask, TPoint anchor) noexcept {
    return BoxFilter<4>({data, pitch}, size, mask, anchor);
}
