#include "vsthost/helpers/abc_string_list.h"

#include "platform/core/text.h"

int TAbcStringlist::InsertSortedObject(std::wstring_view text, std::intptr_t object) {
    if (text.empty()) return -1;
    const std::wstring key = KeyOf(text);
    const TPlace place = PlaceOf(key);
    if (place.IsTaken && Duplicates == dupIgnore) return -1;
    if (place.IsTaken && Duplicates == dupError) {
        throw EStringListError("An attempt was made to add a duplicate item to the list");
    }
    Insert(place.Index, FStoreUpper ? key : std::wstring(text), object);
    return place.Index;
}

int TAbcStringlist::FindSorted(std::wstring_view text) const {
    if (text.empty()) return -1;
    const TPlace place = PlaceOf(KeyOf(text));
    return place.IsTaken ? place.Index : -1;
}

void TAbcStringlist::SetUpperCaseStore(bool on) {
    FStoreUpper = on;
    if (!on) return;
    for (int i = 0; i < Count(); ++i) SetString(i, UpperCase((*this)[i]));
}

std::wstring TAbcStringlist::KeyOf(std::wstring_view text) const {
    return FIgnoreCase ? UpperCase(text) : std::wstring(text);
}

TAbcStringlist::TPlace TAbcStringlist::PlaceOf(const std::wstring& key) const {
    int low = 0;
    int high = Count() - 1;
    while (low <= high) {
        const int middle = low + (high - low + 1) / 2;
        const std::wstring& entry = (*this)[middle];
        const int order = FStoreUpper ? entry.compare(key) : KeyOf(entry).compare(key);
        if (order == 0) return {middle, true};
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return {low, false};
}
