#pragma once

#include <string>

#include "abi/win32.h"
#include "platform/core/object.h"

class TBaseAudioPlugin;

/// One window of a hosted plug-in's editor. The plug-in owns it. For the thread of the parent window only.
class TBaseAudioPluginEditor : public TObject {
public:
    explicit TBaseAudioPluginEditor(TBaseAudioPlugin& plugin) : FPlugin(plugin) {}

    /// Whether `RefreshEditors` passes it over unless told to refresh all.
    bool SkipRefresh = true;
    bool ScaleWithDisplay = true;

    /// Closes it first when it is open. `IsOpen` tells whether it worked.
    virtual void Open(HWND parentWindow, int left, int top);
    virtual void Close();
    virtual void SetVisible(bool visible) { FVisible = visible; }
    virtual void SetPosition(int left, int top);
    /// An editor may answer with another size.
    virtual void SetBounds(int left, int top, int& width, int& height);
    /// Takes a size that the plug-in asked for, in its own pixels.
    virtual void Resize(TSize ownSize) { StoreOwnSize(ownSize); }
    /// Asks the plug-in for the size and the scale anew.
    virtual void UpdateSize();
    virtual HWND GetWindowHandle() const { return nullptr; }
    /// The smallest size as left and top, the largest as right and bottom.
    virtual void GetSizeLimits(TRect& limits, int& flags) const;
    virtual void Idle() {}
    /// From the plug-in's own pixels to those of the screen.
    virtual void ScaleSize(int& width, int& height) const;

    const std::wstring& Caption() const { return FCaption; }
    bool HasEditor() const { return FHasEditor; }
    bool IsOpen() const { return FIsOpen; }
    bool Visible() const { return FVisible; }
    HWND ParentWindow() const { return FParentWindow; }
    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    /// The size before scaling.
    TSize OwnSize() const { return FOwnSize; }

protected:
    void StoreOwnSize(TSize ownSize);

    TBaseAudioPlugin& FPlugin;
    std::wstring FCaption;
    bool FHasEditor = false;
    bool FIsOpen = false;

private:
    bool FVisible = true;
    HWND FParentWindow = nullptr;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    TSize FOwnSize;
};
