#include "support/ui/real_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "support/ui/pump.h"

namespace {

struct TButtonInput {
    DWORD Down;
    DWORD Up;
    DWORD Data;
};

/// In the order of `TMouseButton`.
constexpr TButtonInput kButtons[] = {
    {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 0},     {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, 0},
    {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, 0}, {MOUSEEVENTF_XDOWN, MOUSEEVENTF_XUP, XBUTTON1},
    {MOUSEEVENTF_XDOWN, MOUSEEVENTF_XUP, XBUTTON2},
};

// How Windows marks the mouse input that it makes from pen and touch input.
constexpr ULONG_PTR kPenOrTouchSignature = 0xFF515700;
constexpr ULONG_PTR kTouchBit = 0x80;

ULONG_PTR ExtraInfoOf(TShiftState source) {
    if (source.Has(ssTouch)) return kPenOrTouchSignature | kTouchBit;
    return source.Has(ssPen) ? kPenOrTouchSignature : 0;
}

constexpr std::pair<TShiftKey, WORD> kModifiers[] = {{ssShift, VK_SHIFT}, {ssCtrl, VK_CONTROL}, {ssAlt, VK_MENU}};

/// Time stamps are ours, so that it is the test, not the machine's load, that decides what is a double click.
DWORD InputTime = 1;

void Send(INPUT input) { EXPECT_EQ(SendInput(1, &input, sizeof input), 1u); }

void SendKey(WORD key, DWORD flags) {
    const bool isBesideNumberPad = key >= VK_PRIOR && key <= VK_DELETE;
    Send({.type = INPUT_KEYBOARD,
          .ki = {.wVk = key,
                 .wScan = WORD(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)),
                 .dwFlags = flags | (isBesideNumberPad ? KEYEVENTF_EXTENDEDKEY : 0)}});
}

std::set<WORD> HeldKeys;

/// Whenever the focus or the pointer enters a window, the X server reports its own keyboard, at a time of its choosing,
/// and Wine lets go of the modifiers that are not down there. This presses them again, and answers whether it had to.
bool RenewHeldKeys() {
    bool wasLost = false;
    for (const WORD key : HeldKeys) {
        if (GetAsyncKeyState(key) < 0) continue;
        SendKey(key, 0);
        wasLost = true;
    }
    return wasLost;
}

void PumpHoldingKeys() {
    PumpMessages();
    while (RenewHeldKeys()) PumpMessages();
}

void SendMouse(DWORD flags, DWORD data, TShiftState source = {}) {
    RenewHeldKeys();
    Send({.type = INPUT_MOUSE,
          .mi = {.mouseData = data, .dwFlags = flags, .time = InputTime, .dwExtraInfo = ExtraInfoOf(source)}});
}

void SendPress(TMouseButton button, TShiftState source = {}) {
    SendMouse(kButtons[button].Down, kButtons[button].Data, source);
}
void SendRelease(TMouseButton button, TShiftState source = {}) {
    SendMouse(kButtons[button].Up, kButtons[button].Data, source);
}
void LetDoubleClickTimePass() { InputTime = std::max(InputTime, GetTickCount()) + GetDoubleClickTime() + 1; }

void SendModifiers(TShiftState modifiers, DWORD flags) {
    for (const auto& [modifier, key] : kModifiers) {
        if (modifiers.Has(modifier)) SendKey(key, flags);
    }
}

}  // namespace

void MoveMouse(TPoint to) {
    RenewHeldKeys();
    EXPECT_TRUE(SetCursorPos(to.X, to.Y));
    PumpHoldingKeys();
}

void PressMouse(TMouseButton button, TShiftState source) {
    LetDoubleClickTimePass();
    SendPress(button, source);
    PumpHoldingKeys();
}

void ReleaseMouse(TMouseButton button, TShiftState source) {
    SendRelease(button, source);
    PumpHoldingKeys();
}

// Both halves are queued first: the press may start a loop that has to see the release.
void ClickAt(TPoint at, TMouseButton button) {
    MoveMouse(at);
    LetDoubleClickTimePass();
    SendPress(button);
    ReleaseMouse(button);
}

void DoubleClickAt(TPoint at, TMouseButton button) {
    ClickAt(at, button);
    SendPress(button);
    ReleaseMouse(button);
}

void DragMouse(TPoint from, TPoint to, TMouseButton button) {
    MoveMouse(from);
    PressMouse(button);
    MoveMouse(to);
    ReleaseMouse(button);
}

void TurnWheel(int notches) {
    SendMouse(MOUSEEVENTF_WHEEL, DWORD(notches * WHEEL_DELTA));
    PumpHoldingKeys();
}

void PressKey(WORD key) {
    HeldKeys.insert(key);
    SendKey(key, 0);
    PumpHoldingKeys();
}

void ReleaseKey(WORD key) {
    HeldKeys.erase(key);
    SendKey(key, KEYEVENTF_KEYUP);
    PumpHoldingKeys();
}

void TapKey(WORD key, TShiftState modifiers) {
    RenewHeldKeys();
    SendModifiers(modifiers, 0);
    SendKey(key, 0);
    SendKey(key, KEYEVENTF_KEYUP);
    SendModifiers(modifiers, KEYEVENTF_KEYUP);
    PumpHoldingKeys();
}

void TypeText(std::wstring_view text) {
    for (const wchar_t character : text) {
        const SHORT keyAndShift = VkKeyScanW(character);
        TapKey(LOBYTE(keyAndShift), TShiftState().With(ssShift, HIBYTE(keyAndShift) & 1));
    }
}
