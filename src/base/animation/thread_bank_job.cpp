/*
 * Builds a job header and its slots in one block of memory, then has the shared bank run it while
 * the caller waits. RunThreadBankJob depends on the pointers that a successful AcquireThreadBank
 * leaves behind.
 */
#include "base/animation/thread_bank_job.h"

#include <algorithm>
#include <utility>

#include "base/font/glyph_vault_library.h"

bool TThreadBankClient::AcquireThreadBank(int count, int firstIndex, TThreadBankWork work) {
    TKernelHandle doneEvent(CreateEventW(nullptr, false, false, nullptr));
    // The new event stays in a local until the last check has passed, so a failure leaves an
    // earlier job usable.
    if (!doneEvent || !GlyphVault().AcquireSharedThreadBank) return false;
    if (!FBank) FBank = GlyphVault().AcquireSharedThreadBank(kThreadBankVersion);
    if (!FBank) return false;

    if (count < 1) count = FBank->ThreadCount();
    // Resizing may move the block, which leaves the old FJob dangling until it is rebuilt below.
    FMemory.resize(sizeof(TThreadBankJob) + count * sizeof(TThreadBankSlot));
    FDoneEvent = std::move(doneEvent);
    FSlotCount = count;
    FJob = new (FMemory.data()) TThreadBankJob{.Count = count, .Work = work, .DoneEvent = FDoneEvent.get()};
    for (int i = 0; i < count; ++i)
        new (FJob->Slots() + i) TThreadBankSlot{.Index = int64_t{firstIndex} + i, .Job = FJob};
    return true;
}

void TThreadBankClient::ReleaseThreadBank() {
    if (FBank) FBank->Release();
    FBank = nullptr;
    FJob = nullptr;
    FSlotCount = 0;
    FMemory.clear();
    FDoneEvent.reset();
}

void TThreadBankClient::RunThreadBankJob(int count) {
    if (!FJob) return;
    // Only FSlotCount slots were constructed, so a larger count would reach past them.
    FJob->Count = std::clamp(count, 0, FSlotCount);
    FBank->StartJob(FJob);
    FBank->WaitForJob(FJob);
}
