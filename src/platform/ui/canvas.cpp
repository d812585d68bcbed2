/*
 * Draws with GDI on whatever device context is bound at that moment. The drawing methods first go
 * through `HandleForDrawing`, which gives the `OnChanging` handler a chance to bind one, and they
 * draw nothing if the result is null.
 */
#include "platform/ui/canvas.h"

#include "platform/ui/graphic.h"

namespace {

HBRUSH BrushOf(HDC dc, TColor color) {
    // The stock DC brush takes its color from the device context, so there is no brush to create
    // or delete.
    SetDCBrushColor(dc, ColorToRGB(color));
    return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

}  // namespace

HDC TCanvas::HandleForDrawing() {
    OnChanging.Fire(this);
    // Read after the event, because the handler may have replaced it.
    return FHandle;
}

TRect TCanvas::ClipRect() const {
    RECT box{};
    GetClipBox(FHandle, &box);
    return AsRect(box);
}

void TCanvas::FillRect(const TRect& rect, TColor color) {
    const RECT area = AsRECT(rect);
    if (const HDC dc = HandleForDrawing()) ::FillRect(dc, &area, BrushOf(dc, color));
}

void TCanvas::FrameRect(const TRect& rect, TColor color) {
    const RECT area = AsRECT(rect);
    if (const HDC dc = HandleForDrawing()) ::FrameRect(dc, &area, BrushOf(dc, color));
}

void TCanvas::Polyline(std::initializer_list<TPoint> points, TColor color) {
    const HDC dc = HandleForDrawing();
    if (!dc) return;
    const TSelectedObject pen(dc, GetStockObject(DC_PEN));
    SetDCPenColor(dc, ColorToRGB(color));
    ::Polyline(dc, reinterpret_cast<const POINT*>(points.begin()), int(points.size()));
}

void TCanvas::Draw(int x, int y, TGraphic& graphic) {
    StretchDraw(TRect::FromSize(x, y, graphic.Width(), graphic.Height()), graphic);
}

void TCanvas::StretchDraw(const TRect& rect, TGraphic& graphic) {
    // An empty graphic returns before `OnChanging` is raised.
    if (!graphic.Empty() && HandleForDrawing()) graphic.Draw(*this, rect);
}
