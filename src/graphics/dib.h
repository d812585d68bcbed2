// The bitmap that every control paints into. This header is its table of contents; the code lies in dib_*.cpp, by
// topic.
#pragma once

#include <memory>
#include <string>

#include "abi/color.h"
#include "abi/geometry.h"
#include "abi/text_flags.h"
#include "abi/vecprims.h"
#include "abi/vector_renderer.h"
#include "abi/win32.h"
#include "base/display_metrics.h"
#include "graphics/dib_options.h"
#include "graphics/pixel_color.h"
#include "graphics/shape_options.h"
#include "graphics/shared_image.h"
#include "platform/ui/graphic.h"
#include "platform/ui/system_colors.h"

class TBitmap;
class TByteReader;
class TClipboard;
class TQuickFont;
struct TBtnCornerShapes;
struct TImageData;
struct TImageView;

/// A control's colour, which may be a system colour, as a pixel.
inline TPixelColor OpaquePixel(TColor color) { return SwapRedBlue(ColorToRGB(color)) | kOpaqueAlpha; }

/// A device-independent bitmap: top-down rows of 1, 4, 8, 16, 24 or 32 bits a pixel. Drawing needs 24 or 32 bits;
/// the other depths are for loading, saving and converting.
///
/// Coordinates count from a movable origin, and drawing stays inside the clip rectangle, which never leaves the
/// pixels. Opacities are 0..kFullLevel unless said. Assign() shares the pixels: call MakeUnique() before drawing into a
/// bitmap that came by them that way. UI thread only.
class TDIB : public TGraphic {
public:
    /// An empty bitmap. Pixels allocated from this state are memory-only.
    TDIB();
    ~TDIB() override;
    TDIB(const TDIB&) = delete;
    TDIB& operator=(const TDIB&) = delete;

    /// At least 1 × 1 pixels. A memory-only bitmap has no device context until one is asked for.
    static TDIB CreateSize(int width, int height, int bitCount, bool memoryOnly);
    static TDIB CreateCopy(const TDIB& source, bool copyPixels);
    /// Draws on the caller's pixels, which must outlive it. `bits` is the top row; `pitch` may be negative. As a
    /// graphic it counts as empty.
    static TDIB CreateOnBuffer(void* bits, int width, int height, ptrdiff_t pitch, int bitCount);

    // Size, depth and storage

    int Width() const override { return FWidth; }
    int Height() const override { return FHeight; }
    bool Empty() const override { return FImage->Empty(); }
    void SetWidth(int width) override;
    void SetHeight(int height) override;
    TRect GetBounds() const { return {0, 0, FWidth, FHeight}; }
    /// The same in drawing coordinates.
    TRect PixelBounds() const { return GetBounds().Moved(-FOrigin); }
    int BitCount() const { return FBitCount; }
    int BytesPerPixel() const { return FBitCount / 8; }
    bool IsTrueColor() const { return FBitCount >= 24; }
    ptrdiff_t Pitch() const { return FPitch; }
    int GetImageSize() const { return FImage->ImageSize(); }
    bool MemoryOnly() const { return FImage->MemoryOnly(); }
    const TDIBColorMasks& ColorMasks() const { return FImage->Format().ColorMasks; }
    /// While set, PNG images with alpha are premultiplied as they load; while clear, AlphaComposeTo takes the pixels as
    /// premultiplied. It starts set, except on a caller's buffer.
    bool AlphaFormat() const { return FAlphaFormat; }
    void SetAlphaFormat(bool value) { FAlphaFormat = value; }

    /// New pixels of undefined value, unless size and depth stay the same. A side below 1 clears.
    void Allocate(int width, int height, int bitCount);
    void Clear();
    /// Converts the pixels.
    void SetBitCount(int bitCount);
    /// Ends any sharing. Passing false also makes the pixels a DIB section.
    void MakeUnique(bool memoryOnly);
    void MakeDIBSection();
    void MakeMemoryOnly();
    /// Adds margins, or crops where they are negative.
    void ResizeMargins(const TRect& margins, TMarginFill fill, TPixelColor color);
    /// Crops the all-zero rows and columns around a 32-bit image; Trim() adds up what went at the left and top.
    void TrimTransparentBorders();
    TPoint Trim() const { return FTrim; }

