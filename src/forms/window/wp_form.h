// Forms that can have a title bar and live inside one another. UI thread only.
#pragma once

#include "forms/window/background.h"
#include "forms/window/custom_form.h"

class TNewCaption;

enum TModalCancelOption : std::uint8_t {
    mcRightClick = 0x1,  ///< a right click outside the client area cancels it, while it is the only modal form
};
FLAG_SET(TModalCancelOptions, TModalCancelOption);

/// Inside another control it takes the focus when it is shown or clicked, and hands it on when it is hidden.
class TUnpaintedWPForm : public TCustomWPForm {
public:
    using TCustomWPForm::TCustomWPForm;

    TModalCancelOptions ModalCancelOptions = mcRightClick;

    /// The title bar that it owns; null when it has none.
    TNewCaption* CaptionControl() const;

    void SetFocus() override;
    void GetTabOrderList(std::vector<TWinControl*>& list) const override;
    TModalResult ShowModal() override;

protected:
    void HandleMessage(TMessage& message) override;
    void DoShow() override;
    void DoHide() override;

private:
    friend class TNewCaption;

    void FocusTopSibling();

    TWatched<TWinControl> FCaptionControl;
    THookHandle FModalCancelHook;
};

/// A form with a wallpaper or a plain background, which paints its border in the non-client area.
class TWPForm : public TUnpaintedWPForm {
public:
    using TUnpaintedWPForm::TUnpaintedWPForm;

    /// Borrowed; null for none. The client area shows it only without `wpPlainBackground`.
    TDIBmp* Bmp() const { return FPainter.Bitmap; }
    void SetBmp(TDIBmp* bitmap);
    /// The margins of the bitmap that do not repeat along the border.
    const TMargins& Border() const { return FPainter.Border; }
    void SetBorder(const TMargins& border) { FPainter.Border = border; }

    void SetWindowBorder(const TMargins& border) override;
    void Paint() override;

protected:
    void HandleMessage(TMessage& message) override;

    /// The black lines around a border without a bitmap.
    int FFrameLines = 1;

private:
    void PaintBorder(const TMessage& message);

    TWallpaperPainter FPainter;
};
