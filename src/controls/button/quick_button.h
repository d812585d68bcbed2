#pragma once

#include "controls/button/custom_button.h"

/// The plain button. Its `Value` follows `Down`.
class TQuickBtn : public TCustomQuickBtn {
public:
    using TCustomQuickBtn::TCustomQuickBtn;

    void SetDown(bool down) override;

protected:
    void Loaded() override;

private:
    void UpdateCaption();
};

enum TSysCommand : std::uint8_t {
    scNone,
    scSystemMenu,  ///< a double click closes the form
    scMinimize,
    scMaximize,
    scCaptionize,  ///< rolls the form up to its caption, or down again
    scHelp,
    scClose,
    scModalOk,
};

/// A push button that commands its form before it raises `OnClick`. It starts as `scSystemMenu`.
class TSysBtn : public TQuickBtn {
public:
    explicit TSysBtn(TComponent* owner);

    TSysCommand SysCommand() const { return FSysCommand; }
    void SetSysCommand(TSysCommand command);

    void Click() override;
    void DblClick() override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

protected:
    void HandleMessage(TMessage& message) override;

private:
    void ExecuteSysCommand();
    void ToggleCaptionized(bool keepRight);

    TSysCommand FSysCommand = scNone;
};
