#include "forms/menu/menu_bar.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "base/color_math.h"
#include "forms/menu/menu_look.h"
#include "forms/menu/popup_menu.h"
#include "graphics/dib.h"
#include "platform/core/on_leave.h"
#include "platform/core/text.h"
#include "platform/ui/application.h"

namespace {

/// By this much the first and the last entry are wider than the others.
constexpr int kEndPadding = 3;

// In 256ths of the bar's luminance.
constexpr int kFrameShade = -72;
constexpr int kPressedShade = -88;

constexpr int kGlowAlpha = 0xAF;

bool IsSeparator(const TNewMenu::TNewMenuItem& entry) { return MenuCaptionKind(entry.Caption) != mckPlain; }

/// Fills `rect` with a ramp that begins at its bottom edge and reaches `top` at the height `topY`.
void FillUpwards(TDIB& dib, const TRect& rect, TColor bottom, TColor top, double topY, float curve) {
    AggRenderer& renderer = dib.GetVectorRenderer();
    dib.SetGradient(bottom, top, curve, {}, TPaintSlot::Fill);
    renderer.SetLinearGradient(0, rect.Bottom, 0, topY, TPaintSlot::Fill);
    renderer.NoLine();
    renderer.DrawRectangle(ToRectF(rect));
}

}  // namespace

TNewMenu::TNewMenu(TComponent* owner) : TQuickCustomControl(owner) {
    SetQuickOption(qoNoFlicker | qoDIBOnly, true);
    SetControlStyle(csDoubleClicks, false);
    CreateQuickFont();
}

void TNewMenu::SetStyle(TNewMenuStyle style) {
    FStyle = style;
    SetTransparent(style == TNewMenuStyle::CS_Transparent);
    Invalidate();
}

void TNewMenu::HandleMessage(TMessage& message) {
    switch (message.Msg) {
        case kOpenEntryMessage: return RunMenu(int(message.WParam));
        case CM_FONTCHANGED: LayOutEntries(); break;
        case WM_KEYDOWN:
            if (message.CharCode() == VK_LEFT) return StepHotEntry(-1);
            if (message.CharCode() == VK_RIGHT) return StepHotEntry(1);
            break;
    }
    TQuickCustomControl::HandleMessage(message);
}

// The entries

void TNewMenu::SetMirrorMenu(TPopupMenu* menu) {
    FMirrorMenu = menu;
    FEntries.clear();
    FHotIndex = -1;
    for (int index = 0; menu && index < menu->Items()->Count(); ++index) {
        TMenuItem* item = menu->Items()->Item(index);
        if (!item->Visible()) continue;
        FEntries.push_back({.MenuItem = item, .Caption = UpperCase(WithoutAmpersands(item->Caption()))});
        FreeNotification(item);
    }
    LayOutEntries();
}

void TNewMenu::Notification(TComponent* component, TOperation operation) {
    TQuickCustomControl::Notification(component, operation);
    for (TNewMenuItem& entry : FEntries) {
        if (operation == opRemove && entry.MenuItem == component) entry.MenuItem = nullptr;
    }
}

void TNewMenu::Resize() {
    LayOutEntries();
    TQuickCustomControl::Resize();
}

void TNewMenu::LayOutEntries() {
    std::vector<double> widths;
    widths.reserve(FEntries.size());
    for (const TNewMenuItem& entry : FEntries) {
        widths.push_back(IsSeparator(entry) ? 0 : QuickFont().MeasureText(entry.Caption).Width);
    }
    const int count = int(widths.size());
    const double spare = (Width() - std::accumulate(widths.begin(), widths.end(), 0.0)) / std::max(count, 1);
    const int padding = Metrics().ScaleInt(kEndPadding);
    double edge = 0;
    for (int index = 0; index < count; ++index) {
        edge += widths[index] + spare;
        FEntries[index].Left = index == 0 ? 0 : FEntries[index - 1].Right;
        FEntries[index].Right = Round(edge) + (index == 0 ? padding : index == count - 2 ? -padding : 0);
    }
    Invalidate();
}

/// -1 beside or below the bar; a point above it counts.
int TNewMenu::EntryAt(int x, int y) const {
    if (x < 0 || x >= Width() || y >= Height()) return -1;
    return int(std::ranges::count_if(FEntries, [x](const TNewMenuItem& entry) { return entry.Left <= x; })) - 1;
}

bool TNewMenu::SetHotIndex(int index) {
    const bool canBeHot = index < 0 || (index < std::ssize(FEntries) && !IsSeparator(FEntries[index]));
    if (index == FHotIndex || !canBeHot) return false;
    FHotIndex = index;
    Invalidate();
    return true;
}

// Opening

/// The open menu has to return from its loop before the next one can begin, hence the message.
bool TNewMenu::SwitchTo(int index) {
    if (!SetHotIndex(index)) return false;
    PostMessageW(Handle(), kOpenEntryMessage, index, 0);
    CloseActivePopup();
    return true;
}

void TNewMenu::RunMenu(int index) {
    if (FInMenuLoop) return;
    const TWatched<TNewMenu> self(this);
    const TOnLeave finish([&] {
        SetCaptureOwner(nullptr);
        if (!self) return;
        FInMenuLoop = false;
        SetHotIndex(-1);
        // Or an entry without a menu would be clicked again with every move of the pressed mouse.
        if (MouseCapture()) SetMouseCapture(false);
    });
    SetCaptureOwner(this);
    FInMenuLoop = true;
    SetHotIndex(index);
    OpenHotMenu();
}

