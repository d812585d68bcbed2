// The bases of the controls that have a window. UI thread only.
#pragma once

// clang-format off
#include "abi/win32.h"

#include <shellapi.h>
// clang-format on

#include "controls/bases/control_tools.h"
#include "controls/bases/fade.h"
#include "controls/bases/quick_control.h"
#include "controls/painting/invalidation.h"

class TStringList;

/// A window with the toolkit's options and font, which paints itself in the ordinary way. It starts opaque and solid.
/// When it loses the mouse capture it gets `MouseUp`(`mbLeft`) at (-1, -1).
class TQuickWinControl : public TQuickControl<TWinControl> {
public:
    explicit TQuickWinControl(TComponent* owner);

    void SetQuickOptions(TQuickOptions options) override;
    /// Makes it transparent, and says whether it still takes the mouse.
    void SetTransparentEx(bool solid);

    void SetBounds(int left, int top, int width, int height) override;
    /// Around the visible children that scroll, with their margins. Left and Top are INT_MAX when there are none.
    TRect GetControlExtents() const override { return ScrollingExtents(0); }
    /// The same, but Right and Bottom can be as low as `least`.
    TRect ScrollingExtents(int least) const;

    void Invalidate() override { InvalidateRect(GetRect_Outside()); }
    void InvalidateRect(const TRect& rect);
    /// These leave out what its opaque children cover.
    void InvalidateSelf() { InvalidateSelfRect(GetRect_Outside()); }
    void InvalidateSelfRect(const TRect& rect);
    void Update() override;

protected:
    void HandleMessage(TMessage& message) override;
    void CreateWindowHandle(const TCreateParams& params) override;
    void AlignControls(TControl* changed, TRect& area) override;

    virtual void UpdateWindowStyle();

private:
    void InvalidatePaintLists();
};

/// A window that is painted through a bitmap together with its children: by the paint root that it lies in, or else by
/// itself. A descendant overrides `Paint` and draws into `CanvasDIB()`. Animation callbacks that are bound to it end
/// with it.
class TQuickCustomControl : public TQuickWinControl {
public:
    explicit TQuickCustomControl(TComponent* owner);

    TQuickControlCanvasEx& QuickCanvas() const { return static_cast<TQuickControlCanvasEx&>(Canvas()); }
    /// Null outside painting, and when it is painted without a buffer.
    TDIB* CanvasDIB() const { return QuickCanvas().DIB; }
    const TDispMetrics& Metrics() const { return *QuickCanvas().DispMetrics; }

    /// The look alone; `Enabled` stays. It reads false as soon as the fade back has begun.
    bool ShowDisabled() const { return FDisabledFade.IsOn(); }
    void SetShowDisabled(bool on);
    float DisabledFade() const { return FDisabledFade.Value(); }

    void PaintWindow(HDC dc) override;

protected:
    void HandleMessage(TMessage& message) override;

    /// One frame of the disabled fade.
    virtual void AnimateDisabledFade() { FDisabledFade.Step(); }

private:
    TDisabledFade FDisabledFade;
};

/// The list lives for the call; the point is in client coordinates.
using TOnDropFilesEvent = TMethod<void(TStringList& fileList, TPoint dropPoint)>;

/// Adds files that are dropped from the shell.
class TExtraQuickCustomControl : public TQuickCustomControl {
public:
    using TQuickCustomControl::TQuickCustomControl;

    /// The window accepts files while this is assigned.
    TOnDropFilesEvent OnDropFiles() const { return FOnDropFiles; }
    void SetOnDropFiles(TOnDropFilesEvent event);

protected:
    void HandleMessage(TMessage& message) override;
    void CreateWindowHandle(const TCreateParams& params) override;

    /// The opacity of the background, 0..256, for descendants that fill one.
    int FFillAlpha = kFullLevel;

private:
    void ReceiveFiles(HDROP drop);

    TOnDropFilesEvent FOnDropFiles;
};
