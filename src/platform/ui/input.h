// Mouse buttons, modifier keys and keyboard shortcuts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "abi/flags.h"
#include "platform/ui/messages.h"

enum TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle, mbX1, mbX2 };

enum TShiftKey : std::uint16_t {
    ssShift = 0x1,
    ssAlt = 0x2,
    ssCtrl = 0x4,
    ssLeft = 0x8,
    ssRight = 0x10,
    ssMiddle = 0x20,
    ssDouble = 0x40,
    ssTouch = 0x80,  ///< the mouse message is the system's copy of a touch
    ssPen = 0x100,
    ssCommand = 0x200,
};
FLAG_SET(TShiftState, TShiftKey);

/// The modifiers and buttons in the `WParam` of a mouse message, and Alt as it is now.
TShiftState KeysToShiftState(WPARAM keys);
/// The modifiers as they are now, and Alt from the `LParam` of a key message.
TShiftState KeyDataToShiftState(LPARAM keyData);
/// The modifiers and buttons as they are now.
TShiftState KeyboardShiftState();

/// `ssTouch`, `ssPen` and `ssCommand`, for the mouse message that is being handled.
TShiftState MessageSourceShiftState(const TMessage& message);
/// The bits to add to the `WParam` of a mouse message that is posted again, so that it keeps its source.
WPARAM SourceToKeys(TShiftState source);

/// A virtual key in the low byte, with bits for Shift, Ctrl and Alt; 0 is none.
using TShortCut = std::uint16_t;

constexpr TShortCut ShortCut(WORD key, TShiftState shift = {}) {
    return TShortCut((key & 0xFF) | shift.Has(ssShift) << 13 | shift.Has(ssCtrl) << 14 | shift.Has(ssAlt) << 15);
}
TShortCut ShortCutFromMessage(const TWMKey& message);
/// As a menu shows it: "Shift+Ctrl+Z".
std::wstring ShortCutToText(TShortCut shortCut);

/// The character behind the first single "&" of a caption, in upper case; 0 when there is none.
wchar_t GetHotkey(std::wstring_view caption);
/// Whether `character` is the caption's accelerator, in any letter case.
bool IsAccel(WORD character, std::wstring_view caption);
