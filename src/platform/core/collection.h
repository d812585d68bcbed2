#pragma once

#include <memory>
#include <vector>

#include "platform/core/object.h"

class TCollection;

/// One entry of a `TCollection`, which owns it.
class TCollectionItem : public TPersistent {
protected:
    /// Raises the collection's change event.
    void Changed();

private:
    friend class TCollection;
    TCollection* FCollection = nullptr;
};

/// A property that is a list of objects.
class TCollection : public TPersistent {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TCollectionItem* Item(int index) const { return FItems.at(index).get(); }

    template <class TItem>
    TItem* Add() {
        return static_cast<TItem*>(Append(std::make_unique<TItem>()));
    }
    void Delete(int index);
    void Clear();

    TNotifyEvent OnChange;

private:
    TCollectionItem* Append(std::unique_ptr<TCollectionItem> item);

    std::vector<std::unique_ptr<TCollectionItem>> FItems;
};
