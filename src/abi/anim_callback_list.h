#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "abi/anim_timer.h"

/// The rules of ISharedAnimTimer's callbacks, for whoever implements it: the list may change while it is being run.
class TAnimCallbackList {
public:
    bool IsEmpty() const { return FEntries.empty(); }
    int Count() const { return static_cast<int>(FEntries.size()); }

    TAnimAddResult Add(TAnimCallback callback) {
        if (!callback) return TAnimAddResult::Refused;
        if (std::ranges::count(FEntries, callback, &TEntry::Callback)) return TAnimAddResult::AlreadyRunning;
        FEntries.push_back({callback, ++FLastSerial});
        return TAnimAddResult::Added;
    }

    bool Remove(TAnimCallback callback) {
        return std::erase_if(FEntries, [&](const TEntry& entry) { return entry.Callback == callback; }) > 0;
    }
    bool RemoveAllOf(const void* object) {
        return std::erase_if(FEntries, [&](const TEntry& entry) { return entry.Callback.Data == object; }) > 0;
    }
    void Clear() { FEntries.clear(); }

    /// Runs the callbacks in the order in which they came. When one of them runs a message loop and so gets here
    /// again, the others go on without it. One that throws is dropped, and its exception goes on to the caller.
    void RunAll() {
        const uint64_t last = FLastSerial;
        uint64_t serial = 0;
        while (TEntry* entry = FirstAfter(serial)) {
            serial = entry->Serial;
            if (serial > last) break;
            if (!entry->Running) Run(*entry);
        }
    }

private:
    struct TEntry {
        TAnimCallback Callback;
        uint64_t Serial = 0;  // rises along the list
        bool Running = false;
    };

    TEntry* FirstAfter(uint64_t serial) {
        const auto entry = std::ranges::upper_bound(FEntries, serial, {}, &TEntry::Serial);
        return entry == FEntries.end() ? nullptr : &*entry;
    }

    void Run(TEntry& entry) {
        entry.Running = true;
        const TEntry running = entry;  // the call may move or erase the entry
        try {
            running.Callback();
        } catch (...) {
            Remove(running.Callback);
            throw;
        }
        TEntry* survivor = FirstAfter(running.Serial - 1);
        if (survivor && survivor->Serial == running.Serial) survivor->Running = false;
    }

    std::vector<TEntry> FEntries;
    uint64_t FLastSerial = 0;
};
