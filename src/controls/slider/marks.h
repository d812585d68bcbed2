// What stands beside a slider's rail: the pause marks and the ruler.
#pragma once

#include "controls/slider/slider_scene.h"

/// How many pixels beyond the slider's side marks of this style need.
int PauseMarkReach(TVectorSliderPauseStepStyle style, const TDispMetrics& metrics);

void PaintPauseMarks(const TSliderScene& scene);
void PaintRuler(const TSliderScene& scene);
