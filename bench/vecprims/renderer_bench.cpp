// What the vector renderer's usual shapes cost, as multiples of a plain fill of the square around them.
#include <emmintrin.h>

#include <string>
#include <vector>

#include "runtime/vecprims/entries.h"
#include "support/timing.h"

namespace {

constexpr int kBytesPerPixel = 4, kPixelsPerStore = 4;
constexpr uint32_t kBackground = 0xFF323E44, kShadow = 0x48000000;
/// A fill is over so soon that it takes more calls to time.
constexpr int kFillCalls = 200;
/// Between the disc and the edge of its square.
constexpr double kMargin = 2;
constexpr double kRimOuter = 1, kRimWidth = 1.7;

/// The yardstick: nothing but 16-byte stores. The side is a multiple of 4.
[[gnu::noipa]] void FillSquare(uint32_t* pixels, int side, uint32_t pixel) {
    for (int i = 0; i < side * side; i += kPixelsPerStore)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), _mm_set1_epi32(pixel));
}

void MeasureShapes(AggRenderer& renderer, int side) {
    std::vector<uint32_t> pixels(side * side);
    renderer.AttachBuffer(pixels.data(), side, side, side * kBytesPerPixel);
    const double plainFill = BestSeconds([&] { FillSquare(pixels.data(), side, kBackground); }, kFillCalls);
    const double middle = side / 2.0, radius = middle - kMargin;
    const auto reportDisc = [&](const std::string& what, TPathPaint paint) {
        const double seconds = BestSeconds([&] {
            renderer.BeginPath();
            renderer.Ellipse(middle, middle, radius, radius, TPathDirection::Clockwise);
            renderer.FillPath(paint);
        });
        ReportRatio((what + ", " + std::to_string(side) + " px").c_str(), seconds / plainFill, "a plain fill");
    };

    renderer.SetRadialGradient(middle, 0, side, TPaintSlot::Fill);
    reportDisc("disc with a radial gradient", TPathPaint::Fill);
    renderer.SetLinearGradient(0, 0, 0, side, TPaintSlot::Fill);
    reportDisc("disc with a vertical gradient", TPathPaint::Fill);
    renderer.SetFillColor(kShadow);
    reportDisc("translucent disc", TPathPaint::Fill);
    renderer.SetContour(kRimOuter, kRimWidth);
    reportDisc("rim of a disc", TPathPaint::Line);
}

}  // namespace

int main() {
    ReportHeading("The vector renderer");
    AggRenderer* renderer = AggCreateInstance();
    for (int i = 0; i < kRampSize; ++i) {
        const auto level = int16_t(i * kRampUnit);
        renderer->GradientRamp(TPaintSlot::Fill)[i] = {level, level, level, 255 * kRampUnit};
    }
    for (const int side : {60, 240}) MeasureShapes(*renderer, side);
    renderer->Release();
}
