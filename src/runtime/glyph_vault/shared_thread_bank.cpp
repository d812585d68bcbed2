/*
 * Spreads the slots of a job over threads that all users share. StartJob queues the job, the
 * workers take its slots in order, and whichever thread finishes the last one sets the event that
 * WaitForJob waits for. FUsersLock covers starting and stopping the threads, FQueueLock the queue.
 */
#include "runtime/glyph_vault/shared_thread_bank.h"

#include <xmmintrin.h>

#include <algorithm>
#include <atomic>
#include <span>

#include "abi/win32.h"

namespace {

// The jobs draw pictures; the other processors are left to the host's audio.
constexpr unsigned kMaxWorkers = 8;

void RunSlot(TThreadBankSlot& slot) {
    TThreadBankJob& job = *slot.Job;
    try {
        job.Work.Fire(&slot);
    } catch (...) {
        OutputDebugStringW(L"GlyphVault: a piece of a job raised an exception.");
    }
    // Reached after an exception too, or the waiter would never wake. The job is not touched once
    // its event is set, as its owner may free it then.
    if (--std::atomic_ref(job.Unfinished) == 0) SetEvent(job.DoneEvent);
}

}  // namespace

/// Workers are left only when the process ends with the bank still held, and then the system has ended them.
TSharedThreadBank::~TSharedThreadBank() {
    for (std::thread& worker : FWorkers) worker.detach();
}

ISharedThreadBank* TSharedThreadBank::Acquire() {
    const std::lock_guard lock(FUsersLock);
    if (FUsers == 0) StartWorkers();
    if (FWorkers.empty()) return nullptr;
    ++FUsers;
    return this;
}

void TSharedThreadBank::Release() noexcept {
    const std::lock_guard lock(FUsersLock);
    if (--FUsers == 0) StopWorkers();
}

void TSharedThreadBank::StartWorkers() {
    FStopping = false;
    // hardware_concurrency gives 0 if the number is unknown.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers);
    try {
        while (FWorkers.size() < count) FWorkers.emplace_back(&TSharedThreadBank::Work, this);
    } catch (const std::exception&) {
        // Those that did start will do.
    }
}

void TSharedThreadBank::StopWorkers() {
    {
        // Without the lock, a worker about to sleep could miss both the flag and the wake-up.
        const std::lock_guard lock(FQueueLock);
        FStopping = true;
    }
    FQueueChanged.notify_all();
    for (std::thread& worker : FWorkers) worker.join();
    FWorkers.clear();
}

void TSharedThreadBank::StartJob(TThreadBankJob* job) noexcept {
    // Set before queueing, since a worker may start counting down at once.
    job->Unfinished = job->Count;
    if (job->Count < 1) {
        SetEvent(job->DoneEvent);
        return;
    }
    try {
        const std::lock_guard lock(FQueueLock);
        FQueue.push_back({job});
    } catch (const std::bad_alloc&) {
        for (TThreadBankSlot& slot : std::span(job->Slots(), job->Count)) RunSlot(slot);
    }
    FQueueChanged.notify_all();
}

void TSharedThreadBank::WaitForJob(TThreadBankJob* job) noexcept { WaitForSingleObject(job->DoneEvent, INFINITE); }

void TSharedThreadBank::Work() {
    // The mode belongs to a thread, so each worker sets its own.
    _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON);
    while (TThreadBankSlot* slot = WaitForSlot()) RunSlot(*slot);
}

/// Null when the bank stops.
TThreadBankSlot* TSharedThreadBank::WaitForSlot() {
    std::unique_lock lock(FQueueLock);
    FQueueChanged.wait(lock, [this] { return FStopping || !FQueue.empty(); });
    // The queue is tested rather than FStopping, so that slots still waiting are run before the
    // workers end.
    if (FQueue.empty()) return nullptr;
    TStartedJob& started = FQueue.front();
    TThreadBankSlot* slot = started.Job->Slots() + started.NextSlot++;
    if (started.NextSlot == started.Job->Count) FQueue.pop_front();
    return slot;
}