    // Colour table

    int GetColorCount() const { return FImage->Format().ColorCount(); }
    const TColorTable& ColorTable() const { return FImage->Format().ColorTable; }
    void SetColorTable(const TColorTable& entries);
    HPALETTE Palette() const override;
    /// Takes the handle over.
    void SetPalette(HPALETTE palette) override;

    // Pixel access. Nothing here clips.

    /// The Get forms first let GDI finish its drawing.
    uint8_t* GetBits() const;
    uint8_t* GetPixelPtr(int x, int y) const { return GetScanLine(y) + ptrdiff_t{x} * BytesPerPixel(); }
    uint8_t* GetScanLine(int y) const { return GetBits() + y * FPitch; }
    uint8_t* ScanLinePtr(int y) const { return FBits + y * FPitch; }
    uint8_t* PixelPtr(int x, int y) const { return ScanLinePtr(y) + ptrdiff_t{x} * BytesPerPixel(); }
    TPixelColor* Pixel32(int x, int y) const { return reinterpret_cast<TPixelColor*>(ScanLinePtr(y)) + x; }
    void SetPixelRaw32(int x, int y, TPixelColor value) { *Pixel32(x, y) = value; }

    // Clip rectangle and origin. The bool results say whether anything is left.

    TRect GetClipRect() const { return FClipRect; }
    void SetClipRect(const TRect& rect, TClipFlags flags = cfRenderer);
    bool SetClipIntersection(const TRect& first, const TRect& second, TClipFlags flags = cfRenderer);
    bool IntersectClipRect(const TRect& rect, TClipFlags flags = cfRenderer);
    void ResetClipRect();
    bool IntersectWithClip(TRect& rect) const;
    bool ClipIsEmpty() const { return FClipRect.IsEmpty(); }
    bool ClipIntersects(const TRect& rect) const;
    bool RectCoversClip(const TRect& rect) const;
    /// Cuts a copy of `sourceRect` to (x, y) down to what this bitmap has and `dest`'s clip lets through.
    bool ClipToDest(const TDIB& dest, int& x, int& y, TRect& sourceRect) const;

    /// The pixel that coordinate 0,0 addresses.
    TPoint Origin() const { return FOrigin; }
    /// The clip rectangle stays on the same pixels.
    void OffsetOrigin(int dx, int dy, TClipFlags flags = cfRenderer);
    /// Where the 4 × 4 dithers and patterns start.
    TPoint PatternOrigin() const { return FPatternOrigin; }
    void SetPatternOrigin(int x, int y) { FPatternOrigin = {x & 0xFF, y & 0xFF}; }
    void ResetPatternOrigin() { FPatternOrigin = {}; }

    // Pixel modes

    TDIBPixelMode PixelMode() const { return FPixelMode; }
    void SetPixelMode(TDIBPixelMode mode) { FPixelMode = mode; }
    /// The byte, 0..3, that pmChannel writes.
    int Channel() const { return FChannel; }
    void SetChannel(int channel) { FChannel = channel & 3; }
    /// Does not clip. A 24-bit pixel has alpha 0.
    TPixelColor GetPixel(int x, int y) const;
    void BlendPixel(int x, int y, TPixelColor color, int opacity);
    void SetPixelClipped(int x, int y, TPixelColor color) { BlendPixel(x, y, color, kFullLevel); }

    // Rectangles. These and all shapes follow the pixel mode, and treat alpha as a fourth colour. Code in shapes/.

    void FillRectAlpha(const TRect& rect, TPixelColor color, int opacity = kFullLevel);
    /// Frames lie inside their rectangle.
    void FrameRectAlpha(const TRect& rect, TPixelColor color, int opacity, int thickness);
    /// `light` goes to the top and left.
    void FrameRectBevel(const TRect& rect, TPixelColor light, TPixelColor dark, int opacity, int thickness);
    void FillFramedRect(const TRect& rect, TPixelColor frameColor, TPixelColor fillColor, int opacity, int thickness);
    /// With edges between pixels; pixel x covers x..x + 1.
    void FillRectF(const TRectF& rect, TPixelColor color, int opacity = kFullLevel, TCoverageCurve curve = cvLinear);
    /// Vertical and dithered.
    void FillGradientRect(const TRect& rect, TPixelColor topColor, TPixelColor bottomColor, int opacity = kFullLevel,
                          TGradientFlags flags = {});
    void FillPatternRect(const TRect& rect, TPixelColor first, TPixelColor second, TPixelColor third,
                         TPatternKind kind);
    void FillRoundRectAlpha(const TRect& rect, int radius, TPixelColor color, int opacity = kFullLevel,
                            TRoundCorners corners = kAllCornersRound);
    void FillRoundRectGradient(const TRect& rect, int radius, TPixelColor topColor, TPixelColor bottomColor,
                               int opacity = kFullLevel, TRoundCorners corners = kAllCornersRound);
    void FrameRoundRectAlpha(const TRect& rect, int radius, int thickness, TPixelColor color, int opacity = kFullLevel,
                             TRoundCorners corners = kAllCornersRound);

