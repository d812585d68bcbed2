/// Lists for records that come and go at a high rate. Nothing is locked: a list belongs to one thread at a time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

/// What both lists share: Capacity() slots that point at a T, of which the first Count() are in use.
template <class T, class TSlot>
class TCustomQuickList {
public:
    /// A list that is not `ordered` may move its last item into the place of a deleted one.
    explicit TCustomQuickList(bool ordered) : FOrdered(ordered) {}

    int Count() const { return FCount; }
    int Capacity() const { return static_cast<int>(FSlots.size()); }
    bool Ordered() const { return FOrdered; }

    std::span<const TSlot> Items() const { return {FSlots.data(), static_cast<size_t>(FCount)}; }
    auto begin() const { return FSlots.begin(); }
    auto end() const { return FSlots.begin() + FCount; }
    T* operator[](int index) const { return std::to_address(FSlots[static_cast<size_t>(index)]); }

    /// The first index of `item`, or -1.
    int IndexOf(const T* item) const {
        const auto found =
            std::find_if(begin(), end(), [&](const TSlot& slot) { return std::to_address(slot) == item; });
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    void SetCapacity(int capacity) {
        FSlots.reserve(static_cast<size_t>(capacity));
        FSlots.resize(static_cast<size_t>(capacity));
        FSlots.shrink_to_fit();
        FCount = std::min(FCount, capacity);
    }

    /// By a few slots while the list is small, then by a quarter.
    void Grow() {
        constexpr int kSmall = 64, kSmallGrowth = 16, kLargeGrowthShare = 4;
        SetCapacity(Capacity() + (Capacity() <= kSmall ? kSmallGrowth : Capacity() / kLargeGrowthShare));
    }

    /// Gives all memory back.
    void Clear() { SetCapacity(0); }

    /// The deleted slot is parked just behind the last item.
    void Delete(int index) {
        const auto slot = Slot(index);
        const auto last = Slot(--FCount);
        if (FOrdered) {
            std::rotate(slot, slot + 1, last + 1);
        } else {
            std::iter_swap(slot, last);
        }
    }

protected:
    auto Slot(int index) { return FSlots.begin() + index; }

    int FCount = 0;

private:
    std::vector<TSlot> FSlots;
    bool FOrdered;
};

/// A list of borrowed pointers.
template <class T>
class TQuickList : public TCustomQuickList<T, T*> {
public:
    using TCustomQuickList<T, T*>::TCustomQuickList;

    void SetCount(int count) {
        if (count > this->Capacity()) this->SetCapacity(count);
        this->FCount = count;
    }

    void SetItem(int index, T* item) { *this->Slot(index) = item; }

    void Add(T* item) {
        if (this->Count() == this->Capacity()) this->Grow();
        SetItem(this->FCount++, item);
    }
};

/// A list of records that it owns and reuses: once it has reached its largest size it allocates no more. A record
/// never moves in memory. One that is handed out again still holds what it held, so callers set every field.
template <class T>
class TBufList : public TCustomQuickList<T, std::unique_ptr<T>> {
public:
    using TCustomQuickList<T, std::unique_ptr<T>>::TCustomQuickList;

    static constexpr int ItemSize() { return sizeof(T); }
    static std::unique_ptr<T> NewBuffer() { return std::make_unique<T>(); }

    /// Shrinking keeps the records for later.
    void SetCount(int count) {
        if (count > this->Capacity()) this->SetCapacity(count);
        for (int index = this->Count(); index < count; ++index) {
            if (auto& slot = *this->Slot(index); !slot) slot = NewBuffer();
        }
        this->FCount = count;
    }

    T* Add() { return Insert(this->Count()); }

    /// `index` is 0..Count().
    T* Insert(int index) {
        const int spare = this->Count();
        if (spare == this->Capacity()) this->Grow();
        SetCount(spare + 1);
        std::rotate(this->Slot(index), this->Slot(spare), this->Slot(spare + 1));
        return (*this)[index];
    }
};
