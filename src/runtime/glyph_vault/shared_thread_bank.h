#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "abi/thread_bank.h"

/// Workers that run from the first acquisition to the last release, and sleep while no slot is waiting.
class TSharedThreadBank final : public ISharedThreadBank {
public:
    ~TSharedThreadBank();

    /// Null when no thread can be started.
    ISharedThreadBank* Acquire();
    void Release() noexcept override;

    int32_t ThreadCount() noexcept override { return static_cast<int32_t>(FWorkers.size()); }
    void StartJob(TThreadBankJob* job) noexcept override;
    void WaitForJob(TThreadBankJob* job) noexcept override;

private:
    struct TStartedJob {
        TThreadBankJob* Job;
        int NextSlot = 0;
    };

    void StartWorkers();
    void StopWorkers();
    void Work();
    TThreadBankSlot* WaitForSlot();

    std::mutex FUsersLock;
    int FUsers = 0;
    std::vector<std::thread> FWorkers;

    std::mutex FQueueLock;
    std::condition_variable FQueueChanged;
    std::deque<TStartedJob> FQueue;
    bool FStopping = false;
};