    // Lines, discs and glows. Pixel x is sampled at x, half a pixel before the renderer's; a float opacity is 0..1.
    // Edges fade over the last pixel inside a radius or half-width.

    /// Has its first pixel and lacks its last, so that a chain of lines draws no joint twice.
    void DrawLineAA(float x1, float y1, float x2, float y2, int style, TPixelColor color);
    /// With round caps; for `flags` see kInsetLineEnds.
    void DrawThickLineAA(float x1, float y1, float x2, float y2, float halfWidth, TPixelColor color, uint32_t flags = 0,
                         float opacity = 1);
    /// A column that fades in between the two tops and out between the two bottoms.
    void DrawFadedVSpan(int x, float top1, float top2, float bottom1, float bottom2, TPixelColor color,
                        TCoverageCurve curve, int opacity);
    /// A disc when `inner` is 1 or less.
    void FillRingAA(float x, float y, float inner, float outer, TPixelColor color, float opacity = 1);
    /// Each colour a third of a pixel from the next. Leaves the pixel mode pmNormal.
    void FillRingSubpixel(float x, float y, float inner, float outer, TPixelColor color, float opacity = 1);
    void FillArcAA(float x, float y, float inner, float outer, TPixelColor color, float opacity,
                   const TArcPattern& pattern);
    /// What lies between two ellipses, less the gap.
    void FillEllipseArcAA(const TEllipse& inner, const TEllipse& outer, const TArcGap& gap, TPixelColor color,
                          float opacity);
    /// Full at the inner radius; the harder, the sooner it fades.
    void FillGlowRing(float x, float y, float inner, float outer, TPixelColor color, float opacity, float hardness);
    /// Full at the outer radius, and fading towards the inner.
    void FillSoftRing(float x, float y, float inner, float outer, TPixelColor color, float opacity, bool steep);
    /// The vertical radius is radius × aspect; a falloff of 0 is linear. In pmWholeClip it works as DrawRadialGlow
    /// does.
    void FillRadialGlow(float x, float y, float radius, float aspect, TPixelColor color, float opacity,
                        float falloff = 0);

    // Changes to the pixels that are there, whatever the pixel mode. All but the first need 32 bits.

    void MultiplyRect(const TRect& rect, float factor);
    /// Multiplies by the colour's alpha / 256 on the ellipse, by `strength` more at its centre, and by less beyond it.
    void DrawRadialGlow(const TRect& rect, float x, float y, float radius, float aspect, TPixelColor color,
                        float strength);
    void SetAlphaOpaque(const TRect& rect);
    /// These two ignore the clip rectangle.
    void PremultiplyRect(const TRect& rect);
    void UnpremultiplyRect(const TRect& rect);

    // Copies and blends. This bitmap is the source; the pixel mode plays no part.

    /// Converts between depths; 32-bit pixels keep their alpha, others become opaque.
    void CopyTo(TDIB& dest, int x, int y, TRect sourceRect) const;
    void CopyBoundsTo(TDIB& dest, int x, int y, int left, int top, int width, int height) const;
    /// `area` goes to (x, y) inside a border of zeros or of its own edge pixels. All of it must fit `dest`'s clip.
    void CopyWithBorder(TDIB& dest, int x, int y, const TRect& area, const TRect& border, bool replicate) const;
    /// At one opacity for all pixels.
    void BlendTo(TDIB& dest, int x, int y, TRect sourceRect, int opacity);
    /// Through premultiplied alpha, between 32-bit bitmaps. A negative opacity cross-fades and ignores the alpha.
    void AlphaDrawTo(TDIB& dest, int x, int y, TRect sourceRect, int opacity) const;
    /// Combines this bitmap at `alpha1` with `second` at `alpha2` (0..255) into `dest`; all three of one depth.
    void AlphaComposeTo(const TDIB& second, int secondX, int secondY, TDIB& dest, int x, int y, TRect sourceRect,
                        TAlphaOp op, int alpha1, int alpha2) const;

