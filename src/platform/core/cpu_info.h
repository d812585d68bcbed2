#pragma once

#include <cstdint>

#include "abi/flags.h"

enum TInstructionSet : std::uint32_t {
    isSSE2 = 0x80,
    isSSE3 = 0x100,
    isAVX = 0x40000,  ///< also saved by the operating system, so usable
    isAVX2 = 0x80000,
};
FLAG_SET(TInstructionSets, TInstructionSet);

/// What the processor offers, for code that chooses between kernels.
struct TCPUInfo {
    TInstructionSets InstructionSets;
};

const TCPUInfo& CPUInfo();
