/*
 * Replaces two touch-input entries of `NewerWindows()` for the life of an object, so that code
 * calling through them receives fingers made up by a test. `Message` stores the fingers and passes
 * the object's own address as the touch handle; the static replacements cast that handle back to
 * reach the stored input and the count of closings. The destructor puts the former pointers back.
 */
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "base/newer_windows.h"
#include "platform/ui/win_control.h"

/// Stands in for the touch screen while it lives.
class TFakeTouch : TScoped {
public:
    struct TFinger {
        DWORD Id;
        DWORD Flags;  ///< TOUCHEVENTF_DOWN, ...
        TPointF Pos;  ///< in the window's client area
    };

    TFakeTouch()
        : FRead(std::exchange(NewerWindows().GetTouchInputInfo, Read)),
          FClose(std::exchange(NewerWindows().CloseTouchInputHandle, Close)) {}
    ~TFakeTouch() {
        NewerWindows().GetTouchInputInfo = FRead;
        NewerWindows().CloseTouchInputHandle = FClose;
    }

    /// A WM_TOUCH message for `window`, good until the next one is made.
    TMessage Message(TWinControl& window, const std::vector<TFinger>& fingers) {
        FInputs.clear();
        for (const TFinger& finger : fingers) {
            // Touch input counts hundredths of a pixel.
            constexpr float kHundredths = 100;
            // From client to screen coordinates, then rounded: x = 10.25 in a client area that
            // starts at 100 gives 110.25, stored as 11025.
            const TPointF pos = finger.Pos + ToPointF(window.ClientOrigin());
            FInputs.push_back({.x = LONG(pos.X * kHundredths + 0.5f),
                               .y = LONG(pos.Y * kHundredths + 0.5f),
                               .dwID = finger.Id,
                               .dwFlags = finger.Flags});
        }
        return {WM_TOUCH, FInputs.size(), reinterpret_cast<LPARAM>(this)};
    }

    void Send(TWinControl& window, const std::vector<TFinger>& fingers) {
        const TMessage message = Message(window, fingers);
        window.Perform(message.Msg, message.WParam, message.LParam);
    }

    int HandlesClosed = 0;

private:
    // `count` must not exceed the number of fingers in the latest message, which its WParam
    // carries.
    static BOOL WINAPI Read(HTOUCHINPUT handle, UINT count, TOUCHINPUT* inputs, int) {
        std::copy_n(reinterpret_cast<TFakeTouch*>(handle)->FInputs.begin(), count, inputs);
        return TRUE;
    }
    // The count after the increment is nonzero, which reads as success in a BOOL.
    static BOOL WINAPI Close(HTOUCHINPUT handle) { return ++reinterpret_cast<TFakeTouch*>(handle)->HandlesClosed; }

    decltype(&::GetTouchInputInfo) FRead;
    decltype(&::CloseTouchInputHandle) FClose;
    std::vector<TOUCHINPUT> FInputs;
};
