/*
 * Compares what CPUInfo reports with what the operating system says of the same processor.
 * ReadSystemView has one version for the Windows registry and one for Linux's proc and sys files,
 * and both fill the same structure. What a system does not list stays empty, and the test then
 * skips that comparison. A second test sets the processor's control register and watches whether a
 * denormal input really counts as zero.
 */
#include "platform/core/cpu_info.h"

#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#ifdef _WIN32
#include "platform/core/registry.h"
#include "platform/core/text.h"
#endif

namespace {

/// What the operating system says of the first processor, read by means of its own.
struct TSystemView {
    std::string Vendor;
    // Stays -1 if the system's text cannot be read, which no real family or model equals, so the
    // comparison fails instead of passing unnoticed.
    int Family = -1, Model = -1;
    std::set<std::string> Flags;    ///< empty where the system does not list them
    std::map<int, int> CacheSizes;  ///< KiB of the data or unified cache of each level; empty where not listed
};

#ifdef _WIN32
TSystemView ReadSystemView() {
    const TRegistry processor(HKEY_LOCAL_MACHINE, L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0");
    TSystemView view;
    view.Vendor = ToUtf8(processor.ReadString(L"VendorIdentifier").value_or(L""));
    std::smatch found;
    const std::string identifier = ToUtf8(processor.ReadString(L"Identifier").value_or(L""));
    if (std::regex_search(identifier, found, std::regex("Family (\\d+) Model (\\d+)"))) {
        view.Family = std::stoi(found[1]);
        view.Model = std::stoi(found[2]);
    }
    return view;
}
#else
std::string ReadLine(const std::string& path) {
    std::string line;
    // A file that cannot be opened gives an empty line, which ends the search for caches below.
    std::getline(std::ifstream(path), line);
    return line;
}

TSystemView ReadSystemView() {
    TSystemView view;
    std::ifstream cpuinfo("/proc/cpuinfo");
    // An empty line closes the block of the first processor, so later ones are not read.
    for (std::string line; std::getline(cpuinfo, line) && !line.empty();) {
        const auto colon = line.find(':');
        if (colon == line.npos) continue;
        // The key ends at the first tab or colon. That keeps "model" apart from "model name",
        // which would otherwise overwrite the number.
        const std::string key = line.substr(0, line.find_first_of("\t:")), value = line.substr(colon + 1);
        std::istringstream words(value);
        if (key == "vendor_id") words >> view.Vendor;
        if (key == "cpu family") words >> view.Family;
        if (key == "model") words >> view.Model;
        if (key == "flags") view.Flags = {std::istream_iterator<std::string>(words), {}};
    }
    for (int index = 0;; ++index) {
        const std::string folder = "/sys/devices/system/cpu/cpu0/cache/index" + std::to_string(index) + "/";
        const std::string size = ReadLine(folder + "size");
        if (size.empty()) break;
        // Level 1 has an instruction cache too, which would replace the data cache in the map.
        if (ReadLine(folder + "type") != "Instruction")
            view.CacheSizes[std::stoi(ReadLine(folder + "level"))] = std::stoi(size);
    }
    return view;
}
#endif

}  // namespace

TEST(CPUInfo, AgreesWithWhatTheSystemSaysOfTheProcessor) {
    const TCPUInfo& info = CPUInfo();
    const TSystemView system = ReadSystemView();
    ASSERT_FALSE(system.Vendor.empty());
    EXPECT_EQ(info.Vendor, system.Vendor);
    EXPECT_EQ(info.Family, system.Family);
    EXPECT_EQ(info.Model, system.Model);

    if (!system.Flags.empty()) {
        // Linux lists SSE3 under the name pni.
        const std::pair<TInstructionSet, const char*> flags[] = {
            {isSSE2, "sse2"}, {isSSE3, "pni"}, {isAVX, "avx"}, {isAVX2, "avx2"}};
        for (const auto& [set, name] : flags)
            EXPECT_EQ(info.InstructionSets.Has(set), system.Flags.contains(name)) << name;
    }
    if (!system.CacheSizes.empty()) {
        const std::map<int, int> caches = {{1, info.L1DataCache}, {2, info.L2Cache}, {3, info.L3Cache}};
        std::map<int, int> listed = system.CacheSizes;
        // A level that the system does not list must be reported as 0.
        for (const int level : {1, 2, 3}) listed.try_emplace(level, 0);
        EXPECT_EQ(caches, listed);
    }
}

TEST(CPUInfo, DenormalsAreReadAsZeroExactlyWhereItSaysSo) {
    const bool accepted = CPUInfo().DenormalsAreZero;
#ifdef _WIN32
    EXPECT_EQ(accepted, bool(IsProcessorFeaturePresent(PF_SSE_DAZ_MODE_AVAILABLE)));
#endif
    // Asked for only where it is said to work, since elsewhere setting the bit faults. Without flushing results,
    // only the reading of the input as zero can give zero.
    const unsigned saved = _mm_getcsr();
    constexpr unsigned kDenormalsAreZero = 0x40, kFlushToZero = 0x8000;
    _mm_setcsr((saved & ~kFlushToZero) | (accepted ? kDenormalsAreZero : 0));
    // Volatile keeps the multiplication at run time, under the mode just set. 1e-40 lies below the
    // smallest normal float, about 1.2e-38.
    volatile float denormal = 1e-40f;
    const float doubled = denormal * 2;
    // Restored before the comparison, which would otherwise read 2e-40 as zero too and hold for
    // either result.
    _mm_setcsr(saved);
    EXPECT_EQ(doubled, accepted ? 0.0f : 2e-40f);
}
