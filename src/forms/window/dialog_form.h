#pragma once

#include "forms/window/caption.h"
#include "forms/window/vector_form.h"

class TSysBtn;

/// The base of the dialogs: a dark vector form of fixed size with a title bar. UI thread only.
class TMVBaseVectorForm : public TVectorForm {
public:
    /// Controls with `alCustom` and a `Tag` in this range sit at the top: the first at the left, the rest at the right.
    static constexpr int kFirstTitleRowTag = 100;
    static constexpr int kLastTitleRowTag = 130;

    using TVectorForm::TVectorForm;

    TNewCaption* NewCaption = nullptr;
    /// Of these, only `CloseBtn` starts visible.
    TSysBtn* MaxBtn = nullptr;
    TSysBtn* MinBtn = nullptr;
    TSysBtn* MenuBtn = nullptr;
    TSysBtn* CaptionizeBtn = nullptr;
    TSysBtn* CloseBtn = nullptr;

protected:
    void Describe() override;
    void Loaded() override;

    /// Adds a button in the look of the others to the title bar, next to those that are on that side already.
    TSysBtn* AddTitleButton(const std::wstring& name, TAlign side, const std::wstring& hint);

private:
    void DescribeTitleBar();
    void DescribeTitleButtons();
    bool FormAlignInsertBefore(TWinControl* sender, TControl* first, TControl* second);
    void FormAlignPosition(TWinControl* sender, TControl* control, TRect& bounds, TRect& freeArea);
};
