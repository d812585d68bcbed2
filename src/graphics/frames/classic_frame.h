// Pixel-exact frames and borders, drawn line by line in the shades of one colour. UI thread only.
#pragma once

#include "abi/geometry.h"
#include "graphics/frames/btn_frame.h"
#include "platform/ui/handles.h"

class TCanvas;
class TDIB;
struct TColorShades;

/// Paints FS_Vut3D to FS_VutFlatOld, and nothing for any other style.
void DrawClassicBtnFrame(TBtnFrameStyle style, TDIB& dib, const TRect& rect, const TColorShades& shades, bool pressed);

/// Paint bsRaised, bsBlack and the plain and flat single and double borders just inside the rectangle, and nothing
/// for any other style.
void DrawQuickBorderDC(TQuickBorderStyle style, TCanvas& canvas, const TRect& rect, const TColorShades& shades);
void DrawQuickBorderDIB(TQuickBorderStyle style, TDIB& dib, const TRect& rect, const TColorShades& shades);

/// Fills with the context's background colour, which needs no brush.
void FillRectOpaque(HDC dc, const TRect& rect);

/// Fills with a colour, and leaves that as the context's background colour.
void FillRectSolid(HDC dc, const TRect& rect, TColor color);

/// A one-pixel bevel: the top and left edges in one colour, the bottom and right edges in another.
void Frame2(HDC dc, const TRect& rect, TColor topLeft, TColor bottomRight);

/// Replaces `brush`, which must not be selected anywhere, with a solid one.
void MakeSolidBrush(TBrushHandle& brush, TColor color);

/// A filled rectangle with a one-pixel frame.
void FrameFill(TCanvas& canvas, const TRect& rect, TColor frameColor, TColor fillColor);
