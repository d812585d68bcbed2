#include "platform/core/cpu_info.h"

#include <cpuid.h>

#include <array>
#include <cstring>

namespace {

constexpr unsigned kBytesPerKiB = 1024;
constexpr unsigned kVendorLeaf = 0, kSignatureLeaf = 1, kFirstExtendedLeaf = 0x80000000, kAmdFeatureLeaf = 0x80000001;

struct TRegisters {
    unsigned Eax = 0, Ebx = 0, Ecx = 0, Edx = 0;
};

/// Zeros for a leaf beyond the highest that the processor knows.
TRegisters Identify(unsigned leaf, unsigned subleaf = 0) {
    TRegisters r;
    __cpuid_count(leaf, subleaf, r.Eax, r.Ebx, r.Ecx, r.Edx);
    const unsigned range = leaf & kFirstExtendedLeaf;
    return leaf <= __get_cpuid_max(range, nullptr) ? r : TRegisters{};
}

/// A field of a register, as the processor manuals lay it out.
struct TField {
    int Low, Count;
};

unsigned Bits(unsigned value, TField field) { return value >> field.Low & ((1u << field.Count) - 1); }

std::string VendorOf(const TRegisters& leaf) {
    constexpr std::size_t kPart = sizeof leaf.Ebx;
    std::array<char, 3 * kPart> name;
    std::memcpy(name.data(), &leaf.Ebx, kPart);
    std::memcpy(name.data() + kPart, &leaf.Edx, kPart);
    std::memcpy(name.data() + 2 * kPart, &leaf.Ecx, kPart);
    return {name.begin(), name.end()};
}

void ReadSignature(TCPUInfo& info) {
    constexpr TField kModel{4, 4}, kFamily{8, 4}, kExtendedModel{16, 4}, kExtendedFamily{20, 8};
    constexpr unsigned kExtendedFamilyBase = 15, kExtendedModelFamily = 6;
    const unsigned signature = Identify(kSignatureLeaf).Eax;
    const unsigned family = Bits(signature, kFamily), model = Bits(signature, kModel);
    info.Family = int(family == kExtendedFamilyBase ? family + Bits(signature, kExtendedFamily) : family);
    const bool hasExtendedModel = family == kExtendedFamilyBase || family == kExtendedModelFamily;
    info.Model = int(hasExtendedModel ? model | Bits(signature, kExtendedModel) << kModel.Count : model);
}

/// The processor names the control bits that it accepts in the state that FXSAVE stores; setting another one faults.
bool AcceptsDenormalsAreZero() {
    constexpr std::size_t kMaskOffset = 28;
    constexpr std::uint32_t kMaskOfOlderProcessors = 0xFFBF;  // stored as 0 by those that predate the field
    constexpr std::uint32_t kDenormalsAreZero = 0x40;
    constexpr std::size_t kStateBytes = 512;
    alignas(16) std::uint8_t state[kStateBytes] = {};
    asm volatile("fxsave %0" : "=m"(state));
    std::uint32_t mask;
    std::memcpy(&mask, state + kMaskOffset, sizeof mask);
    return (mask ? mask : kMaskOfOlderProcessors) & kDenormalsAreZero;
}

/// Walks the list of caches that Intel's leaf 4, or AMD's leaf 0x8000001D, describes. False when there is none.
bool ReadCacheList(TCPUInfo& info, unsigned leaf) {
    enum { kNoMore = 0, kData = 1, kInstructions = 2 };
    constexpr TField kType{0, 5}, kLevel{5, 3}, kLineBytes{0, 12}, kPartitions{12, 10}, kWays{22, 10};
    bool found = false;
    for (unsigned index = 0;; ++index) {
        const TRegisters r = Identify(leaf, index);
        const unsigned type = Bits(r.Eax, kType);
        if (type == kNoMore) return found;
        found = true;
        if (type == kInstructions) continue;
        // Each field, and the number of sets in ECX, holds one less than the count.
        const unsigned long long bytes = (Bits(r.Ebx, kWays) + 1ull) * (Bits(r.Ebx, kPartitions) + 1) *
                                         (Bits(r.Ebx, kLineBytes) + 1) * (r.Ecx + 1ull);
        const int size = int(bytes / kBytesPerKiB);
        switch (Bits(r.Eax, kLevel)) {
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
    if (Identify(kAmdFeatureLeaf).Ecx & kTopologyExtensions && ReadCacheList(info, kAmdCaches)) return;
    // Older processors of AMD give only the sizes: in KiB, and the third level in blocks of 512 KiB.
    constexpr TField kL1DataKiB{24, 8}, kL2KiB{16, 16}, kL3Blocks{18, 14};
    constexpr unsigned kKiBPerL3Block = 512;
    info.L1DataCache = int(Bits(Identify(kAmdL1).Ecx, kL1DataKiB));
    const TRegisters sizes = Identify(kAmdL2L3);
    info.L2Cache = int(Bits(sizes.Ecx, kL2KiB));
    info.L3Cache = int(Bits(sizes.Edx, kL3Blocks) * kKiBPerL3Block);
}

TCPUInfo Detect() {
    TCPUInfo info;
    info.Vendor = VendorOf(Identify(kVendorLeaf));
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
