#include "platform/ui/input.h"

#include <utility>

#include "platform/core/text.h"

namespace {

struct TModifier {
    TShiftKey Shift;
    int VirtualKey;
    WPARAM MouseKey;
};

constexpr TModifier kModifiers[] = {
    {ssShift, VK_SHIFT, MK_SHIFT},    {ssCtrl, VK_CONTROL, MK_CONTROL},  {ssAlt, VK_MENU, 0},
    {ssLeft, VK_LBUTTON, MK_LBUTTON}, {ssRight, VK_RBUTTON, MK_RBUTTON}, {ssMiddle, VK_MBUTTON, MK_MBUTTON},
};

constexpr std::pair<TShiftKey, WPARAM> kSourceKeys[] = {{ssTouch, 0x4000}, {ssPen, 0x8000}, {ssCommand, 0x10000}};

// How Windows marks the mouse messages that it makes from pen and touch input.
constexpr DWORD kSignatureMask = 0xFFFFFF00;
constexpr DWORD kPenOrTouchSignature = 0xFF515700;
constexpr DWORD kTouchBit = 0x80;

constexpr std::pair<TShiftKey, std::wstring_view> kModifierNames[] = {
    {ssShift, L"Shift+"}, {ssCtrl, L"Ctrl+"}, {ssAlt, L"Alt+"}};

constexpr std::pair<WORD, std::wstring_view> kKeyNames[] = {
    {VK_BACK, L"BkSp"},  {VK_TAB, L"Tab"},     {VK_RETURN, L"Enter"}, {VK_ESCAPE, L"Esc"}, {VK_SPACE, L"Space"},
    {VK_PRIOR, L"PgUp"}, {VK_NEXT, L"PgDn"},   {VK_END, L"End"},      {VK_HOME, L"Home"},  {VK_LEFT, L"Left"},
    {VK_UP, L"Up"},      {VK_RIGHT, L"Right"}, {VK_DOWN, L"Down"},    {VK_INSERT, L"Ins"}, {VK_DELETE, L"Del"},
};

std::wstring KeyName(WORD key) {
    for (const auto& [namedKey, name] : kKeyNames) {
        if (namedKey == key) return std::wstring(name);
    }
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return {wchar_t(key)};
    if (key >= VK_F1 && key <= VK_F24) return L"F" + std::to_wstring(key - VK_F1 + 1);

    wchar_t name[64];
    const int length = GetKeyNameTextW(LONG(MapVirtualKeyW(key, MAPVK_VK_TO_VSC) << 16), name, std::size(name));
    return {name, std::size_t(length)};
}

wchar_t ToUpper(wchar_t character) { return UpperCase({&character, 1}).front(); }

}  // namespace

TShiftState KeysToShiftState(WPARAM keys) {
    TShiftState shift;
    for (const TModifier& modifier : kModifiers) shift.Set(modifier.Shift, keys & modifier.MouseKey);
    return shift.With(ssAlt, GetKeyState(VK_MENU) < 0);
}

TShiftState KeyDataToShiftState(LPARAM keyData) {
    return (KeyboardShiftState() & (ssShift | ssCtrl)).With(ssAlt, HIWORD(keyData) & KF_ALTDOWN);
}

TShiftState KeyboardShiftState() {
    TShiftState shift;
    for (const TModifier& modifier : kModifiers) shift.Set(modifier.Shift, GetKeyState(modifier.VirtualKey) < 0);
    return shift;
}

TShiftState MessageSourceShiftState(const TMessage& message) {
    // From the wheel's message on, the high word holds a distance or a button.
    const WPARAM keys = message.Msg >= WM_MOUSEWHEEL ? LOWORD(message.WParam) : message.WParam;
    TShiftState source;
    for (const auto& [flag, bit] : kSourceKeys) source.Set(flag, keys & bit);

    const auto extraInfo = DWORD(GetMessageExtraInfo());
    if ((extraInfo & kSignatureMask) == kPenOrTouchSignature) source.Set(extraInfo & kTouchBit ? ssTouch : ssPen);
    return source;
}

WPARAM SourceToKeys(TShiftState source) {
    WPARAM keys = 0;
    for (const auto& [flag, bit] : kSourceKeys) keys |= source.Has(flag) ? bit : 0;
    return keys;
}

TShortCut ShortCutFromMessage(const TWMKey& message) {
    return ShortCut(message.CharCode(), KeyDataToShiftState(message.LParam));
}

std::wstring ShortCutToText(TShortCut shortCut) {
    const std::wstring key = shortCut ? KeyName(LOBYTE(shortCut)) : std::wstring();
    if (key.empty()) return {};
    std::wstring text;
    for (const auto& [modifier, name] : kModifierNames) {
        if (shortCut & ShortCut(0, modifier)) text += name;
    }
    return text + key;
}

wchar_t GetHotkey(std::wstring_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == L'&' && caption[++i] != L'&') return ToUpper(caption[i]);
    }
    return 0;
}

bool IsAccel(WORD character, std::wstring_view caption) {
    return character != 0 && ToUpper(character) == GetHotkey(caption);
}
