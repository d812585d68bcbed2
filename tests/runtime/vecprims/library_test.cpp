#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <functional>

#include "abi/vecprims.h"
#include "abi/vector_renderer.h"
#include "abi/win32.h"

namespace {

/// The slot of a virtual operation in its class's table, or -1 for anything else. A pointer to a virtual one holds
/// the slot's byte offset plus 1; one to a plain function holds its address, which is even, so that an inline
/// overload picked by mistake is told apart instead of passing as a slot far down the table.
template <class TOperation>
std::ptrdiff_t SlotOf(TOperation operation) {
    struct {
        std::ptrdiff_t Pointer, Adjustment;
    } raw;
    static_assert(sizeof raw == sizeof operation);
    std::memcpy(&raw, &operation, sizeof raw);
    if ((raw.Pointer & 1) == 0 || raw.Adjustment != 0) return -1;
    return (raw.Pointer - 1) / std::ptrdiff_t{sizeof(void*)};
}

template <class... TOperations>
std::array<std::ptrdiff_t, sizeof...(TOperations)> SlotsOf(TOperations... operations) {
    return {SlotOf(operations)...};
}

TEST(VecPrimsLibrary, ExportsEveryEntryAndAWorkingRenderer) {
    const HMODULE library = LoadLibraryW(L"Shared\\vecprims_v2_x64.dll");
    ASSERT_NE(library, nullptr);
#define EXPECT_EXPORT(result, name, parameters) EXPECT_NE(GetProcAddress(library, #name), nullptr) << #name;
    VECPRIMS_ENTRIES(EXPECT_EXPORT)

    const auto create = std::bit_cast<TAggCreateInstance>(GetProcAddress(library, "AggCreateInstance"));
    ASSERT_NE(create, nullptr);
    uint32_t pixel = 0;
    AggRenderer* renderer = create();
    renderer->AttachBuffer(&pixel, 1, 1, sizeof pixel);
    renderer->SetFillColor(0xFF030201);
    renderer->DrawEllipse(0, 0, 9, 9);
    renderer->Release();
    EXPECT_EQ(pixel, 0xFF010203);
    FreeLibrary(library);
}

TEST(VecPrimsLibrary, RendererSlotsKeepTheOrderOfTheLibrarysInterface) {
    using R = AggRenderer;
    using TPointTo = void (R::*)(double, double) noexcept;
    using TQuadTo = void (R::*)(double, double, double, double) noexcept;
    using TCurveTo = void (R::*)(double, double, double, double, double, double) noexcept;
    using TLinear = void (R::*)(double, double, double, double, TPaintSlot) noexcept;
    using TRadial = void (R::*)(double, double, double, double, double, TPaintSlot) noexcept;
    // The operations that callers of the library rely on, in its order; others may lie between them.
    const auto slots =
        SlotsOf(&R::Release, &R::AttachBuffer, &R::SetRenderOption, &R::SetFillColor, &R::SetLineColor,
                &R::SetLineWidth, &R::SetDrawMode, &R::ResetTransform, &R::Rotate, &R::Scale, &R::Translate,
                &R::BeginPath, TPointTo{&R::MoveTo}, TPointTo{&R::LineTo}, TQuadTo{&R::QuadTo}, TCurveTo{&R::CurveTo},
                &R::Ellipse, &R::ClosePath, &R::FillPath, &R::GradientRamp, TLinear{&R::SetLinearGradient},
                TRadial{&R::SetRadialGradient}, &R::SetClipBox, &R::HitTest, &R::SetResolutionScale, &R::SetContour);
    EXPECT_EQ(slots[0], 0);
    EXPECT_TRUE(std::ranges::adjacent_find(slots, std::greater_equal{}) == std::end(slots))
        << testing::PrintToString(slots);
}

}  // namespace
