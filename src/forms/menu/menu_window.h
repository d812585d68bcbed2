// One open level of a popup menu. The code lies in menu_window_*.cpp, by topic. UI thread only.
#pragma once

#include <list>
#include <memory>

#include "forms/menu/menu_layout.h"
#include "forms/window/glass_form.h"

class TNumBar;

/// The room that menus leave free at the edges of the work area.
inline TMargins PopupScreenMargins{1, 1, 1, 12};

/// Shows the children of one item. It is never active and handles no input: its menu does that. It belongs to the
/// application object and frees itself when closed, so it may outlast its menu.
class TQuickPopupMenuWindow final : public TBaseGlassForm {
public:
    TQuickPopupMenuWindow(TComponent* owner, TMenuTracker& tracker, TMenuItem& item, int level);
    ~TQuickPopupMenuWindow() override;

    TQuickMenuProp Look;

    /// Null once it has left the menu.
    TQuickPopupMenu* Menu() const;
    /// Null once that is freed.
    TMenuItem* Item() const { return FItem; }
    /// 0 for the first window.
    int Level() const { return FLevel; }
    TNumBar& ScrollBar() const { return *FScrollBar; }

    // Layout

    /// Puts the side that `align` names at a point of the screen, or as near as the work area allows.
    void LayoutMenuWindow(int x, int y, TPopupAlignment align);
    const TMenuLayout& Layout() const { return FLayout; }
    int ScrollX() const { return FScrollX; }
    /// The children that were there at the layout and still are.
    int ItemCount() const;
    /// -1 for any other item.
    int IndexOf(const TMenuItem* item) const;
    /// Client coordinates, as scrolled. The rectangle is empty for an item that it does not show.
    TRect ItemRect(const TMenuItem* item) const;
    TMenuItem* ItemAtPos(int x, int y) const;
    TRect ItemScreenRect(const TMenuItem* item) const { return ItemRect(item).Moved(ClientOrigin()); }
    /// Its bounds without the border.
    TRect InnerScreenRect() const { return BoundsRect().Inflated(-Look.Border); }

    /// Its `OnGesture`: a pan scrolls it.
    void FormGesture(TObject* sender, const TGestureEventInfo& info, bool& handled);

    // The highlight

    TMenuItem* HotItem() const { return FHotItem; }
    /// With `updateLevels`, this level counts from now on as the one under the mouse.
    void SetHotItem(TMenuItem* item, bool scrollIntoView, bool updateLevels);
    /// Highlights the default item, or the checked one of a level of radio items.
    void SetInitialHotItem();
    void InvalidateMenuItem(const TMenuItem* item);

    // Showing and animation

    void Open();
    void CloseAndRelease();
    void SetTargetOpacity(int alpha);
    void RestartHover(TMenuItem& item);
    void PulseArrow(TMenuItem& item);
    /// Where the desktop allows it, shrinks to a picture of the item that flickers, fades and outlasts the menu.
    void FlashChosenItem(TMenuItem& item);
    bool IsFlashing() const { return FFlashImage != nullptr; }

    // Painting

    void Paint() override;
    std::unique_ptr<TDIBmp> RenderItemImage(TMenuItem& item);
    /// An item's draw handler finds its window by the canvas that it is given, and there its bitmap and colours.
    static TQuickPopupMenuWindow& Of(TCanvas& canvas);
    TDIB& PaintTarget() const { return *CanvasDIB(); }
    TPixelColor PaintTextColor() const { return FPaintTextColor; }
    TPixelColor PaintBackColor() const { return FPaintBackColor; }

protected:
    void Describe() override;
    void BeforeDestruction() override;
    void CreateParams(TCreateParams& params) override;
    void HandleMessage(TMessage& message) override;

private:
    /// An item in motion, by its index at the time, and the item itself in case the list has changed since.
    struct TMenuAnimItem {
        int Index;
        TWatched<TMenuItem> Item;
    };

    TRect AvailableArea() const;
    TPoint CornerFor(TPoint point, TPopupAlignment align, const TRect& area) const;
    TRect InnerRect() const;
    void InvalidateArea(const TRect& rect);
    void RefreshHint();

    void DescribeScrollBar();
    void PrepareScrollBar();
    void SetScrollRange(bool byColumns);
    void PlaceScrollBar();
    void ScrollIntoView(const TMenuInfo& info);
    void ScrollBarChange(TObject* sender);
    void ScrollBarSetKnobWidth(TObject* sender, int& knobWidth);

    void ComputeEasing();
    /// Null when items are not animated.
    TMenuInfo* StartItemAnim(TMenuItem* item);
    float FullHover() const;
    void AnimateMenuWindow();
    /// Answers whether the item has come to rest, or is gone.
    bool AnimateItem(TMenuAnimItem& entry);
    void AnimateSlideIn();
    void AnimateOpacity();
    void AnimateFlash();

    void PaintLevel(TDIB& dib);
    void PaintColumnBands(TDIB& dib) const;
    void PaintItem(TMenuItem& item, const TMenuInfo& info, const TRect& rect);
    void ChooseItemColors(const TMenuItem& item, const TMenuInfo& info);
    bool PaintByOwner(TMenuItem& item, const TRect& content);
    void PaintCaption(const TMenuItem& item, const TMenuInfo& info, const TRect& content) const;
    void PaintHeader(const TMenuItem& item, const TMenuInfo& info, const TRect& rect, const TRect& content) const;
    void PaintGutter(const TMenuItem& item, const TMenuInfo& info, const TRectD& rect) const;
    void PaintGlyph(TMenuFont font, wchar_t glyph, const TRectD& rect, int opacity) const;

    TMenuTracker* FTracker;
    TWatched<TMenuItem> FItem;
    int FLevel;
    TWatched<TMenuItem> FHotItem;
    TMenuLayout FLayout;

    TNumBar* FScrollBar = nullptr;
    int FScrollX = 0;
    int FPanStart = 0;

    bool FAnimRegistered = false;
    std::list<TMenuAnimItem> FAnimList;
    /// What is left of a distance after one frame: of the highlight's coming, its going, and the opening slide.
    float FHoverCoef = 0;
    float FFadeCoef = 0;
    float FSlideCoef = 0;
    /// Falls from 1 to 0 as the captions arrive.
    float FSlideIn = 0;
    float FCurrentAlpha = 255;
    int FTargetAlpha = 255;

    std::unique_ptr<TDIBmp> FFlashImage;
    TRect FFlashRect;
    int FFlashFrames = 0;
    float FFlashScale = 0;

    TPixelColor FPaintTextColor = 0;
    TPixelColor FPaintBackColor = 0;
};
