/*
 * Keeps text entries in one vector and reports edits through one gate. The edits that take an
 * index pass it through `Checked` before they touch the vector. Each edit ends in `Changed`,
 * directly or by way of `Sort`, and that fires `OnChange` only while no update is open. `SetText`
 * builds its entries first and hands them to `Assign`, so replacing everything counts as one
 * change.
 */
#include "platform/core/string_list.h"

#include <algorithm>

#include "platform/core/exception.h"
#include "platform/core/text.h"

namespace {
bool SortsBefore(const std::wstring& a, const std::wstring& b) { return CompareText(a, b) < 0; }
}  // namespace

int TStringList::IndexOf(std::wstring_view text) const {
    const auto found = std::ranges::find_if(FEntries, [&](const TEntry& entry) { return SameText(entry.Text, text); });
    return found == FEntries.end() ? -1 : static_cast<int>(found - FEntries.begin());
}

int TStringList::Add(std::wstring text, std::intptr_t object) {
    // `upper_bound` lands behind entries that compare equal, so these keep the order in which they
    // were added: "B" added to a, b, c gets index 2. The search relies on the entries being in
    // `SortsBefore` order already.
    const auto place = FSorted ? std::ranges::upper_bound(FEntries, text, SortsBefore, &TEntry::Text) : FEntries.end();
    const int index = static_cast<int>(place - FEntries.begin());
    Insert(index, std::move(text), object);
    return index;
}

void TStringList::Insert(int index, std::wstring text, std::intptr_t object) {
    // An index equal to `Count()` means append, which `Checked` would refuse.
    if (index != Count()) Checked(index);
    FEntries.insert(FEntries.begin() + index, {std::move(text), object});
    Changed();
}

void TStringList::SetString(int index, std::wstring text) {
    FEntries[Checked(index)].Text = std::move(text);
    // In a sorted list the entry may move, so `index` may name another one afterwards.
    FSorted ? Sort() : Changed();
}

void TStringList::SetObject(int index, std::intptr_t object) {
    FEntries[Checked(index)].Object = object;
    Changed();
}

void TStringList::Delete(int index) {
    FEntries.erase(FEntries.begin() + static_cast<std::ptrdiff_t>(Checked(index)));
    Changed();
}

void TStringList::Assign(std::vector<TEntry> entries) {
    FEntries = std::move(entries);
    FSorted ? Sort() : Changed();
}

std::wstring TStringList::Text() const {
    std::wstring text;
    for (const TEntry& entry : FEntries) text += entry.Text + L"\r\n";
    return text;
}

void TStringList::SetText(std::wstring_view text) {
    std::vector<TEntry> entries;
    while (!text.empty()) {
        // Without a line end, `find_first_of` gives npos and `substr` takes the rest. "a\r\n\nb"
        // yields "a", "" and "b"; a line end that closes the text adds no empty entry.
        const std::wstring_view line = text.substr(0, text.find_first_of(L"\r\n"));
        entries.push_back({std::wstring(line)});
        text.remove_prefix(line.size());
        if (text.starts_with(L'\r')) text.remove_prefix(1);
        if (text.starts_with(L'\n')) text.remove_prefix(1);
    }
    Assign(std::move(entries));
}

void TStringList::SetSorted(bool sorted) {
    if (sorted && !FSorted) Sort();
    FSorted = sorted;
}

void TStringList::Sort() {
    std::ranges::stable_sort(FEntries, SortsBefore, &TEntry::Text);
    Changed();
}

void TStringList::EndUpdate() {
    --FUpdateCount;
    Changed();
}

std::size_t TStringList::Checked(int index) const {
    if (index < 0 || index >= Count()) throw Exception("List index out of bounds (" + std::to_string(index) + ")");
    return index;
}

void TStringList::Changed() {
    if (FUpdateCount == 0) OnChange.Fire(this);
}
