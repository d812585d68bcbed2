// The model of a menu: its items, their checks, shortcuts and commands. Showing one is left to a descendant.
// UI thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/input.h"

class TCanvas;
class TPopupMenu;

/// Whether an item starts a new column, and whether a bar stands before that.
enum TMenuBreak { mbNone, mbBreak, mbBarBreak };
enum TMenuAutoFlag { maAutomatic, maManual };
/// Which part of the menu stands at the point where it pops up.
enum TPopupAlignment { paLeft, paRight, paCenter };

enum TOwnerDrawFlag : std::uint8_t { odSelected = 0x1, odDefault = 0x2, odDisabled = 0x4 };
FLAG_SET(TOwnerDrawState, TOwnerDrawFlag);

/// One entry, which may hold a submenu. An item that is freed leaves its parent and frees its children, so children
/// are made with `Create`, not held by a `TOwned`.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    TNotifyEvent OnClick;
    TMethod<void(TObject* sender, TCanvas& canvas, int& width, int& height)> OnMeasureItem;
    TMethod<void(TObject* sender, TCanvas& canvas, const TRect& rect, bool selected)> OnDrawItem;
    TMethod<void(TObject* sender, TCanvas& canvas, const TRect& rect, TOwnerDrawState state)> OnAdvancedDrawItem;

    /// "-" is a separator; "&" marks the accelerator.
    const std::wstring& Caption() const { return FCaption; }
    void SetCaption(const std::wstring& caption) { FCaption = caption; }
    const std::wstring& Hint() const { return FHint; }
    void SetHint(const std::wstring& hint) { FHint = hint; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled) { FEnabled = enabled; }
    bool Visible() const { return FVisible && !FIsSpareLine; }
    void SetVisible(bool visible) { FVisible = visible; }
    TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut shortCut) { FShortCut = shortCut; }
    TMenuBreak Break() const { return FBreak; }
    void SetBreak(TMenuBreak menuBreak) { FBreak = menuBreak; }
    /// -1 for none.
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index) { FImageIndex = index; }
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int context) { FHelpContext = context; }
    /// At most one of an item's children is the default.
    bool Default() const { return FDefault; }
    void SetDefault(bool isDefault);
    virtual bool IsLine() const { return FCaption == L"-"; }

    /// Checking a radio item unchecks the other radio items of its `GroupIndex` beside it.
    bool Checked() const { return FChecked; }
    void SetChecked(bool checked);
    bool RadioItem() const { return FRadioItem; }
    void SetRadioItem(bool radioItem);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int group);
    /// Whether a click toggles `Checked` before `OnClick`.
    bool AutoCheck() const { return FAutoCheck; }
    void SetAutoCheck(bool autoCheck) { FAutoCheck = autoCheck; }

    TMenuItem* Parent() const { return FParent; }
    /// The menu at the top of its parents, if there is one.
    TPopupMenu* GetParentMenu() const;
    const std::vector<TMenuItem*>& Items() const { return FItems; }
    TMenuItem* Item(int index) const { return FItems.at(index); }
    int Count() const { return int(FItems.size()); }
    /// -1 when it is no child.
    int IndexOf(const TMenuItem* item) const;
    int MenuIndex() const { return FParent ? FParent->IndexOf(this) : -1; }
    /// These take the item from its former parent. An index outside the list appends.
    void Add(TMenuItem* item) { Insert(Count(), item); }
    void Insert(int index, TMenuItem* item);
    /// Takes a child out without freeing it.
    void Remove(TMenuItem* item);
    /// Frees the children from `first` on.
    void Clear(int first = 0);
    /// Unless the menu's `AutoLineReduction` is manual, hides the separators among its children that would stand
    /// first, last or behind another, and brings back those that no longer do.
    void RethinkLines();

    /// Does nothing while disabled.
    virtual void Click();
    /// Has `Click` run from the message queue, when the menu has closed; not at all if the item is freed before.
    void PostClick();
    /// The number that stands for it in the posted `WM_COMMAND`; no other living item has it.
    WORD Command();

    /// Whether its shortcut counts: it is visible, and its parents are visible and enabled.
    virtual bool IsReachable() const;
    /// The first item below it that has this shortcut; with `usableOnly`, that is also enabled and reachable.
    TMenuItem* FindShortCut(TShortCut shortCut, bool usableOnly) const;

    void ListProperties(TPropertyList& list) const override;

private:
    friend class TPopupMenu;

    void UncheckRadioSiblings();

    TPopupMenu* FMenu = nullptr;  ///< of a root item
    TMenuItem* FParent = nullptr;
    std::vector<TMenuItem*> FItems;
    std::wstring FCaption;
    std::wstring FHint;
    TMenuBreak FBreak = mbNone;
    int FImageIndex = -1;
    int FHelpContext = 0;
    int FGroupIndex = 0;
    TShortCut FShortCut = 0;
    WORD FCommand = 0;
    bool FEnabled = true;
    bool FVisible = true;
    bool FIsSpareLine = false;
    bool FDefault = false;
    bool FChecked = false;
    bool FRadioItem = false;
    bool FAutoCheck = false;
};

class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* owner);

    /// Raised before it shows, and before one of its shortcuts acts: the moment to bring the items up to date.
    TNotifyEvent OnPopup;

    /// The root item, whose children are the menu's entries.
    TMenuItem* Items() const { return FItems; }
    /// A new item of the class that suits this menu, owned by it and in no list yet.
    virtual TMenuItem* CreateMenuItem() { return Create<TMenuItem>(this); }

    /// Whether a right click on a control that has this menu opens it.
    bool AutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool autoPopup) { FAutoPopup = autoPopup; }
    TPopupAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TPopupAlignment alignment) { FAlignment = alignment; }
    TMenuAutoFlag AutoLineReduction() const { return FAutoLineReduction; }
    void SetAutoLineReduction(TMenuAutoFlag reduction) { FAutoLineReduction = reduction; }
    int HelpContext() const { return FItems->HelpContext(); }
    void SetHelpContext(int context) { FItems->SetHelpContext(context); }

    /// What it was last opened for; turns null when that is freed.
    TComponent* PopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(TComponent* component) { FPopupComponent = component; }
    TPoint PopupPoint() const { return FPopupPoint; }
    void SetPopupPoint(TPoint point) { FPopupPoint = point; }

    /// Shows it at a point of the screen.
    virtual void Popup(int x, int y) = 0;
    virtual void DoPopup(TObject* sender) { OnPopup.Fire(sender); }
    /// Clicks the item whose shortcut the key message is, if there is one.
    virtual bool IsShortCut(TWMKey& message);

private:
    TMenuItem* FItems;
    TWatched<TComponent> FPopupComponent;
    TPoint FPopupPoint;
    TPopupAlignment FAlignment = paLeft;
    TMenuAutoFlag FAutoLineReduction = maAutomatic;
    bool FAutoPopup = true;
};

/// Forgets the clicks that were posted and have not arrived, and ends the window that waits for them.
void CancelPostedClicks();
