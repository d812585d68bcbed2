#include "platform/core/cpu_info.h"

#include <cpuid.h>

#include <array>
#include <cstring>

namespace {

struct TRegisters {
    unsigned Eax = 0, Ebx = 0, Ecx = 0, Edx = 0;
};

/// Zeros for a leaf beyond the highest that the processor knows.
TRegisters Identify(unsigned leaf, unsigned subleaf = 0) {
    TRegisters r;
    __cpuid_count(leaf, subleaf, r.Eax, r.Ebx, r.Ecx, r.Edx);
    return leaf & 0x80000000 ? (leaf <= __get_cpuid_max(0x80000000, nullptr) ? r : TRegisters{})
                             : (leaf <= __get_cpuid_max(0, nullptr) ? r : TRegisters{});
}

unsigned Bits(unsigned value, int low, int count) { return value >> low & ((1u << count) - 1); }

std::string VendorOf(const TRegisters& leaf0) {
    std::array<char, 12> name;
    std::memcpy(name.data(), &leaf0.Ebx, 4);
    std::memcpy(name.data() + 4, &leaf0.Edx, 4);
    std::memcpy(name.data() + 8, &leaf0.Ecx, 4);
    return {name.begin(), name.end()};
}

void ReadSignature(TCPUInfo& info) {
    constexpr unsigned kExtendedFamilyBase = 15, kExtendedModelFamily = 6;
    const unsigned signature = Identify(1).Eax;
    const unsigned family = Bits(signature, 8, 4), model = Bits(signature, 4, 4);
    info.Family = int(family == kExtendedFamilyBase ? family + Bits(signature, 20, 8) : family);
    const bool hasExtendedModel = family == kExtendedFamilyBase || family == kExtendedModelFamily;
    info.Model = int(hasExtendedModel ? model | Bits(signature, 16, 4) << 4 : model);
}

/// The processor names the control bits that it accepts in the state that FXSAVE stores; setting another one faults.
bool AcceptsDenormalsAreZero() {
    constexpr std::size_t kMaskOffset = 28;
    constexpr std::uint32_t kMaskOfOlderProcessors = 0xFFBF;  // stored as 0 by those that predate the field
    constexpr std::uint32_t kDenormalsAreZero = 0x40;
    alignas(16) std::uint8_t state[512] = {};
    asm volatile("fxsave %0" : "=m"(state));
    std::uint32_t mask;
    std::memcpy(&mask, state + kMaskOffset, sizeof mask);
    return (mask ? mask : kMaskOfOlderProcessors) & kDenormalsAreZero;
}

/// Walks the list of caches that Intel's leaf 4, or AMD's leaf 0x8000001D, describes. False when there is none.
bool ReadCacheList(TCPUInfo& info, unsigned leaf) {
    enum { kNoMore = 0, kData = 1, kInstructions = 2 };
    bool found = false;
    for (unsigned index = 0;; ++index) {
        const TRegisters r = Identify(leaf, index);
        const unsigned type = Bits(r.Eax, 0, 5);
        if (type == kNoMore) return found;
        found = true;
        if (type == kInstructions) continue;
        const unsigned long long bytes =
            (Bits(r.Ebx, 22, 10) + 1ull) * (Bits(r.Ebx, 12, 10) + 1) * (Bits(r.Ebx, 0, 12) + 1) * (r.Ecx + 1ull);
        const int size = int(bytes / 1024);
        switch (Bits(r.Eax, 5, 3)) {
            case 1:
                if (type == kData) info.L1DataCache = size;
                break;
            case 2: info.L2Cache = size; break;
            case 3: info.L3Cache = size; break;
        }
    }
}

void ReadCaches(TCPUInfo& info) {
    constexpr unsigned kIntelCaches = 4, kAmdCaches = 0x8000001D, kAmdL1 = 0x80000005, kAmdL2L3 = 0x80000006;
    constexpr unsigned kTopologyExtensions = 1u << 22;
    if (info.Vendor == "GenuineIntel") {
        ReadCacheList(info, kIntelCaches);
        return;
    }
    if (Identify(0x80000001).Ecx & kTopologyExtensions && ReadCacheList(info, kAmdCaches)) return;
    // Older processors of AMD give only the sizes.
    info.L1DataCache = int(Bits(Identify(kAmdL1).Ecx, 24, 8));
    const TRegisters sizes = Identify(kAmdL2L3);
    info.L2Cache = int(Bits(sizes.Ecx, 16, 16));
    info.L3Cache = int(Bits(sizes.Edx, 18, 14) * 512);
}

TCPUInfo Detect() {
    TCPUInfo info;
    info.Vendor = VendorOf(Identify(0));
    ReadSignature(info);
    __builtin_cpu_init();
    // The compiler's test of AVX includes the operating system's promise to save the registers.
    info.InstructionSets = isSSE2;
    info.InstructionSets.Set(isSSE3, __builtin_cpu_supports("sse3"));
    info.InstructionSets.Set(isAVX, __builtin_cpu_supports("avx"));
    info.InstructionSets.Set(isAVX2, __builtin_cpu_supports("avx2"));
    info.DenormalsAreZero = AcceptsDenormalsAreZero();
    ReadCaches(info);
    return info;
}

}  // namespace

const TCPUInfo& CPUInfo() {
    static const TCPUInfo info = Detect();
    return info;
}
