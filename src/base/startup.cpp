#include "base/startup.h"

#include <optional>

#include "base/fpu.h"
#include "base/renderer_binding.h"
#include "base/vector_primitives.h"

namespace {

constexpr TStartupStep kSteps[] = {
    {ApplyMxcsr},
    {[] { BindVecPrims(); }, UnloadVecPrims},
    {[] { BindAggCreateInstance(); }, [] { AggCreateInstance = nullptr; }},
};

std::optional<TStartupSequence> running;

}  // namespace

constinit const TStartupStep kBaseStartup{[] { running.emplace(kSteps); }, [] { running.reset(); }};
