// The curves are tuned by ear: straight pieces over the position c, with d its distance from unison.
#include "engines/pitch/grain_character.h"

namespace {

constexpr float kUnison = 0.5f;

struct TCurvePair {
    float First, Second;

    float Blended(float blend) const { return First * (1 - blend) + Second * blend; }
};

TCurvePair LengthCurves(float c, float d) {
    if (c < kUnison) return {0.79f - c * 0.68f, c * 0.5f + 0.75f};
    return {d * 1.08f + 0.45f, 1 - d * 0.8f};
}

TCurvePair DensityCurves(float c, float d) {
    if (c < kUnison) return {0.92f - c * 1.04f, 0.87f - c * 1.1f};
    return {d * 0.72f + 0.4f, 0.32f};
}

TCurvePair SpacingJitterCurves(float c, float d) {
    if (c < kUnison) return {0.17f - c * 0.34f, 0};
    return {c < 0.55f ? 0 : (c - 0.55f) * 0.3778f, c < 0.54f ? d * 2.75f : 0.11f};
}

/// Only the first set moves the grains' starts, by the sum of two curves.
TCurvePair PositionJitterCurves(float c, float d) {
    const float broad = c < kUnison ? 0.12f - c * 0.24f : c < 0.7f ? d * 2.25f : (c - 0.7f) * 0.4667f + 0.45f;
    const float notched = c < 0.46f     ? c * 0.24f
                          : c < kUnison ? 0.12f - (c - 0.46f) * 3
                          : c < 0.52f   ? d * 4
                                        : (c - 0.52f) * 0.0417f + 0.08f;
    return {broad + notched, 0};
}

}  // namespace

TGrainCharacter GrainCharacter(float position, float blend) {
    const float distance = position - kUnison;
    return {
        .Milliseconds = LengthCurves(position, distance).Blended(blend) * 133.73f + 2.27f,
        .Density = DensityCurves(position, distance).Blended(blend) * 4 + 1,
        .SpacingJitter = SpacingJitterCurves(position, distance).Blended(blend),
        .PositionJitter = PositionJitterCurves(position, distance).Blended(blend),
    };
}
