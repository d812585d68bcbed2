/*
 * Keeps one integer for each parameter and takes its range and name from its control, so
 * ParamControl must work before values are handled. Changes by the host, the editor or a loaded
 * set meet in DoHandleParam, which limits, stores, applies and shows them as the flags ask. Texts
 * and conversions work on the same controls.
 */
#include "plugin/param_plug.h"

#include <algorithm>
#include <cmath>

#include "numeric/rounding.h"
#include "platform/core/text.h"
#include "platform/ui/application.h"

TParamPlug::TParamPlug(THostLink link, const TPlumoPlugInfo& info)
    : TNativePlumoPlug(link, info), FParamValues(info.ParamCount) {}

// Values

double TParamPlug::Normalised(int index, int value) const {
    const TCustomSelector& control = ParamControl(index);
    // Computed as double, since the span of two ints may not fit an int. From -50 to 150, the
    // value 0 becomes 50 / 200 = 0.25; an empty range gives 0 instead of a division by zero.
    const double range = double(control.Max()) - control.Min();
    return range > 0 ? std::clamp((double(value) - control.Min()) / range, 0.0, 1.0) : 0;
}

int TParamPlug::FromFraction(int index, int fraction) const {
    const TCustomSelector& control = ParamControl(index);
    const double range = double(control.Max()) - control.Min();
    // The offset is rounded before the minimum is added. From -100 to 100, half of
    // kWholeParamRange gives an offset of 100 and so the value 0. The result is not limited here.
    return Round(double(control.Min()) + Round(range * fraction / kWholeParamRange));
}

int TParamPlug::AcceptedValue(int index, int value) const {
    const TCustomSelector& control = ParamControl(index);
    // Gives the minimum even if it lies above the maximum, a case in which std::clamp would be
    // undefined.
    return std::max(control.Min(), std::min(value, control.Max()));
}

int TParamPlug::DoHandleParam(int index, int value, TParamFlags flags) {
    if (!IsParam(index)) return value;
    // The order matters: a fraction is converted before it is limited, and the control and the
    // hint get the limited value. For a range of 0 to 127, an update with 300 stores, applies,
    // shows and returns 127. pfGetValue counts only without pfUpdateValue.
    if (flags.Has(pfFromFraction)) value = FromFraction(index, value);
    if (flags.Has(pfUpdateValue)) {
        value = FParamValues[index] = AcceptedValue(index, value);
        ApplyParam(index, value, Normalised(index, value));
    } else if (flags.Has(pfGetValue)) {
        value = FParamValues[index];
    }
    if (flags.Has(pfUpdateControl)) ShowParam(index, value);
    if (flags.Has(pfShowHint)) ShowHostHint(HostValueText(index, value), ParamName(index) + L": ");
    return value;
}

void TParamPlug::ShowParam(int index, int value) { ParamControl(index).SetValueEx(value, false); }

void TParamPlug::EditParam(int index, int value, TParamFlags flags) {
    if (!IsParam(index)) return;
    // The host is told first and gets the value as it was passed. The public HandleParam follows,
    // so what applying raises is reported to the host too.
    HostLink().ParamChanged(index, value);
    HandleParam(index, value, flags);
}

void TParamPlug::TakeValuesFromControls() {
    // Only copies: unlike ResendParams, it does not call ApplyParam.
    for (int index = 0; index < ParamCount(); ++index) FParamValues[index] = ParamControl(index).Value();
}

void TParamPlug::SetParamValues(std::span<const int> values) {
    // A short list leaves the remaining parameters as they are, and surplus values are ignored: 3
    // values for 5 parameters set the first 3. All are stored before ResendParams applies any, so
    // ApplyParam sees the complete set.
    const int count = std::min(ParamCount(), int(values.size()));
    for (int index = 0; index < count; ++index) FParamValues[index] = AcceptedValue(index, values[index]);
    ResendParams();
}

void TParamPlug::ResendParams() {
    for (int index = 0; index < ParamCount(); ++index) {
        // Each call has its own guard, so one parameter that raises does not keep the others from
        // being sent.
        HandleParam(index, FParamValues[index], pfUpdateValue | pfUpdateControl);
    }
}

// Texts

std::wstring TParamPlug::ParamName(int index) const { return GetLongHint(ParamControl(index).Hint()); }

std::optional<std::wstring> TParamPlug::DoGetText(TTextSection section, int index, int value) {
    if (!IsParam(index)) return {};
    if (section == TTextSection::ParamName) return ParamName(index);
    if (section == TTextSection::ValueText) return HostValueText(index, value);
    return {};
}

bool TParamPlug::ConvertText(TTextConversion* conversion) const {
    if (!conversion || !conversion->Text || !IsParam(conversion->Index)) return false;
    const auto place = TextToParamValue(conversion->Index, ToWide(conversion->Text));
    // NaN is refused here because std::clamp would let it through; infinities end up as 0 or 1.
    if (!place || std::isnan(*place)) return false;
    conversion->Result = std::clamp(*place, 0.0, 1.0);
    return true;
}

// Commands

std::intptr_t TParamPlug::DoHostCommand(TPlugCommand id, std::intptr_t index, std::intptr_t value) {
    switch (id) {
        // The value is the parent window, or null to take the editor out of it.
        case TPlugCommand::ShowEditor: ShowEditorIn(reinterpret_cast<HWND>(value)); return 0;
        case TPlugCommand::ConvertText: return ConvertText(reinterpret_cast<TTextConversion*>(value));
        case TPlugCommand::GetValueKind: return IsParam(index) ? ValueKind(int(index)) : 0;
        default: return 0;
    }
}

void TParamPlug::ShowEditorIn(HWND parent) {
    TWPControlForm& panel = EditorPanel();
    if (parent) {
        panel.AttachToParentWindow(parent);
    } else {
        panel.DetachFromParentWindow(nullptr, EditorForm());
    }
    // Read after the panel has moved, because the host's later questions about size, snapshot and
    // containment go by this handle.
    EditorHandle = panel.Handle();
}
