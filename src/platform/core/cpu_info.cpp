#include "platform/core/cpu_info.h"

namespace {

TCPUInfo Detect() {
    __builtin_cpu_init();
    TCPUInfo info{isSSE2};
    info.InstructionSets.Set(isSSE3, __builtin_cpu_supports("sse3"));
    info.InstructionSets.Set(isAVX, __builtin_cpu_supports("avx"));
    info.InstructionSets.Set(isAVX2, __builtin_cpu_supports("avx2"));
    return info;
}

}  // namespace

const TCPUInfo& CPUInfo() {
    static const TCPUInfo info = Detect();
    return info;
}
