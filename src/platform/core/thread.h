#pragma once

#include <atomic>

#include "abi/win32.h"
#include "platform/core/object.h"

/// A thread that runs `Execute`. Its owner waits for it before destroying it, and never under the loader lock.
class TThread : public TObject {
public:
    ~TThread() override;

    /// Raises when Windows has no thread to give.
    void Start();
    /// Asks `Execute` to return; it has to look at `Terminated` itself.
    void Terminate() { FTerminated = true; }
    bool Terminated() const { return FTerminated; }
    /// Returns when the thread has ended, answering the messages that are sent to this one meanwhile.
    void WaitFor();

    HANDLE Handle() const { return FHandle; }
    DWORD ThreadID() const { return FThreadID; }

protected:
    /// An exception ends the thread, and nothing else.
    virtual void Execute() = 0;

private:
    static DWORD WINAPI Run(void* self);

    HANDLE FHandle = nullptr;
    DWORD FThreadID = 0;
    std::atomic<bool> FTerminated = false;
};

/// A re-entrant lock, for `std::scoped_lock` and `std::unique_lock`.
class TCriticalSection {
public:
    TCriticalSection() { InitializeCriticalSection(&FSection); }
    TCriticalSection(const TCriticalSection&) = delete;
    TCriticalSection& operator=(const TCriticalSection&) = delete;
    ~TCriticalSection() { DeleteCriticalSection(&FSection); }

    void lock() { EnterCriticalSection(&FSection); }
    void unlock() { LeaveCriticalSection(&FSection); }

private:
    CRITICAL_SECTION FSection;
};
