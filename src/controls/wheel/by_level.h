#pragma once

/// A number that changes as a control lights up or is pressed, from level 0 to level 1.
struct TByLevel {
    float AtRest = 0;
    float Gain = 0;

    constexpr float At(float level) const { return AtRest + Gain * level; }
};
