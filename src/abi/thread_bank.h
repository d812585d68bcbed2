// The process-wide worker threads of GlyphVault, and the record that describes a job to them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/method.h"

struct TThreadBankJob;

/// One piece of a job.
struct TThreadBankSlot {
    int64_t Reserved0 = 0;
    int64_t Index = 0;
    TThreadBankJob* Job = nullptr;
    int64_t Reserved1 = 0;
};
static_assert(sizeof(TThreadBankSlot) == 32);

/// Called once a slot, on the workers, for several slots at a time.
using TThreadBankWork = TMethod<void(TThreadBankSlot*)>;

/// The head of a block of memory in which the slots follow.
struct TThreadBankJob {
    int32_t Count = 0;  ///< Slots to run. The owner may lower it between runs.
    int32_t Version = 2;
    TThreadBankWork Work{};
    void* DoneEvent = nullptr;  ///< An auto-reset event of the owner's.
    int32_t Unfinished = 0;     ///< The bank's own.
    uint8_t Reserved[28] = {};

    TThreadBankSlot* Slots() { return reinterpret_cast<TThreadBankSlot*>(this + 1); }
};
static_assert(sizeof(TThreadBankJob) == 64 && offsetof(TThreadBankJob, Work) == 8);
static_assert(offsetof(TThreadBankJob, DoneEvent) == 24 && offsetof(TThreadBankJob, Unfinished) == 32);

/// May be called from any thread but its own workers.
class ISharedThreadBank {
public:
    /// Once for each acquisition. The last one waits for the workers to end, so never under the loader lock.
    virtual void Release() noexcept = 0;
    virtual int32_t ThreadCount() noexcept = 0;
    /// The job must stay as it is until WaitForJob has returned.
    virtual void StartJob(TThreadBankJob* job) noexcept = 0;
    virtual void WaitForJob(TThreadBankJob* job) noexcept = 0;

protected:
    ~ISharedThreadBank() = default;
};

/// The version to ask AcquireSharedThreadBank for.
constexpr int32_t kThreadBankVersion = 1;
