#include "forms/menu/menu_item.h"

bool TQuickMenuItem::IsLine() const { return !Flags.Has(qmfNormalCaption) && MenuCaptionKind(Caption()) != mckPlain; }

bool TQuickMenuItem::IsReachable() const { return Flags.Has(qmfClickIfInvisible) || TMenuItem::IsReachable(); }

void TQuickMenuItem::Click() {
    if (!(RadioItem() && Checked())) TMenuItem::Click();
}

TQuickMenuItemFlags MenuItemFlags(const TMenuItem& item) {
    const auto* quickItem = dynamic_cast<const TQuickMenuItem*>(&item);
    return quickItem ? quickItem->Flags : TQuickMenuItemFlags{};
}

bool IsSelectable(const TMenuItem& item) { return item.Visible() && item.Enabled() && !item.IsLine(); }

TMenuCaptionKind MenuCaptionKind(std::wstring_view caption) {
    if (!caption.starts_with(L'-')) return mckPlain;
    return caption.size() == 1 ? mckSeparator : mckHeader;
}

std::wstring WithoutAmpersands(std::wstring caption) {
    std::erase(caption, L'&');
    return caption;
}
