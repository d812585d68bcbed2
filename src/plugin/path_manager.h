#pragma once

#include <string>
#include <string_view>

#include "plugin/host_link.h"

/// Asks the host where its folders are. A path that it does not tell is empty. UI thread only.
class TPathManagerWrapper {
public:
    /// Borrowed; may be null.
    explicit TPathManagerWrapper(IHostPathManager* manager) : FManager(manager) {}
    explicit TPathManagerWrapper(THostLink link) : FManager(link.Ask<IHostPathManager*>(THostRequest::PathManager)) {}

    std::wstring GetPath(THostPath id) const;
    /// What the further arguments mean is the host's affair.
    std::wstring GetPathEx(THostPath id, std::wstring_view text, int a, int b) const;

private:
    IHostPathManager* FManager;
};
