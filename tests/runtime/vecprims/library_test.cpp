#include <gtest/gtest.h>

#include <bit>

#include "abi/vecprims.h"
#include "abi/vector_renderer.h"
#include "abi/win32.h"

namespace {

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

}  // namespace
