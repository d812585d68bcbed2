#pragma once

#include <optional>

#include "platform/ui/control.h"

struct TBackgroundFill {
    TColor Color = 0;
    int Opacity = kFullLevel;  ///< 0..256
};

/// What caption buttons and panels ask of the toolkit's forms, beyond what any form can do. The forms inherit it.
class IFormCommands {
public:
    virtual bool Maximized() const = 0;
    virtual void SetMaximized(bool maximized) = 0;

    /// Whether it is rolled up to its caption. With `keepRight` it is the right edge that stays in place.
    virtual bool Captionized() const = 0;
    virtual void SetCaptionized(bool captionized, bool keepRight) = 0;

    /// Turns a press at (x, y) of `grip` into a drag of the form's bottom-right corner; false when the form has none.
    virtual bool StartSizeFromGrip(TControl& grip, TShiftState shift, int x, int y) = 0;

    /// What a vector-drawn form is filled with at present; nothing for any other.
    virtual std::optional<TBackgroundFill> BackgroundFill() const = 0;

protected:
    ~IFormCommands() = default;
};

/// Those of the nearest form that is or holds the control; null when there is none, or it is a plain one.
IFormCommands* FindFormCommands(TControl& control);
