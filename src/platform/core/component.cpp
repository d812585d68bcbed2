/*
 * Keeps the ownership tree and the mutual links between components, and runs their life from the
 * first hook to deletion. Freeing marks the whole subtree as being destroyed, runs the component's
 * own hook, tells linked partners, frees owned components from the last to the first, leaves the
 * owner and only then deletes. Loading ends in two passes: one clears the reading state and
 * collects, the other calls the hooks.
 */
#include "platform/core/component.h"

#include <algorithm>

#include "platform/core/text.h"

TComponent::TComponent(TComponent* owner) {
    if (!owner) return;
    FOwner = owner;
    // A component made under an owner that is loading or designing starts in that state too.
    FComponentState = owner->FComponentState.Without(csDestroying);
    owner->FComponents.push_back(this);
}

// `Free` has done all this already, unless a constructor threw or the component was a plain variable.
TComponent::~TComponent() {
    NotifyPartners();
    FreeComponents();
    if (FOwner) std::erase(FOwner->FComponents, this);
}

TComponent* TComponent::FindComponent(std::wstring_view name) const {
    if (name.empty()) return nullptr;
    const auto found =
        std::ranges::find_if(FComponents, [&](TComponent* owned) { return SameText(owned->FName, name); });
    return found == FComponents.end() ? nullptr : *found;
}

void TComponent::RemoveComponent(TComponent* component) {
    // The owner hears of a removal only if it really held the component.
    if (std::erase(FComponents, component) == 0) return;
    component->FOwner = nullptr;
    Notification(component, opRemove);
}

void TComponent::SetDesigning(bool designing) {
    FComponentState.Set(csDesigning, designing);
    for (TComponent* owned : FComponents) owned->SetDesigning(designing);
}

void TComponent::BeginLoading() { FComponentState.Set(csLoading | csReading); }

void TComponent::EndLoading() {
    std::vector<TComponent*> loading;
    CollectLoading(loading);
    // The list is complete before the first hook runs, so a hook may add or free nothing in it but
    // may freely create components.
    for (TComponent* component : loading) {
        component->FComponentState.Set(csLoading, false);
        component->Loaded();
    }
}

void TComponent::CollectLoading(std::vector<TComponent*>& loading) {
    FComponentState.Set(csReading, false);
    for (TComponent* owned : FComponents) owned->CollectLoading(loading);
    // Children go in before their owner: if A owns B and C, and B owns D, the order is D, B, C, A.
    if (IsLoading()) loading.push_back(this);
}

void TComponent::FreeNotification(TComponent* other) {
    // A repeated request is ignored, so a single removal undoes the link on both sides.
    if (other == this || std::ranges::count(FPartners, other) != 0) return;
    FPartners.push_back(other);
    other->FPartners.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* other) {
    if (std::erase(FPartners, other) != 0) std::erase(other->FPartners, this);
}

void TComponent::ListProperties(TPropertyList& list) const {
    list.push_back(TextProperty<TComponent, &TComponent::Name, &TComponent::SetName>(L"Name"));
}

void TComponent::MarkDestroying() {
    FComponentState.Set(csDestroying);
    for (TComponent* owned : FComponents) owned->MarkDestroying();
}

void TComponent::NotifyPartners() {
    while (!FPartners.empty()) {
        TComponent* partner = FPartners.back();
        // Unlinking first shrinks the list on each round and keeps the partner from notifying
        // back.
        RemoveFreeNotification(partner);
        partner->Notification(this, opRemove);
    }
}

void TComponent::FreeComponents() {
    while (!FComponents.empty()) {
        // Read afresh each time, because freeing one component can run hooks that change the list.
        TComponent* owned = FComponents.back();
        // One that is on its way out, further up the stack, is only let go.
        owned->FIsBeingFreed ? RemoveComponent(owned) : Free(owned);
    }
}

void TComponentLife::Begin(TComponent& component) {
    component.AfterConstruction();
    if (component.FOwner) component.FOwner->Notification(&component, opInsert);
}

void TComponentLife::operator()(TComponent* component) const {
    // The flag is set before any hook, so a hook that frees the same component again returns here.
    if (!component || component->FIsBeingFreed) return;
    component->FIsBeingFreed = true;
    component->MarkDestroying();
    component->BeforeDestruction();
    component->NotifyPartners();
    component->FreeComponents();
    // This clears the owner pointer, so the destructor does not touch the owner's list again.
    if (component->FOwner) component->FOwner->RemoveComponent(component);
    delete component;
}
