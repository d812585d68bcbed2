// Components: named objects in a tree of ownership. UI thread only.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "abi/flags.h"
#include "platform/core/object.h"

enum TComponentStateFlag : std::uint8_t {
    csLoading = 0x1,     ///< its description is being applied; `Loaded` is still to come
    csReading = 0x2,     ///< its own properties are being set from that description
    csDestroying = 0x4,  ///< it, or an owner of it, is being freed
    csDesigning = 0x8,   ///< shown as in a form designer: at rest, and deaf to input
};
FLAG_SET(TComponentState, TComponentStateFlag);

enum TOperation { opInsert, opRemove };

/// Made with `Create` or `CreateOwned` and ended with `Free`, which run the hooks that a constructor and a destructor
/// cannot: those that reach the most derived class. An owner frees its components, last first, before its own
/// destructor runs.
class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    TComponent* Owner() const { return FOwner; }
    const std::vector<TComponent*>& Components() const { return FComponents; }
    /// The owned component of that name, in any letter case, or null.
    TComponent* FindComponent(std::wstring_view name) const;
    /// Gives a component up without freeing it.
    void RemoveComponent(TComponent* component);

    const std::wstring& Name() const { return FName; }
    void SetName(const std::wstring& name) { FName = name; }
    std::intptr_t Tag() const { return FTag; }
    void SetTag(std::intptr_t tag) { FTag = tag; }

    TComponentState ComponentState() const { return FComponentState; }
    bool IsLoading() const { return FComponentState.Has(csLoading); }
    bool IsDestroying() const { return FComponentState.Has(csDestroying); }
    bool IsDesigning() const { return FComponentState.Has(csDesigning); }
    void SetDesigning(bool designing);

    /// Opens a description in code: this component, and those made for it from now on, are loading.
    void BeginLoading();
    /// Closes it: `Loaded` runs for each of them in the order of their creation, and last for this one.
    void EndLoading();

    /// Links the two, so that each gets `Notification`(the other, `opRemove`) when the other is freed.
    void FreeNotification(TComponent* other);
    void RemoveFreeNotification(TComponent* other);

    void ListProperties(TPropertyList& list) const override;

protected:
    /// Runs once the whole object exists. An override calls its base first.
    virtual void AfterConstruction() {}
    /// Runs while the whole object and its components still exist. An override calls its base last.
    virtual void BeforeDestruction() {}
    /// Runs once the whole described tree exists. An override calls its base first.
    virtual void Loaded() {}
    /// Tells an owner that a component came or went, and a linked component that its partner is being freed.
    virtual void Notification(TComponent* /*component*/, TOperation /*operation*/) {}

private:
    friend struct TComponentLife;

    void MarkDestroying();
    void NotifyPartners();
    void FreeComponents();
    void CollectLoading(std::vector<TComponent*>& loading);

    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    std::vector<TComponent*> FPartners;
    std::wstring FName;
    std::intptr_t FTag = 0;
    TComponentState FComponentState;
    bool FIsBeingFreed = false;
};

/// The one place where components begin and end; also the deleter of `TOwned`.
struct TComponentLife {
    static void Begin(TComponent& component);
    void operator()(TComponent* component) const;
};

template <class T>
using TOwned = std::unique_ptr<T, TComponentLife>;

/// Frees a component, whoever owns it. Null is allowed, and so is one that is being freed already.
inline void Free(TComponent* component) { TComponentLife{}(component); }

/// Makes a component that `owner` owns.
template <std::derived_from<TComponent> T, class... TArgs>
T* Create(TComponent* owner, TArgs&&... args) {
    TOwned<T> component(new T(owner, std::forward<TArgs>(args)...));
    TComponentLife::Begin(*component);
    return component.release();
}

/// Makes a component that the caller owns.
template <std::derived_from<TComponent> T, class... TArgs>
TOwned<T> CreateOwned(TArgs&&... args) {
    return TOwned<T>(Create<T>(nullptr, std::forward<TArgs>(args)...));
}

/// Borrows a component, and turns null when that is freed.
template <class T>
class TWatched : private TComponent {
public:
    TWatched(T* target = nullptr) : TComponent(nullptr) { *this = target; }

    TWatched& operator=(T* target) {
        if (FTarget) RemoveFreeNotification(FTarget);
        FTarget = target;
        if (FTarget) FreeNotification(FTarget);
        return *this;
    }

    T* Get() const { return static_cast<T*>(FTarget); }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

private:
    void Notification(TComponent* component, TOperation) override {
        if (component == FTarget) FTarget = nullptr;
    }

    TComponent* FTarget = nullptr;
};

/// The owner of components that belong to no form, such as menus.
class TDataModule : public TComponent {
public:
    using TComponent::TComponent;
};
