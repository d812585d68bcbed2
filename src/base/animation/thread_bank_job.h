// Runs work that splits into independent pieces on the shared worker threads.
#pragma once

#include <cstddef>
#include <vector>

#include "abi/thread_bank.h"
#include "platform/ui/handles.h"

/// A hold on the thread bank together with one job for it. For one thread at a time.
class TThreadBankClient {
public:
    TThreadBankClient() = default;
    TThreadBankClient(const TThreadBankClient&) = delete;
    TThreadBankClient& operator=(const TThreadBankClient&) = delete;
    ~TThreadBankClient() { ReleaseThreadBank(); }

    /// Builds a job of count slots, or of one a worker when count < 1, indexed from firstIndex. It replaces an earlier
    /// one. When there is no bank nothing changes and the answer is false.
    bool AcquireThreadBank(int count, int firstIndex, TThreadBankWork work);
    void ReleaseThreadBank();

    /// 0 without a bank.
    int SlotCount() const { return FSlotCount; }

    /// Runs all slots, or only the first count, and returns when they have finished. Does nothing without a bank.
    void RunThreadBankJob() { RunThreadBankJob(FSlotCount); }
    void RunThreadBankJob(int count);

private:
    ISharedThreadBank* FBank = nullptr;
    std::vector<std::byte> FMemory;
    TThreadBankJob* FJob = nullptr;  // in FMemory
    TKernelHandle FDoneEvent;
    int FSlotCount = 0;
};
