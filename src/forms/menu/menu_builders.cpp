#include "forms/menu/menu_builders.h"

#include <algorithm>
#include <utility>

#include "base/file_tools.h"
#include "platform/core/string_list.h"
#include "platform/core/text.h"

namespace {

/// A position among the children of an item.
struct TMenuPlace {
    TMenuItem* List;
    int Index;
};

bool IsHeader(const TMenuItem& item) { return item.IsLine() && MenuCaptionKind(item.Caption()) == mckHeader; }

/// The index of the first child from `start` on that passes the test, or else the end of the list.
int FindFrom(TMenuPlace start, auto test) {
    int index = std::min(start.Index, start.List->Count());
    while (index < start.List->Count() && !test(*start.List->Item(index))) ++index;
    return index;
}

TQuickMenuItem* NewItem(const std::wstring& caption, TQuickMenuItemFlags flags) {
    auto* item = Create<TQuickMenuItem>(nullptr);
    item->SetCaption(caption);
    item->Flags = flags;
    return item;
}

/// These two find or make a folder, and answer where its content begins.
TMenuPlace EnterSection(TMenuPlace start, const std::wstring& name) {
    const std::wstring caption = L'-' + name;
    const int index =
        FindFrom(start, [&](const TMenuItem& item) { return item.IsLine() && item.Caption() == caption; });
    if (index == start.List->Count()) start.List->Add(NewItem(caption, {}));
    return {start.List, index + 1};
}

TMenuPlace EnterSubmenu(TMenuPlace start, int end, const std::wstring& name) {
    int index = FindFrom(start, [&](const TMenuItem& item) { return item.Count() > 0 && item.Caption() == name; });
    if (index >= end) {
        index = FindFrom(start, [](const TMenuItem& item) { return item.Count() == 0; });
        start.List->Insert(index, NewItem(name, qmfNormalCaption));
    }
    return {start.List->Item(index), 0};
}

/// Where the next item of the folder `path` goes.
TMenuPlace PlaceInFolder(TMenuPlace start, std::wstring_view path, bool flat) {
    bool nextIsSection = flat;
    while (true) {
        const int end = !flat           ? start.List->Count()
                        : nextIsSection ? FindFrom(start, [](const TMenuItem& item) { return item.IsLine(); })
                                        : FindFrom(start, IsHeader);
        const auto separator = path.find(MenuPathSeparator);
        if (separator == path.npos || separator == 0) return {start.List, end};

        const std::wstring name(path.substr(0, separator));
        path.remove_prefix(separator + MenuPathSeparator.size());
        start = nextIsSection ? EnterSection(start, name) : EnterSubmenu(start, end, name);
        nextIsSection = flat && !nextIsSection;
    }
}

/// The length of the folders in front of the name.
std::size_t PathLength(std::wstring_view text) {
    const auto last = MenuPathSeparator.empty() ? text.npos : text.rfind(MenuPathSeparator);
    return last == text.npos ? 0 : last + MenuPathSeparator.size();
}

TOwned<TQuickMenuItem> ItemForName(std::wstring name, TMenuFillOptions options) {
    if (options.Has(mfStripExtension)) name = ChangeFileExt(name, L"");
    const bool isLine = options.Has(mfKeepLines) && MenuCaptionKind(name) != mckPlain;
    TOwned<TQuickMenuItem> item(NewItem(name, isLine ? TQuickMenuItemFlags{} : qmfNormalCaption));
    item->SetDefault(SameText(name, L"Default"));
    return item;
}

}  // namespace

TQuickMenuItem* InsertQuickMenuItem(TMenuItem& parent, int index, const std::wstring& caption, TNotifyEvent onClick) {
    auto* item = Create<TQuickMenuItem>(&parent);
    item->SetCaption(caption);
    item->OnClick = onClick;
    parent.Insert(index, item);
    return item;
}

void FillQuickMenuFromStrings(TMenuItem& parent, const TStringList& strings, bool flat, int baseTag,
                              TNotifyEvent onClick, TMenuItemCreatedEvent onItemCreated, TMenuFillOptions options) {
    const TMenuPlace start{&parent, parent.Count()};
    TMenuPlace next = start;
    std::wstring lastPath;
    for (int index = 0; index < strings.Count(); ++index) {
        const std::wstring& text = strings[index];
        const std::wstring path = text.substr(0, PathLength(text));
        auto item = ItemForName(text.substr(path.size()), options);
        item->SetTag(baseTag + (options.Has(mfTagFromObject) ? strings.Object(index) : index));
        item->OnClick = onClick;
        onItemCreated.Fire(*item, text);

        if (std::exchange(lastPath, path) != path) next = PlaceInFolder(start, path, flat);
        next.List->Insert(next.Index++, item.release());
    }
}
