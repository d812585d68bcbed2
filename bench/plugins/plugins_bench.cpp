// What the shipped plug-ins cost their host. Arguments name the sections to run; without any, all do.
#include <algorithm>
#include <string_view>

#include "plugins/subjects.h"
#include "support/voice.h"

int main(int argc, char** argv) {
    SetProcessDPIAware();
    const std::span chosen(argv + 1, argc - 1);
    const auto isChosen = [&](std::string_view name) { return chosen.empty() || std::ranges::count(chosen, name) > 0; };
    const std::vector<float> voice = Voice();
    if (isChosen("rendering")) MeasureRendering(voice);
    if (isChosen("editors")) MeasureEditors(voice);
    if (isChosen("instances")) MeasureInstances(voice);
}
