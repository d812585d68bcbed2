#pragma once

#include <initializer_list>

#include "platform/core/object.h"
#include "platform/ui/handles.h"
#include "platform/ui/system_colors.h"

class TControl;
class TGraphic;

/// Plain GDI drawing on a borrowed device context. It leaves nothing selected there, and draws nothing without one.
class TCanvas : public TPersistent {
public:
    /// Raised before anything is drawn; the handler may bind another device context.
    TNotifyEvent OnChanging;
    /// The raster operation with which graphics are drawn.
    DWORD CopyMode = SRCCOPY;

    HDC Handle() const { return FHandle; }
    void SetHandle(HDC dc) { FHandle = dc; }
    /// The device context, for a caller that is about to draw on it itself.
    HDC HandleForDrawing();
    TRect ClipRect() const;

    void FillRect(const TRect& rect, TColor color);
    /// One pixel wide, inside `rect`.
    void FrameRect(const TRect& rect, TColor color);
    /// One pixel wide, up to the last point but without it.
    void Polyline(std::initializer_list<TPoint> points, TColor color);
    void Draw(int x, int y, TGraphic& graphic);
    void StretchDraw(const TRect& rect, TGraphic& graphic);

private:
    HDC FHandle = nullptr;
};

/// The canvas of a control. It has a device context only while the control is being painted.
class TControlCanvas : public TCanvas {
public:
    explicit TControlCanvas(TControl& control) : FControl(control) {}

    TControl& Control() const { return FControl; }

private:
    TControl& FControl;
};

/// Lends a canvas a device context for one scope.
class TCanvasBinding : TScoped {
public:
    TCanvasBinding(TCanvas& canvas, HDC dc) : FCanvas(canvas), FDisplaced(canvas.Handle()) { canvas.SetHandle(dc); }
    ~TCanvasBinding() { FCanvas.SetHandle(FDisplaced); }

private:
    TCanvas& FCanvas;
    HDC FDisplaced;
};
