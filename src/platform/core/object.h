#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "abi/method.h"

/// The root of everything that can be an event's sender. Such objects have an identity: they are not copied.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

using TNotifyEvent = TMethod<void(TObject* sender)>;

class TPersistent;

/// One row of a class's property table: a text, or an object that may hold more of them.
struct TProperty {
    std::wstring_view Name;
    std::wstring (*GetText)(TPersistent&) = nullptr;
    void (*SetText)(TPersistent&, const std::wstring&) = nullptr;
    TPersistent* (*GetReference)(TPersistent&) = nullptr;
};

using TPropertyList = std::vector<TProperty>;

/// An object that publishes the properties which translation walks.
class TPersistent : public TObject {
public:
    /// An override calls its base, then adds the rows of its own class.
    virtual void ListProperties(TPropertyList&) const {}
};

/// `TextProperty<TLabel, &TLabel::Caption, &TLabel::SetCaption>(L"Caption")`
template <class TClass, auto Getter, auto Setter>
constexpr TProperty TextProperty(std::wstring_view name) {
    return {
        .Name = name,
        .GetText = [](TPersistent& object) -> std::wstring { return (static_cast<TClass&>(object).*Getter)(); },
        .SetText = [](TPersistent& object, const std::wstring& text) { (static_cast<TClass&>(object).*Setter)(text); }};
}

/// A property whose getter gives a pointer or a reference to another persistent object.
template <class TClass, auto Getter>
constexpr TProperty ReferenceProperty(std::wstring_view name) {
    return {.Name = name, .GetReference = [](TPersistent& object) -> TPersistent* {
                auto&& held = (static_cast<TClass&>(object).*Getter)();
                if constexpr (std::is_pointer_v<std::remove_reference_t<decltype(held)>>) {
                    return held;
                } else {
                    return &held;
                }
            }};
}
