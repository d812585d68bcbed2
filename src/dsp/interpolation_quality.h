// The interpolation setting that resamplers start from. Any thread.
#pragma once

inline constexpr int kLowestInterpolationQuality = 1;
inline constexpr int kHighestInterpolationQuality = 10;

/// The points of a setting, as TResampler::SetQuality takes them. A setting outside 1..10 gives linear interpolation.
int InterpolationPointsOf(int setting);

/// The current setting, 4 until it is changed, and its points.
int InterpolationQuality();
int InterpolationPoints();
void SetInterpolationQuality(int setting);
