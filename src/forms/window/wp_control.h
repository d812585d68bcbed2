// Panels with a background of their own, among them the one that a host shows as the editor. UI thread only.
#pragma once

#include "controls/bases/win_control.h"
#include "forms/window/background.h"
#include "forms/window/options.h"

class TCustomForm;

/// A panel filled with its colour or a wallpaper, which may have a border outside its client area.
class TWPControl : public TExtraQuickCustomControl {
public:
    explicit TWPControl(TComponent* owner);

    TNotifyEvent OnMove;
    /// When assigned, it paints the background instead of the panel.
    TNotifyEvent OnPaint;
    /// Forms inside a dock site are not kept within reach.
    bool DockSite = false;

    /// Only `wpSnapChildren` counts.
    TWPControlOptions Options() const { return FOptions; }
    void SetOptions(TWPControlOptions options) { FOptions = options; }

    /// Of the plain fill, 0..256.
    int FillAlpha() const { return FFillAlpha; }
    void SetFillAlpha(int opacity);
    /// Empty for the plain fill. The setter copies.
    TDIBmp& WallPaper() { return FWallPaper; }
    void SetWallPaper(TDIB& image) { FWallPaper.Assign(&image); }
    /// The margins of the wallpaper that do not repeat.
    const TMargins& Border() const { return FPainter.Border; }
    void SetBorder(const TMargins& border);
    /// The wallpaper starts under it.
    const TMargins& WindowBorder() const { return FWindowBorder; }
    void SetWindowBorder(const TMargins& border);

    TRect GetClientRect() const override;
    void ChangeScale(int m, int d) override;
    void Paint() override;

protected:
    void HandleMessage(TMessage& message) override;
    void CreateParams(TCreateParams& params) override;

private:
    void WallPaperChanged(TObject*) { Invalidate(); }
    void SnapChildren(TSize oldSize);

    TDIBmp FWallPaper;
    TWallpaperPainter FPainter;
    TWPControlOptions FOptions;
    TMargins FWindowBorder;
};

/// The content of a plug-in's editor: a paint root that moves between its form and the host's window. Keys that it
/// does not use go on to that window, and the wheel goes to the control under the mouse.
class TWPControlForm : public TWPControl {
public:
    explicit TWPControlForm(TComponent* owner);

    /// Shows it in a foreign window; null hides it. From one window to the next it keeps its handle.
    void AttachToParentWindow(HWND window);
    /// Parks it in the window of `form`, or in `window` when there is no form.
    void DetachFromParentWindow(HWND window, TCustomForm* form);

    void KeyDown(WORD& key, TShiftState shift) override;
    void KeyUp(WORD& key, TShiftState shift) override;
    void MouseWheelHandler(TMessage& message) override;

protected:
    void HandleMessage(TMessage& message) override;
    bool RoutesWheel() const override { return true; }

private:
    void RaiseOfferedKey(TMessage& message);

    /// The event for the coming key message was raised when the key was offered.
    bool FKeyWasRaised = false;
};