    // Device contexts

    /// Null while memory-only.
    HDC GetDC() const { return FImage->DC(); }
    /// Makes the pixels a DIB section. Drawing on the canvas ends any sharing.
    TCanvas& GetCanvas();
    void Draw(TCanvas& canvas, const TRect& rect) override;
    void CopyToDC(HDC dc, int x, int y, const TRect& sourceRect) const;
    /// `alpha` is 0..255; a negative one leaves the alpha of 32-bit pixels out.
    void AlphaBlendToDC(HDC dc, int x, int y, const TRect& sourceRect, int alpha);

    // Resampling and blur

    /// The density that the pixels were made for.
    int PPI() const { return FPPI; }
    /// Rescales the pixels to match.
    void SetPPI(int ppi, TResampleFlags flags = {});
    void Rescale(double factor, TResampleFlags flags = {}) { Resample(factor, factor, flags); }
    virtual void Resample(double xFactor, double yFactor, TResampleFlags flags = {});
    /// Scales `sourceRect` into `destRect` of a bitmap of the same depth, corner on corner, then shifts it.
    void ResampleTo(TDIB& dest, const TRect& sourceRect, const TRect& destRect, double xFactor, double yFactor,
                    double xShift, double yShift, TInterpolation interpolation) const;
    /// Blurs those pixels of `rect` whose whole mask lies inside it.
    void BoxBlurRect(TRect rect, TSize mask, TPoint anchor);

    // Text. With tfExtent or tfInkExtent the first two answer the space that it takes, otherwise `rect`.

    TRectD DrawTextF(const TQuickFont& font, const std::wstring& text, const TRectD& rect, TTextFlags flags,
                     TPixelColor color, int opacity = kFullLevel);
    TRect DrawText(const TQuickFont& font, const std::wstring& text, const TRect& rect, TTextFlags flags,
                   TPixelColor color, int opacity = kFullLevel);
    /// The alignment flags say which point of the text lies at (x, y).
    void DrawTextAt(const TQuickFont& font, const std::wstring& text, double x, double y, TTextFlags flags,
                    TPixelColor color, int opacity = kFullLevel);
    /// Reads upwards.
    void DrawTextVertical(const TQuickFont& font, const std::wstring& text, const TRect& rect, TTextFlags flags,
                          TPixelColor color, int opacity = kFullLevel);

    // Vector renderer. Its colours are colour values with alpha (red low), not pixels.

    /// Made on first use. It draws on 32-bit bitmaps only, and nothing when the primitives library is missing.
    AggRenderer& GetVectorRenderer();
    void FreeVectorRenderer();
    /// Resets the transform to the drawing origin.
    void SyncVectorOrigin();
    /// These append a scale, or a turn in radians, about (x, y) and then a shift.
    void VectorScaleAt(float x, float y, float scaleX, float scaleY, float dx = 0, float dy = 0);
    void VectorRotateAt(float x, float y, float angle, float dx = 0, float dy = 0);
    /// A positive curve keeps a ramp near its first colour for longer.
    void SetGradient(TColor first, TColor last, float curve, TRampFlags flags, TPaintSlot slot);
    /// `middle` is reached at entry `split` of the 256.
    void SetGradient3(TColor first, TColor middle, TColor last, int split, float curve1, float curve2, TRampFlags flags,
                      TPaintSlot slot);
    /// From `color` lightened by `light` levels to `color` lightened by `dark`; negative levels darken.
    void SetShadeGradient(TColor color, float light, float dark, float curve, TRampFlags flags, TPaintSlot slot);
    /// The same, flat up to entry `split` and exponential from there.
    void SetShadeGradientFrom(TColor color, float light, float dark, int split, float curve, TPaintSlot slot);
    /// A disc in the fill paint, with a rim of `width` around it in the line paint.
    void FillVectorDiscRim(double x, double y, double radius, double width);
    /// Makes the outline of a frame the current path.
    void AddCornerShapePath(const TBtnCornerShapes& shapes);

