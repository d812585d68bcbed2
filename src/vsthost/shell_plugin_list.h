// The plug-ins that one shell library offers.
#pragma once

#include <memory>

#include "vsthost/formats/fuid.h"
#include "vsthost/helpers/abc_string_list.h"

struct TShellPluginInfo {
    int Kind = 0;  ///< that of the shell
    std::int32_t Id = 0;
    std::wstring Name;
    TUID ClassId{};
    int NumInputs = 0;
    int NumOutputs = 0;
};

/// In the order of the names, whose letter case does not count. An entry keeps its address until the list is cleared.
class TShellPluginInfoList {
public:
    int Count() const { return FNames.Count(); }
    /// Null outside the list.
    const TShellPluginInfo* Items(int index) const;
    /// -1 when there is none.
    int IndexOfName(std::wstring_view name) const { return FNames.FindSorted(name); }

    /// An entry of that name takes the other values. Answers the entry; null for an empty name.
    const TShellPluginInfo* AddOrUpdate(const TShellPluginInfo& info);
    /// Null only clears.
    void Assign(const TShellPluginInfoList* other);
    void Clear();

private:
    /// Each name carries the index of its entry.
    TAbcStringlist FNames{true, true};
    std::vector<std::unique_ptr<TShellPluginInfo>> FEntries;
};
