// Where Windows enters each of our DLLs. The statically linked C++ run-time takes for granted that it lives as long as
// the process: it never frees its thread-local-storage slot, of which a process has only 1088, nor the handles behind
// guarded statics, nor those of a thread that lives on, nor the memory that it sets aside for exceptions. A host loads
// and unloads plug-ins all day, so we note what the run-time takes, and give back at the end what it still holds.
//
// cmake/targets.cmake names the entry point, and has the linker route the run-time's calls through here. Our own code
// creates its handles through the wide functions, and so is not noted.
#include <array>
#include <atomic>

#include "abi/win32.h"

/// Calls of the imported function `name` go to `standIn`, which reaches the real one through REAL(name).
#define STAND_IN_FOR(name, standIn) constinit decltype(&name) __wrap___imp_##name = standIn
#define REAL(name) __real___imp_##name

extern "C" {
extern decltype(&TlsAlloc) REAL(TlsAlloc);
extern decltype(&TlsFree) REAL(TlsFree);
extern decltype(&CreateEventA) REAL(CreateEventA);
extern decltype(&CreateSemaphoreA) REAL(CreateSemaphoreA);
extern decltype(&DuplicateHandle) REAL(DuplicateHandle);
extern decltype(&CloseHandle) REAL(CloseHandle);

/// Runs the static constructors, `DllMain` and the static destructors.
BOOL WINAPI DllMainCRTStartup(HINSTANCE module, DWORD reason, void* processIsEnding);
/// What the run-time does when a thread begins or ends.
extern PIMAGE_TLS_CALLBACK __xl_f;  // NOLINT(bugprone-reserved-identifier): the run-time's own name
}

namespace __gnu_cxx {
/// Frees the memory that the run-time keeps for throwing exceptions when there is no other, some 70 KB.
void __freeres() noexcept;  // NOLINT(bugprone-reserved-identifier): the run-time's own name
}  // namespace __gnu_cxx

namespace {

/// A set without a lock, for any thread. It cannot hold 0, and what does not fit is not noted.
template <class T>
class THeld {
public:
    T Add(T value) {
        if (value) Replace({}, value);
        return value;
    }

    void Remove(T value) {
        if (value) Replace(value, {});
    }

    void Drain(auto release) {
        for (std::atomic<T>& place : FPlaces) {
            if (const T value = place.exchange({})) release(value);
        }
    }

private:
    void Replace(T former, T next) {
        for (std::atomic<T>& place : FPlaces) {
            T expected = former;
            if (place == former && place.compare_exchange_strong(expected, next)) return;
        }
    }

    static constexpr std::size_t kMostHeld = 256;
    std::array<std::atomic<T>, kMostHeld> FPlaces{};
};

constinit THeld<HANDLE> handles;
/// Each plus one, which also turns TLS_OUT_OF_INDEXES into 0.
constinit THeld<DWORD> slots;

void ReleaseRuntimeState() {
    __xl_f(nullptr, DLL_THREAD_DETACH, nullptr);
    handles.Drain(REAL(CloseHandle));
    slots.Drain([](DWORD slot) { REAL(TlsFree)(slot - 1); });
    __gnu_cxx::__freeres();
}

}  // namespace

extern "C" {

STAND_IN_FOR(TlsAlloc, [] { return slots.Add(REAL(TlsAlloc)() + 1) - 1; });
STAND_IN_FOR(TlsFree, [](DWORD slot) {
    slots.Remove(slot + 1);
    return REAL(TlsFree)(slot);
});

STAND_IN_FOR(CreateEventA, [](auto... args) { return handles.Add(REAL(CreateEventA)(args...)); });
STAND_IN_FOR(CreateSemaphoreA, [](auto... args) { return handles.Add(REAL(CreateSemaphoreA)(args...)); });
STAND_IN_FOR(DuplicateHandle, [](HANDLE from, HANDLE original, HANDLE to, HANDLE* copy, auto... rest) {
    const BOOL isCopied = REAL(DuplicateHandle)(from, original, to, copy, rest...);
    if (isCopied && copy && to == GetCurrentProcess()) handles.Add(*copy);
    return isCopied;
});
STAND_IN_FOR(CloseHandle, [](HANDLE handle) {
    handles.Remove(handle);
    return REAL(CloseHandle)(handle);
});

BOOL WINAPI LibraryEntry(HINSTANCE module, DWORD reason, void* processIsEnding) {
    const BOOL result = DllMainCRTStartup(module, reason, processIsEnding);
    if (reason == DLL_PROCESS_DETACH && !processIsEnding) ReleaseRuntimeState();
    return result;
}
}
