#pragma once

#include <span>

#include "controls/custom_selector.h"
#include "plugin/native_plug.h"

/// A plug-in whose parameters are the selectors of its editor: each is an integer in its control's range, and is named
/// by the long part of its control's hint. The hooks only ever get the index of a parameter that exists.
///
/// A descendant's constructor makes the editor, calls `TakeValuesFromControls`, and ends with `AnnounceReady`.
class TParamPlug : public TNativePlumoPlug {
public:
    int ParamCount() const { return int(FParamValues.size()); }
    bool IsParam(std::intptr_t index) const { return index >= 0 && index < ParamCount(); }
    int ParamValue(int index) const { return FParamValues.at(index); }
    std::span<const int> ParamValues() const { return FParamValues; }
    /// Where `value` lies in the range of the parameter's control, 0..1.
    double Normalised(int index, int value) const;

    /// For the editor, when the user has changed a parameter: tells the host, then handles the value.
    void EditParam(int index, int value, TParamFlags flags = pfUpdateValue | pfShowHint | pfUpdateControl);

protected:
    TParamPlug(THostLink link, const TPlumoPlugInfo& info);

    /// The part of the editor that goes into the host's window.
    virtual TWPControlForm& EditorPanel() const = 0;
    virtual TCustomSelector& ParamControl(int index) const = 0;
    /// What becomes of a value that is to be stored: here it is clamped to the control's range.
    virtual int AcceptedValue(int index, int value) const;
    /// Takes a value, which is stored already, to the sound.
    virtual void ApplyParam(int index, int value, double normalised) = 0;
    /// Moves the control without raising its event. An override adds whatever else shows the value.
    virtual void ShowParam(int index, int value);
    /// With its unit, for the host's lists and hint bar.
    virtual std::wstring HostValueText(int index, int value) const = 0;
    /// The place in the parameter's range that a typed text means, or none. The host gets it clamped to 0..1.
    virtual std::optional<double> TextToParamValue(int /*index*/, const std::wstring& /*text*/) const { return {}; }
    /// The host's number for the kind of value; 0 for none.
    virtual int ValueKind(int /*index*/) const { return 0; }

    /// Shows and hides the editor, converts typed text and tells value kinds. An override passes on what it does not
    /// handle.
    std::intptr_t DoHostCommand(TPlugCommand id, std::intptr_t index, std::intptr_t value) override;
    /// No text for an index that is no parameter.
    std::optional<std::wstring> DoGetText(TTextSection section, int index, int value) override;
    int DoHandleParam(int index, int value, TParamFlags flags) override;

    /// Stores what the controls show, and applies nothing.
    void TakeValuesFromControls();
    /// Stores all of `values`, then applies and shows each.
    void SetParamValues(std::span<const int> values);
    /// Applies and shows every stored value again.
    void ResendParams();
    void AnnounceReady() const { HostLink().Send(THostRequest::InstanceReady, 0, 1); }

private:
    std::wstring ParamName(int index) const;
    int FromFraction(int index, int fraction) const;
    void ShowEditorIn(HWND parent);
    bool ConvertText(TTextConversion* conversion) const;

    std::vector<int> FParamValues;
};
