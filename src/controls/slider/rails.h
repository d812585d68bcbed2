#pragma once

#include "controls/slider/slider_scene.h"

/// The rail and its fill, which it records in the scene.
void PaintRail(TSliderScene& scene);
