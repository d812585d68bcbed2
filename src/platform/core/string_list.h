#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/object.h"

/// Lines of text, each with a value of its user's attached. Searching and sorting ignore letter case.
/// An index out of range raises.
class TStringList : public TPersistent {
public:
    struct TEntry {
        std::wstring Text;
        std::intptr_t Object = 0;  ///< a number, or a borrowed pointer
    };

    int Count() const { return static_cast<int>(FEntries.size()); }
    const std::vector<TEntry>& Entries() const { return FEntries; }
    const std::wstring& operator[](int index) const { return FEntries[Checked(index)].Text; }
    std::intptr_t Object(int index) const { return FEntries[Checked(index)].Object; }
    /// -1 when there is none.
    int IndexOf(std::wstring_view text) const;

    /// Appends, or in a sorted list inserts in order. Answers the index.
    int Add(std::wstring text, std::intptr_t object = 0);
    void Insert(int index, std::wstring text, std::intptr_t object = 0);
    void SetString(int index, std::wstring text);
    void SetObject(int index, std::intptr_t object);
    void Delete(int index);
    void Clear() { Assign({}); }
    /// Replaces every line, as one change.
    void Assign(std::vector<TEntry> entries);

    /// Every line, each ended by CR LF; `SetText` takes any kind of line end.
    std::wstring Text() const;
    void SetText(std::wstring_view text);

    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);
    void Sort();

    /// Between these two, which nest, `OnChange` is held back; the last `EndUpdate` raises it.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();

    TNotifyEvent OnChange;

private:
    std::size_t Checked(int index) const;
    void Changed();

    std::vector<TEntry> FEntries;
    int FUpdateCount = 0;
    bool FSorted = false;
};
