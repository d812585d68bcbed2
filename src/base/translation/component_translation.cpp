/*
 * Translates the texts of an object and of everything the walk reaches from it: referenced
 * objects, lines, collection items and owned components. TranslateComponent starts a
 * TTranslationWalk, and its Visit consults the class modes, first for a class that is left out
 * whole and then for single property names. The modes last as long as the process and are changed
 * by IgnoreClass and IgnoreClassProperty, which therefore have to be called before the walk they
 * are meant for.
 */
#include "base/translation/component_translation.h"

#include <algorithm>
#include <set>

#include "base/translation/errors.h"
#include "base/translation/gettext.h"
#include "base/translation/gettext_instance.h"
#include "platform/core/collection.h"
#include "platform/core/string_list.h"
#include "platform/core/text.h"

namespace {

using TNameSet = std::set<std::wstring>;  // in upper case

/// What is not translated of a class: some properties, or without any names all of it.
struct TClassMode {
    TClassTest IsInstance;
    TNameSet Properties;
    TTranslationHandler Handler;
};

/// The latest first.
std::vector<TClassMode>& ClassModes() {
    static std::vector<TClassMode> modes = {{IsInstanceOf<TComponent>, {L"NAME"}},
                                            {IsInstanceOf<TCollection>, {L"PROPNAME"}}};
    return modes;
}

// A new mode goes to the front because FindWholeClassMode takes the first match, so a derived
// class registered after its base wins. It starts without names, which would leave out the whole
// class, so the caller must fill it at once. The reference holds only until the next insertion.
TClassMode& ModeOf(TClassTest isInstance) {
    auto& modes = ClassModes();
    const auto found = std::ranges::find(modes, isInstance, &TClassMode::IsInstance);
    return found != modes.end() ? *found : *modes.insert(modes.begin(), {isInstance});
}

const TClassMode* FindWholeClassMode(const TPersistent& object) {
    for (const TClassMode& mode : ClassModes()) {
        if (mode.Properties.empty() && mode.IsInstance(object)) return &mode;
    }
    return nullptr;
}

// Here all matching modes add up: a component class with its own ignored CAPTION still has NAME
// ignored through TComponent.
TNameSet IgnoredNames(const TPersistent& object) {
    TNameSet names;
    for (const TClassMode& mode : ClassModes()) {
        if (mode.IsInstance(object)) names.insert(mode.Properties.begin(), mode.Properties.end());
    }
    return names;
}

bool IsMarkedTranslated(const TPersistent* object) {
    const auto* component = dynamic_cast<const TComponent*>(object);
    // Only a component can carry the marker, and Visit then skips it with all that it owns.
    return component && component->FindComponent(kTranslatedMarkerName);
}

// A link to an action of an ignored class does not count, since that action would not be
// translated; the object is then translated itself.
bool TakesTextsFromAction(TPersistent& object, const TPropertyList& properties) {
    return std::ranges::any_of(properties, [&](const TProperty& property) {
        const auto* action =
            property.GetReference ? dynamic_cast<TBasicAction*>(property.GetReference(object)) : nullptr;
        return action && !ClassIsIgnored(*action);
    });
}

/// One walk over a graph of objects.
class TTranslationWalk {
public:
    explicit TTranslationWalk(std::wstring_view domain) : FDomain(domain) {}

    void Visit(TPersistent* object) {
        // Recorded before going any deeper, so that objects referring to each other do not make
        // the walk endless.
        if (!object || IsMarkedTranslated(object) || !FVisited.insert(object).second) return;
        // The handler takes the place of the walk: neither the object's texts nor anything below
        // it is visited.
        if (const TClassMode* mode = FindWholeClassMode(*object)) return mode->Handler.Fire(object);

        TPropertyList properties;
        object->ListProperties(properties);
        // Asked with the full list, so ignoring the action property by name does not hide the
        // link. It ends the visit for references and owned components as well.
        if (TakesTextsFromAction(*object, properties)) return;
        const TNameSet ignored = IgnoredNames(*object);
        // A property removed here is neither translated nor followed as a reference.
        std::erase_if(properties,
                      [&](const TProperty& property) { return ignored.contains(UpperCase(property.Name)); });

        VisitProperties(*object, properties);
        if (auto* lines = dynamic_cast<TStringList*>(object)) TranslateLines(*lines);
        if (const auto* collection = dynamic_cast<TCollection*>(object)) VisitItems(*collection);
        if (const auto* component = dynamic_cast<TComponent*>(object)) VisitOwned(*component, ignored);
    }

private:
    static std::wstring Translated(std::wstring_view text, std::wstring_view domain) {
        return domain.empty() ? ComponentGettext(text) : dgettext(domain, text);
    }

    void VisitProperties(TPersistent& object, const TPropertyList& properties) {
        for (const TProperty& property : properties) {
            if (!property.GetText || !property.SetText) continue;
            const std::wstring text = property.GetText(object);
            const std::wstring translation = Translated(text, FDomain);
            // Setters can have side effects, so one is called only for a text that differs.
            if (translation != text) property.SetText(object, translation);
        }
        for (const TProperty& property : properties) {
            if (property.GetReference) Visit(property.GetReference(object));
        }
    }

    void TranslateLines(TStringList& lines) const {
        // The default domain is turned into an empty one, which sends lines through
        // ComponentGettext, while properties pass the same name to dgettext.
        const std::wstring_view domain = FDomain == kDefaultTextDomain ? std::wstring_view() : FDomain;
        // Whole entries are copied, so whatever they hold besides the text survives. They are
        // assigned back in one step, and only if some text changed.
        std::vector<TStringList::TEntry> entries = lines.Entries();
        for (TStringList::TEntry& entry : entries) entry.Text = Translated(entry.Text, domain);
        constexpr auto kText = &TStringList::TEntry::Text;
        if (!std::ranges::equal(entries, lines.Entries(), {}, kText, kText)) lines.Assign(std::move(entries));
    }

    void VisitItems(const TCollection& collection) {
        for (int index = 0; index < collection.Count(); ++index) Visit(collection.Item(index));
    }

    void VisitOwned(const TComponent& owner, const TNameSet& ignored) {
        // By index, since setting a text may make or free components.
        for (size_t index = 0; index < owner.Components().size(); ++index) {
            TComponent* component = owner.Components()[index];
            // The ignored names apply to component names too: after ignoring HINT, an owned
            // component called Hint is passed over.
            if (!ignored.contains(UpperCase(component->Name()))) Visit(component);
        }
    }

    // Only a view, so the caller's string must outlive the walk.
    std::wstring_view FDomain;
    std::set<const TPersistent*> FVisited;
};

}  // namespace

void TranslateComponent(TPersistent* object, std::wstring_view domain) { TTranslationWalk(domain).Visit(object); }

void IgnoreClassProperty(TClassTest isInstance, std::wstring_view propertyName) {
    TClassMode& mode = ModeOf(isInstance);
    // A name added here would turn a whole-class mode into a property mode, and its handler would
    // no longer be called.
    if (mode.Handler)
        throw EGGProgrammingError("You cannot ignore a class property for a class that has a handler set.");
    mode.Properties.insert(UpperCase(propertyName));
}

// Discards the property names collected for the class, since only an empty set leaves it out
// whole. An existing mode keeps its place in the order.
void IgnoreClass(TClassTest isInstance, TTranslationHandler handler) { ModeOf(isInstance) = {isInstance, {}, handler}; }

bool ClassIsIgnored(const TPersistent& object) { return FindWholeClassMode(object) != nullptr; }
