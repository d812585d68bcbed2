// Windows that float above all others, never take the focus and let the mouse through.
#pragma once

#include <atomic>
#include <memory>

#include "graphics/image_strip.h"
#include "platform/ui/messages.h"

class TLayeredControlThread;
class TUtilityWindow;

enum TLayerOption : std::uint8_t {
    loOwnedByMainWindow = 0x1,  ///< hides when the program's main window is minimised
};
FLAG_SET(TLayerOptions, TLayerOption);

/// Shows a bitmap with premultiplied alpha. Once it has a window, only that window's thread may use it, `Release`
/// aside.
class TLightweightLayeredControl : public TComponent {
public:
    static constexpr int kFullAlpha = 255;
    static constexpr int kNotFaded = kFullLevel;

    using TComponent::TComponent;
    ~TLightweightLayeredControl() override { DestroyLayerWindow(); }

    /// Its opacity is the product of these two, from the next `Redraw` on.
    int Alpha = kFullAlpha;
    int Fade = kNotFaded;
    /// Read when the window is made.
    TLayerOptions LayerOptions;

    /// Makes the window, unless there is one, and shows it.
    virtual void CreateLayerWindow() { OpenLayerWindow(OwnerWindow()); }
    HWND Window() const { return FWindow; }
    bool Showing() const { return FShowing; }
    virtual void SetLayerVisible(bool visible);

    /// On the screen; at least 1 × 1.
    const TRect& Bounds() const { return FBounds; }
    /// The window follows with the next `Redraw`.
    void SetLayerBounds(const TRect& rect, bool repaint);
    /// Puts its top-left corner this far from the cursor, unless `Alpha` is 0, and redraws it.
    void PlaceAtCursor(TPoint offset);
    virtual void Redraw();

    /// Has it freed on the thread that made it. Any thread.
    virtual void Release();

protected:
    virtual void ShowLayer();
    /// Draws into `Buffer`.
    virtual void PaintLayer() {}
    /// As large as `Bounds`, and transparent when new. It exists from `SetLayerBounds` until the window ends.
    TDIBmp& Buffer() const { return *FBuffer; }

    HWND OwnerWindow() const;
    void OpenLayerWindow(HWND owner);
    void DestroyLayerWindow();
    /// Once only: asks `window` to free it, or without one does so at once.
    void ReleaseThrough(HWND window);
    bool HandleRelease(TMessage& message);

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
    void UpdateLayer();

    std::atomic<HWND> FWindow = nullptr;
    TRect FBounds{0, 0, 16, 16};
    std::unique_ptr<TDIBmp> FBuffer;
    bool FShowing = false;
    std::atomic<bool> FReleasing = false;
};

/// Paints a frame at each beat of the animation timer. When `Threaded`, window and frames are on a thread of its own,
/// and go on while the UI thread is busy. It is made and freed on the UI thread; freeing waits for the other.
class TThreadedLayeredControl : public TLightweightLayeredControl {
public:
    explicit TThreadedLayeredControl(TComponent* owner);
    ~TThreadedLayeredControl() override;

    /// Read when the window is made.
    bool Threaded() const { return FThreaded; }
    void SetThreaded(bool threaded) { FThreaded = threaded; }

    void CreateLayerWindow() override;
    void Release() override;

protected:
    void BeforeDestruction() override;
    void ShowLayer() override;

    virtual void PaintFrame() {}
    /// Milliseconds since it was shown or `RestartClock`, and since the previous frame.
    int Elapsed() const { return FElapsed; }
    int FrameTime() const { return FFrameTime; }
    void RestartClock();

private:
    friend class TLayeredControlThread;

    void Tick();

    bool FThreaded = false;
    std::unique_ptr<TLayeredControlThread> FThread;
    std::unique_ptr<TUtilityWindow> FReleaseWindow;
    std::uint32_t FStartTime = 0;
    int FElapsed = 0;
    int FFrameTime = 0;
};
