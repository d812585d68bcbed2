#pragma once

#include "controls/slider/slider_scene.h"

/// The rail and its fill, which it records in the scene along with the room and colour left for the marks.
void PaintRail(TSliderScene& scene);
