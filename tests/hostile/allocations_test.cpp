// Steady rendering takes no memory, counted where the plug-ins take it: at the imports of every library of theirs.
#include <atomic>
#include <thread>

#include "support/plugin/shipped_plugs.h"
#include "support/ui/pump.h"
#include "vsthost/guards/api_hook.h"

namespace {

constexpr int kRate = 48000;
constexpr int kBlock = 128;
// 48000 / 128 = 375 blocks, one second, in which allocations are still allowed; the 1500 steady
// blocks after it last four.
constexpr int kWarmUpBlocks = kRate / kBlock;
constexpr int kSteadyBlocks = 4 * kRate / kBlock;

const wchar_t* const kReleaseLibraries[] = {L"Tonewarp_x64.dll", L"VelvetSwirl_x64.dll", L"engine_x64.dll",
                                            L"qndsp_x64.dll",    L"vecprims_v2_x64.dll", L"GlyphVault_x64.dll",
                                            L"qnvideo_x64.dll"};

std::atomic<int> allAllocations = 0;
// One flag and one count for each thread, so what the editor takes on the main thread is not held
// against the audio thread.
thread_local bool isCounted = false;
thread_local int countedAllocations = 0;

void Note() {
    ++allAllocations;
    if (isCounted) ++countedAllocations;
}

template <class TFunction>
TFunction* Real(const char* library, const char* name) {
    // The hooks sit at the imports of the plug-ins' libraries, so the export found here is still
    // the real function and a counted call does not end up in itself.
    return FindExport<TFunction*>(GetModuleHandleA(library), name);
}

void* CountedMalloc(std::size_t size) {
    Note();
    static auto* const real = Real<void*(std::size_t)>("msvcrt.dll", "malloc");
    return real(size);
}
void* CountedCalloc(std::size_t count, std::size_t size) {
    Note();
    static auto* const real = Real<void*(std::size_t, std::size_t)>("msvcrt.dll", "calloc");
    return real(count, size);
}
void* CountedRealloc(void* memory, std::size_t size) {
    // Each call counts, even one that shrinks a block or leaves it in place.
    Note();
    static auto* const real = Real<void*(void*, std::size_t)>("msvcrt.dll", "realloc");
    return real(memory, size);
}
void* CountedAlignedMalloc(std::size_t size, std::size_t alignment) {
    Note();
    static auto* const real = Real<void*(std::size_t, std::size_t)>("msvcrt.dll", "_aligned_malloc");
    return real(size, alignment);
}
LPVOID WINAPI CountedHeapAlloc(HANDLE heap, DWORD flags, SIZE_T size) {
    Note();
    static auto* const real = Real<LPVOID WINAPI(HANDLE, DWORD, SIZE_T)>("kernel32.dll", "HeapAlloc");
    return real(heap, flags, size);
}
LPVOID WINAPI CountedVirtualAlloc(LPVOID address, SIZE_T size, DWORD type, DWORD protection) {
    Note();
    static auto* const real = Real<LPVOID WINAPI(LPVOID, SIZE_T, DWORD, DWORD)>("kernel32.dll", "VirtualAlloc");
    return real(address, size, type, protection);
}

struct TAllocator {
    const char* Library;
    const char* Function;
    void* Counted;
};

const TAllocator kAllocators[] = {
    {"msvcrt.dll", "malloc", reinterpret_cast<void*>(CountedMalloc)},
    {"msvcrt.dll", "calloc", reinterpret_cast<void*>(CountedCalloc)},
    {"msvcrt.dll", "realloc", reinterpret_cast<void*>(CountedRealloc)},
    {"msvcrt.dll", "_aligned_malloc", reinterpret_cast<void*>(CountedAlignedMalloc)},
    {"kernel32.dll", "HeapAlloc", reinterpret_cast<void*>(CountedHeapAlloc)},
    {"kernel32.dll", "VirtualAlloc", reinterpret_cast<void*>(CountedVirtualAlloc)},
};

/// Counts the allocations of every library of the release that is loaded, for as long as it lives.
class TAllocationCounter {
public:
    TAllocationCounter() {
        for (const wchar_t* name : kReleaseLibraries) {
            const HMODULE module = GetModuleHandleW(name);
            // A plug-in loads only some of these libraries. One that is loaded after the counter
            // is built goes uncounted, so the instance has to exist first.
            if (!module) continue;
            for (const TAllocator& allocator : kAllocators) {
                // Held by pointer, so a hook keeps its address when the vector grows.
                auto& hook =
                    FHooks.emplace_back(std::make_unique<TApiHook>(allocator.Library, allocator.Function, module));
                // Hook is called for every pair, also after one has succeeded. A library need not
                // import all six functions, so one success is enough for HookedAny.
                FHookedAny |= hook->Hook(allocator.Counted);
            }
        }
    }

    bool HookedAny() const { return FHookedAny; }

private:
    std::vector<std::unique_ptr<TApiHook>> FHooks;
    bool FHookedAny = false;
};

class SteadyRendering : public testing::TestWithParam<const char*> {
protected:
    SteadyRendering() { Plug.Prepare(kRate, kBlock); }

    TPlugDriver Plug{GetParam()};
};

TEST_P(SteadyRendering, AllocatesNothingWhileTheEditorShowsIt) {
    // Built after the fixture has loaded the plug-in and destroyed before the fixture is, so the
    // hooks go while the libraries are still there.
    const TAllocationCounter counter;
    ASSERT_TRUE(counter.HookedAny());
    const int before = allAllocations;
    Plug.OpenEditor();
    // Without this check, a counter that sees nothing would pass as a plug-in that takes nothing.
    EXPECT_GT(allAllocations, before) << "the counter sees what the libraries take";

    // The -1 cannot be mistaken for a result: the test passes only if the audio thread has stored
    // its count.
    std::atomic<int> blocks = 0, steadyAllocations = -1;
    std::jthread audio([&] {
        const TSignal tone = Interleaved(Sawtooth(kBlock, 220, kRate), SineWave(kBlock, 330, kRate));
        TSignal output(tone.size());
        for (int block = 0; block < kWarmUpBlocks + kSteadyBlocks; ++block, ++blocks) {
            // Set before each block by the rendering thread itself, as the flag is its own; it
            // turns true at block 375.
            isCounted = block >= kWarmUpBlocks;
            RenderBlock(Plug, tone.data(), output.data(), kBlock);
        }
        // The count belongs to this thread and is gone when the thread ends, so it is copied out
        // here.
        steadyAllocations = countedAllocations;
    });
    // The editor shows the sound meanwhile, and may take what it likes.
    EXPECT_TRUE(PumpUntil([&] { return blocks == kWarmUpBlocks + kSteadyBlocks; }));
    // The last block is announced before the count is stored, so the count may be read only after
    // the join.
    audio.join();
    EXPECT_EQ(steadyAllocations, 0);
    Plug.CloseEditor();
}

INSTANTIATE_TEST_SUITE_P(Hostile, SteadyRendering, testing::ValuesIn(kShippedPlugs), PlugName);

}  // namespace
