/*
 * Tests a list of pointers to outside items and one that owns its records. Both can keep their
 * order or give it up for cheaper deletion, and the owning one holds on to removed records for
 * reuse.
 */
#include "base/quick_list.h"

#include <gtest/gtest.h>

namespace {

template <class TList>
std::vector<int> ValuesOf(const TList& list) {
    std::vector<int> values;
    for (const auto& item : list) values.push_back(*item);
    return values;
}

TEST(QuickList, GrowsBySixteenAndThenByAQuarter) {
    TQuickList<int> list(true);
    std::vector<int> capacities;
    int item = 0;
    while (list.Count() < 101) {
        list.Add(&item);
        if (capacities.empty() || capacities.back() != list.Capacity()) capacities.push_back(list.Capacity());
    }
    // The step is a quarter of the capacity but at least 16: 64 grows by 16, 80 by 20 and 100 by
    // 25.
    EXPECT_EQ(capacities, (std::vector{16, 32, 48, 64, 80, 100, 125}));
    EXPECT_EQ(list.IndexOf(&item), 0);
}

TEST(QuickList, OnlyAnOrderedListKeepsItsOrder) {
    int items[] = {1, 2, 3};
    for (const bool ordered : {true, false}) {
        TQuickList<int> list(ordered);
        for (int& item : items) list.Add(&item);
        list.Delete(0);
        // Without order the last item moves into the gap, so 1, 2, 3 becomes 3, 2.
        EXPECT_EQ(ValuesOf(list), (ordered ? std::vector{2, 3} : std::vector{3, 2}));
        EXPECT_EQ(list.IndexOf(items), -1);
    }
}

TEST(BufList, ReusesItsRecords) {
    TBufList<int> list(true);
    for (const int value : {1, 2, 3}) *list.Add() = value;
    const int* first = list[0];
    list.Delete(0);
    // The insertion takes the record just deleted, and its old value 1 is still in it.
    EXPECT_EQ(list.Insert(1), first);
    EXPECT_EQ(ValuesOf(list), (std::vector{2, 1, 3}));
    // Setting the count to zero keeps the records, so growing again finds the same one at index 1
    // and makes new ones only past the old end.
    list.SetCount(0);
    list.SetCount(20);
    EXPECT_EQ(list[1], first);
    EXPECT_NE(list[19], nullptr);
    list.Clear();
    EXPECT_EQ(list.Capacity(), 0);
}

}  // namespace
