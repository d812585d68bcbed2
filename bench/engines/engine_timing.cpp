// Times the three engines in the DLLs that ship, which it finds beside itself.
#include "block_timing.h"
#include "support/bare_engines.h"

int main() {
    const std::vector<float> voice = Voice();
    TimeBlocks("granular", voice, Granular);
    TimeBlocks("PSOLA", voice, PSOLA);
    TimeBlocks("PSOLA+loop", voice, LoopedPSOLA);
    TimeBlocks("chorus", voice, Chorus);
}
