/// Translates forms and data modules in place. UI thread only.
#pragma once

#include <string_view>

#include "platform/core/component.h"

/// Translates every text in the property table of `object` and, each once, of the objects that those properties refer
/// to, the lines of string lists, the items of collections and all owned components. Call it once, before showing.
/// An empty domain is the current one.
void TranslateComponent(TPersistent* object, std::wstring_view domain = {});

/// A component that owns one of this name counts as translated already.
inline constexpr std::wstring_view kTranslatedMarkerName = L"GNUgettextMarker";

/// The base of components that lend their texts to others. An object that refers to one is not translated.
class TBasicAction : public TComponent {
public:
    using TComponent::TComponent;
};

/// Stands for a class and its descendants.
using TClassTest = bool (*)(const TPersistent& object);

template <class TClass>
bool IsInstanceOf(const TPersistent& object) {
    return dynamic_cast<const TClass*>(&object) != nullptr;
}

using TTranslationHandler = TMethod<void(TPersistent* object)>;

/// Keeps a property out of translation: `IgnoreClassProperty(IsInstanceOf<TFont>, L"Family")`. Raises
/// EGGProgrammingError for a class that has a handler. Names of components and collections are ignored from the start.
void IgnoreClassProperty(TClassTest isInstance, std::wstring_view propertyName);

/// Keeps a whole class out; `handler`, when given, gets its objects instead. Of several that apply the latest holds.
void IgnoreClass(TClassTest isInstance, TTranslationHandler handler = {});

/// Whether the class of `object` is kept out whole.
bool ClassIsIgnored(const TPersistent& object);
