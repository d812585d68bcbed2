#pragma once

#include <mutex>
#include <vector>

#include "plugin/host_link.h"

struct TRegisteredSideIO {
    std::int32_t Id = 0;
};

/// The side inputs, or the side outputs, that an instance uses.
class TRegisteredSideIOList {
public:
    TRegisteredSideIOList(THostLink owner, bool isOutput) : FOwner(owner), FIsOutput(isOutput) {}

    /// Any thread.
    void Add(TRegisteredSideIO entry);
    /// Tells the host of each entry again. UI thread.
    void Refresh() const;

private:
    THostLink FOwner;
    bool FIsOutput;
    mutable std::mutex FLock;
    std::vector<TRegisteredSideIO> FEntries;
};
