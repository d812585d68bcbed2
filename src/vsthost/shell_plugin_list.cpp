#include "vsthost/shell_plugin_list.h"

const TShellPluginInfo* TShellPluginInfoList::Items(int index) const {
    return index >= 0 && index < Count() ? FEntries[FNames.Object(index)].get() : nullptr;
}

const TShellPluginInfo* TShellPluginInfoList::AddOrUpdate(const TShellPluginInfo& info) {
    if (info.Name.empty()) return nullptr;
    const int index = IndexOfName(info.Name);
    if (index < 0) {
        FEntries.push_back(std::make_unique<TShellPluginInfo>(info));
        return Items(FNames.InsertSortedObject(info.Name, std::ssize(FEntries) - 1));
    }
    TShellPluginInfo& entry = *FEntries[FNames.Object(index)];
    entry = {info.Kind, info.Id, entry.Name, info.ClassId, info.NumInputs, info.NumOutputs};
    return &entry;
}

void TShellPluginInfoList::Assign(const TShellPluginInfoList* other) {
    if (other == this) return;
    Clear();
    for (int i = 0; other && i < other->Count(); ++i) AddOrUpdate(*other->Items(i));
}

void TShellPluginInfoList::Clear() {
    FNames.Clear();
    FEntries.clear();
}
