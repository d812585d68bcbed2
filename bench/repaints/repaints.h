// Repaints of controls, each as a multiple of copying the pixels of a whole editor.
#pragma once

#include "graphics/dib.h"
#include "support/timing.h"

inline constexpr char kCopyYardstick[] = "memcpy of 747 x 280";

/// Each paints into `target`; `copySeconds` is what one copy of such a bitmap takes.
void ReportKnobRepaints(TDIB& target, double copySeconds);
void ReportSliderRepaints(TDIB& target, double copySeconds);
