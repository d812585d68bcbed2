#include "plugin/side_io_list.h"

void TRegisteredSideIOList::Add(TRegisteredSideIO entry) {
    const std::lock_guard lock(FLock);
    FEntries.push_back(entry);
}

void TRegisteredSideIOList::Refresh() const {
    std::unique_lock lock(FLock);
    const std::vector entries = FEntries;
    lock.unlock();

    const THostRequest request = FIsOutput ? THostRequest::RefreshSideOutput : THostRequest::RefreshSideInput;
    for (const TRegisteredSideIO& entry : entries) FOwner.Send(request, entry.Id, 1);
}
