// What the processor offers, read once, for the code that chooses between kernels and sets the floating-point state.
#pragma once

#include <cstdint>
#include <string>

#include "abi/flags.h"

enum TInstructionSet : std::uint32_t {
    isSSE2 = 0x80,
    isSSE3 = 0x100,
    isAVX = 0x40000,  ///< also saved by the operating system, so usable
    isAVX2 = 0x80000,
};
FLAG_SET(TInstructionSets, TInstructionSet);

struct TCPUInfo {
    std::string Vendor;  ///< the twelve characters that the processor names its maker with, "GenuineIntel", ...
    /// As the makers count them: the extended family is added to a base family of 15, and the extended model is the
    /// high half of the model in families 6 and 15.
    int Family = 0;
    int Model = 0;
    TInstructionSets InstructionSets;
    /// The control register of SSE accepts the bit that reads denormal inputs as zero.
    bool DenormalsAreZero = false;
    /// Sizes in KiB, 0 for a level that the processor does not have or does not describe.
    int L1DataCache = 0;
    int L2Cache = 0;
    int L3Cache = 0;
};

const TCPUInfo& CPUInfo();