    // Assignment, files and the clipboard. A load that fails throws and leaves the bitmap as it was.

    void Assign(TPersistent* source) override;
    void AssignGraphic(TGraphic& graphic);
    void AssignBitmap(const TBitmap& bitmap);
    void AssignClipboard(TClipboard& clipboard);

    /// By extension: BMP or DIB, PNG, TGA, WEBP, or whatever the picture class knows.
    void LoadFromFile(const std::wstring& fileName) override;
    /// PNG by extension, else BMP.
    void SaveToFile(const std::wstring& fileName) override;
    /// A BMP file.
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) override;
    /// A BMP file without its file header.
    void ReadData(TStream& stream) override;
    void WriteData(TStream& stream) override;
    void LoadFromClipboardFormat(UINT format, HANDLE data, HPALETTE palette) override;
    void SaveToClipboardFormat(UINT& format, HANDLE& data, HPALETTE& palette) override;

    /// 8-bit RGBA gives 32 bits, everything else 24.
    void LoadPNGFromFile(const std::wstring& fileName);
    void LoadPNGFromStream(TStream& stream);
    /// Alpha is not saved, and an empty bitmap cannot be.
    void SavePNGToFile(const std::wstring& fileName, TPNGFlags flags = {}) const;
    void SavePNGToStream(TStream& stream, TPNGFlags flags = {}) const;
    void LoadTGAFromFile(const std::wstring& fileName);
    void LoadWebPFromFile(const std::wstring& fileName);
    void LoadPictureFromFile(const std::wstring& fileName);

protected:
    /// Onto the clipboard as a GDI bitmap, with the DIB beside it, which keeps the depth and alpha.
    void AssignTo(TPersistent& dest) override;

    TDIB(int width, int height, int bitCount, bool memoryOnly);
    TDIB(const TDIB& source, bool copyPixels);

    /// Gives each of `cellCount` equal cells the width `cellWidth`, without one bleeding into the next.
    void ResampleCells(int cellCount, int cellWidth, double xFactor, double yFactor, TResampleFlags flags);
    static int ScaledSize(int size, double factor);

private:
    using TImagePtr = std::shared_ptr<TDIBSharedImage>;

    explicit TDIB(TImagePtr image);
    TDIB(void* bits, int width, int height, ptrdiff_t pitch, int bitCount);

    TPixelFormat Format() const;
    TPixelFormat FormatAt(int bitCount) const;
    TImagePtr MakeImage(int width, int height, const TPixelFormat& format) const;
    /// The top-left pixel, wherever the origin is.
    uint8_t* Buffer() const { return FExternalBits ? FExternalBits : FImage->Bits(); }
    TImageView View() const;
    void SetImage(TImagePtr image);
    void TakePrivateCopy(bool memoryOnly);
    void TakeLoaded(const TImageView& image, bool memoryOnly);
    void TakeFromStream(TStream& stream, TImageData (*read)(TByteReader&));
    void TakeBlankSection(TSize size, const TPixelFormat& format);
    void UpdateFields();
    void UpdateBits();
    void ConvertBitCount(int bitCount);
    void ConvertTo(TDIB& dest, int x, int y, const TRect& sourceRect) const;
    void FillMargins(const TRect& inner, TMarginFill fill, TPixelColor color);
    void CanvasChanging(TObject* sender);

    void CreateVectorRenderer();
    void AttachRendererBits();
    void SyncVectorClip();

    TImagePtr FImage;
    uint8_t* FExternalBits = nullptr;
    uint8_t* FBits = nullptr;  ///< the pixel at the origin
    ptrdiff_t FPitch = 0;
    int FWidth = 0, FHeight = 0, FBitCount = 0;
    int FPPI = kDesignPPI;
    bool FAlphaFormat = true;
    TPoint FOrigin{}, FPatternOrigin{}, FTrim{};
    TRect FClipRect{};
    TDIBPixelMode FPixelMode = pmNormal;
    int FChannel = 0;
    AggRenderer* FRenderer = nullptr;  ///< owned
    std::unique_ptr<TCanvas> FCanvas;
};
