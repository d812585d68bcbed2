/*
 * Owns the items of a list and fires the list's change event after items come or go.
 */
#include "platform/core/collection.h"

void TCollectionItem::Changed() {
    if (FCollection) FCollection->OnChange.Fire(FCollection);
}

TCollectionItem* TCollection::Append(std::unique_ptr<TCollectionItem> item) {
    item->FCollection = this;
    TCollectionItem* added = FItems.emplace_back(std::move(item)).get();
    OnChange.Fire(this);
    return added;
}

void TCollection::Delete(int index) {
    // An index out of range raises here, before anything changes or fires.
    FItems.at(index).reset();
    std::erase(FItems, nullptr);
    OnChange.Fire(this);
}

void TCollection::Clear() {
    FItems.clear();
    OnChange.Fire(this);
}
