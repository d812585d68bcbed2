#pragma once

#include "platform/core/exception.h"
#include "platform/core/string_list.h"

class EStringListError : public Exception {
public:
    using Exception::Exception;
};

enum TDuplicates { dupIgnore, dupAccept, dupError };

/// A string list in the order of its code units, for as long as it is filled through `InsertSorted` alone.
class TAbcStringlist : public TStringList {
public:
    TAbcStringlist(bool ignoreCase, bool storeUpper) : FIgnoreCase(ignoreCase), FStoreUpper(storeUpper) {}

    TDuplicates Duplicates = dupIgnore;

    /// These two answer the new entry's index, or -1 for an empty text and for a duplicate that is ignored.
    int InsertSorted(std::wstring_view text) { return InsertSortedObject(text, 0); }
    int InsertSortedObject(std::wstring_view text, std::intptr_t object);
    /// -1 when there is none.
    int FindSorted(std::wstring_view text) const;

    /// Switching it on also converts the entries that are there.
    void SetUpperCaseStore(bool on);

private:
    struct TPlace {
        int Index;
        bool IsTaken;
    };

    std::wstring KeyOf(std::wstring_view text) const;
    TPlace PlaceOf(const std::wstring& key) const;

    bool FIgnoreCase;
    bool FStoreUpper;
};
