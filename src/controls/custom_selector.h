#pragma once

#include <cstdint>
#include <limits>

#include "controls/bases/graphic_control.h"

/// When a control shows its high-visibility look, provided that the shared setting is on.
enum THighVisibilityMode : std::uint8_t { HV_Off, HV_Always, HV_OnDown };

enum TRangeEnd { reMin, reMax };

/// May change the text that a selector shows for a value.
using TOnVectorDigiGetText = TMethod<void(TObject* sender, int value, std::wstring& text)>;

/// The base of every control that holds one integer from a range: knobs, sliders, cell selectors and buttons. How a
/// value is limited and shown is up to the descendant's `SetValueEx`.
class TCustomSelector : public TQuickGraphicControl {
public:
    static constexpr int kNoDefault = std::numeric_limits<int>::max();

    using TQuickGraphicControl::TQuickGraphicControl;

    /// The user changed the value, or a caller who asked for notification did.
    TNotifyEvent OnChange;
    /// The gesture that changed it is over.
    TNotifyEvent OnRelease;
    /// Free for the application.
    std::intptr_t TagEx = 0;

    int Min() const { return FMin; }
    void SetMin(int min) { SetMinMax(reMin, min); }
    int Max() const { return FMax; }
    void SetMax(int max) { SetMinMax(reMax, max); }
    /// Leaves the value as it is.
    virtual void SetMinMax(TRangeEnd end, int value);
    /// 1 / (Max - Min); 0 unless Max is above Min.
    double InvRange() const { return FInvRange; }

    int Value() const { return FValue; }
    void SetValue(int value) { SetValueEx(value, false); }
    /// Raises `OnChange` only with `notify`.
    virtual void SetValueEx(int value, bool notify) = 0;

    int DefaultValue() const { return FDefaultValue; }
    bool HasDefault() const { return FDefaultValue != kNoDefault; }
    virtual void SetDefaultValue(int value) { FDefaultValue = value; }
    /// Acts as the user would, events and all. Nothing without a default.
    virtual void ResetToDefault();

    THighVisibilityMode HighVisibility() const { return FHighVisibility; }
    virtual void SetHighVisibility(THighVisibilityMode mode) { FHighVisibility = mode; }

    /// Whether what it shows is still on its way to `Value`.
    bool IsAnimating() const { return FAnimating; }

protected:
    /// Of a range that is upside down, both answer an end.
    int ClampedToRange(std::int64_t value) const;
    int WrappedToRange(std::int64_t value) const;
    /// For a press that asks for the default: resets, and ends the press there.
    void ResetByPress(TMouseButton button, TShiftState shift, int x, int y);
    /// Whether mode and shared setting ask for the high-visibility look now.
    bool ShowsHighVisibility(bool pressed) const;

    int FValue = 0;
    bool FAnimating = false;

private:
    int FMin = 0;
    int FMax = 0;
    int FDefaultValue = kNoDefault;
    THighVisibilityMode FHighVisibility = HV_OnDown;
    double FInvRange = 0;
};
