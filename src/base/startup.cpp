#include "base/startup.h"

#include <optional>

#include "base/animation/anim_client.h"
#include "base/font/font_presets.h"
#include "base/fpu.h"
#include "base/renderer_binding.h"
#include "base/vector_primitives.h"

namespace {

constexpr TStartupStep kSteps[] = {
    {ApplyMxcsr},
    {[] { BindVecPrims(); }, UnloadVecPrims},
    {[] { BindAggCreateInstance(); }, [] { AggCreateInstance = nullptr; }},
    {InitQuickFonts, DoneQuickFonts},
    {StartAnimation, StopAnimation},
};

std::optional<TStartupSequence> running;

}  // namespace

constinit const TStartupStep kBaseStartup{[] { running.emplace(kSteps); }, [] { running.reset(); }};
