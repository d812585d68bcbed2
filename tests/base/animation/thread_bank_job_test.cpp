/*
 * Runs jobs on the shared bank of worker threads and checks which slot indices were worked on, by
 * which threads, and what happens when a job is replaced or its work throws. A recorder gathers
 * the indices on the workers, and the test takes them once the run has returned. The recorder is
 * declared before its client, so the client is destroyed first, while the object that its work
 * points to still exists.
 */
#include "base/animation/thread_bank_job.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "base/font/glyph_vault_library.h"

namespace {

using TIndices = std::multiset<int64_t>;

// Workers enter Work at the same time, hence the lock. The indices form a multiset so that a slot
// run twice shows up as a duplicate. Owner is the thread that creates the recorder, which must not
// do the work itself.
struct TRecorder {
    void Work(TThreadBankSlot* slot) {
        const std::lock_guard lock(Lock);
        EXPECT_NE(GetCurrentThreadId(), Owner);
        Indices.insert(slot->Index);
        Event = slot->Job->DoneEvent;
    }
    // Takes no lock, so it may be called only after RunThreadBankJob has returned.
    TIndices Take() { return std::exchange(Indices, {}); }

    std::mutex Lock;
    TIndices Indices;
    HANDLE Event = nullptr;
    DWORD Owner = GetCurrentThreadId();
};

TEST(ThreadBankJob, RunsEachSlotOnceOnTheWorkers) {
    TRecorder recorder;
    TThreadBankClient client;
    ASSERT_TRUE(client.AcquireThreadBank(3, 10, Bind<&TRecorder::Work>(&recorder)));
    // A count above the 3 acquired slots is cut to 3, and a count of 0 runs nothing. Indices start
    // at the 10 given on acquiring.
    const std::pair<int, TIndices> runs[] = {{3, {10, 11, 12}}, {2, {10, 11}}, {0, {}}, {99, {10, 11, 12}}};
    for (const auto& [count, indices] : runs) {
        client.RunThreadBankJob(count);
        EXPECT_EQ(recorder.Take(), indices);
    }
}

TEST(ThreadBankJob, AcquiringAgainReplacesTheJobAndClosesItsEvent) {
    TRecorder recorder;
    TThreadBankClient client;
    client.AcquireThreadBank(40, 0, Bind<&TRecorder::Work>(&recorder));
    client.RunThreadBankJob();
    EXPECT_EQ(recorder.Take().size(), 40u);

    // The number of a closed handle is soon used again, so the old one is known by a mark.
    SetHandleInformation(recorder.Event, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    // Asking for 0 slots gives one for each thread of the bank. With the first index 5, the last
    // is 5 + count - 1, hence the 4 + count below.
    client.AcquireThreadBank(0, 5, Bind<&TRecorder::Work>(&recorder));
    // Must start as 0, because GetHandleInformation leaves it untouched when the handle is already
    // closed.
    DWORD flags = 0;
    GetHandleInformation(recorder.Event, &flags);
    EXPECT_EQ(flags, 0u);
    ISharedThreadBank* bank = GlyphVault().AcquireSharedThreadBank(kThreadBankVersion);
    EXPECT_EQ(client.SlotCount(), bank->ThreadCount());
    bank->Release();
    client.RunThreadBankJob();
    EXPECT_EQ(*recorder.Take().rbegin(), 4 + client.SlotCount());
}

TEST(ThreadBankJob, EndsEvenWhenItsWorkThrows) {
    std::atomic<int> calls = 0;
    auto work = [&](TThreadBankSlot*) {
        ++calls;
        throw std::runtime_error("no");
    };
    TThreadBankClient client;
    client.AcquireThreadBank(4, 0, Bind(work));
    client.RunThreadBankJob();
    EXPECT_EQ(calls, 4);
}

TEST(ThreadBankJob, ClientsOnSeveralThreadsComeAndGo) {
    const auto useBank = [] {
        for (int round = 0; round < 20; ++round) {
            TRecorder recorder;
            TThreadBankClient client;
            client.AcquireThreadBank(3, round, Bind<&TRecorder::Work>(&recorder));
            client.RunThreadBankJob();
            // Both threads use overlapping indices, so a mix-up between the clients would show as
            // extra or lacking entries here.
            EXPECT_EQ(recorder.Take(), (TIndices{round, round + 1, round + 2}));
        }
    };
    const std::jthread other(useBank);
    useBank();
}

}  // namespace
