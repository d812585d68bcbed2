#pragma once

/// Settings of the granular engine that suit one interval.
struct TGrainCharacter {
    float Milliseconds, Density, SpacingJitter, PositionJitter;
};

/// `position` runs from 0 (an octave down) to 1 (an octave up); `blend` from the first set of curves (0) to the
/// second (1).
TGrainCharacter GrainCharacter(float position, float blend);