void TNewMenu::OpenHotMenu() {
    auto* menu = dynamic_cast<TQuickPopupMenu*>(MirrorMenu());
    if (!menu || FHotIndex < 0 || !FEntries[FHotIndex].MenuItem) return;
    const TNewMenuItem& entry = FEntries[FHotIndex];
    const int overlap = Metrics().LineThick();
    const TPoint point = ClientToScreen({entry.Left, menu->PopupAlign == Popup_Top ? overlap : Height() - overlap});
    menu->PopupEx(point.X, point.Y, this, entry.MenuItem);
}

// Input

void TNewMenu::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    const TWatched<TNewMenu> self(this);
    TQuickCustomControl::MouseDown(button, shift, x, y);
    if (self) MouseMove(shift, x, y);
}

void TNewMenu::MouseMove(TShiftState shift, int x, int y) {
    const TWatched<TNewMenu> self(this);
    // Windows repeats the last move as menus come and go, which must not undo what the arrow keys did.
    const bool isRepeat = std::exchange(FLastMousePos, {x, y}) == TPoint{x, y};
    if (FInMenuLoop && isRepeat) return;
    if (!FInMenuLoop) {
        ShowEntryHint(EntryAt(x, y));
        if (!MouseCapture()) return;
        OnPopup.Fire(this);
    }
    if (self && EntryAt(x, y) >= 0) SwitchTo(EntryAt(x, y));
    if (self) TQuickCustomControl::MouseMove(shift, x, y);
}

void TNewMenu::ShowEntryHint(int index) {
    const TMenuItem* item = index >= 0 ? FEntries[index].MenuItem : nullptr;
    const std::wstring hint = item ? GetLongHint(item->Hint()) : L"";
    if (!hint.empty()) Application().DirectHint(this, hint);
}

void TNewMenu::StepHotEntry(int step) {
    if (FHotIndex < 0) return;
    const int count = int(FEntries.size());
    for (int distance = 1; distance < count; ++distance) {
        if (SwitchTo((FHotIndex + distance * step + count) % count)) return;
    }
}

// Painting

void TNewMenu::Paint() {
    if (!CanvasDIB()) return;
    TDIB& dib = *CanvasDIB();
    const bool isTransparent = FStyle == TNewMenuStyle::CS_Transparent;
    const TPixelColor frame = OpaquePixel(ShadeByLuminance(ColorToRGB(Color()), kFrameShade));
    if (!isTransparent)
        dib.FillFramedRect(ClientRect(), frame, OpaquePixel(Color()), kFullLevel, Metrics().LineThick());

    for (int index = 0; index < std::ssize(FEntries); ++index) {
        const TNewMenuItem& entry = FEntries[index];
        const TRect rect{entry.Left, 0, entry.Right, Height()};
        if (IsSeparator(entry)) {
            const int inset = Round(Height() / 3.0);
            dib.FillRectAlpha({rect.Center().X, inset, rect.Center().X + 1, Height() - inset}, frame);
            continue;
        }
        const bool isHot = index == FHotIndex;
        if (isHot) isTransparent ? PaintGlow(dib, rect) : PaintPressed(dib, rect, index);
        dib.DrawText(QuickFont(), entry.Caption, rect, tfCenter | tfMiddleCaps,
                     OpaquePixel(isHot ? ExtraColor : QuickFont().Color()), kFullTextOpacity);
    }
}

void TNewMenu::PaintGlow(TDIB& dib, const TRect& rect) const {
    const TColor glow = DefaultMenuLook().BorderColor;
    const double middle = (rect.Top + rect.Bottom) / 2.0;
    FillUpwards(dib, rect, WithAlpha(glow, kGlowAlpha), WithAlpha(glow, 0), middle, -0.25f);
    for (const int x : {rect.Left, rect.Right - 1}) {
        FillUpwards(dib, {x, rect.Top, x + 1, rect.Bottom}, WithAlpha(glow, 255), WithAlpha(glow, 0), middle, -1.5f);
    }
}

// The sides carry the menu's border up into the entry. At the ends of the bar they meet its frame.
void TNewMenu::PaintPressed(TDIB& dib, const TRect& rect, int index) const {
    const TColor fill = WithAlpha(ShadeByLuminance(ColorToRGB(Color()), kPressedShade), 255);
    const TColor border = WithAlpha(DefaultMenuLook().BorderColor, 255);
    const TColor blend = ColorBlend(fill, border, 128);
    const int line = Metrics().LineThick();
    dib.FillRectAlpha(rect, OpaquePixel(fill));
    dib.FillRectAlpha({rect.Left, rect.Top, rect.Right, rect.Top + line}, OpaquePixel(blend));
    dib.FillRectAlpha({rect.Left, rect.Bottom - line, rect.Right, rect.Bottom}, OpaquePixel(border));

    const int side = DefaultMenuLook().Border;
    const bool isFirst = index == 0;
    const bool isLast = index == std::ssize(FEntries) - 1;
    FillUpwards(dib, {rect.Left, rect.Top + line, rect.Left + side, rect.Bottom}, border, isFirst ? blend : fill,
                isFirst ? rect.Top : rect.Top - rect.Height() / 2.0, 0);
    FillUpwards(dib, {rect.Right - side, rect.Top + line, rect.Right, rect.Bottom}, border, isLast ? blend : fill,
                rect.Top, -1);
}
