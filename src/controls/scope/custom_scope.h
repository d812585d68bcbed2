#pragma once

#include <array>

#include "controls/bases/graphic_control.h"
#include "dsp/sample/wav_sample.h"
#include "graphics/dib.h"

/// The base of the controls that show a sample. It draws into an image of its own when it is refreshed, and painting
/// only copies that. The image is twice its height: the lower half holds the background, black at first, from which
/// every refresh starts. UI thread only.
class TCustomWAVScope : public TQuickGraphicControl {
public:
    explicit TCustomWAVScope(TComponent* owner) : TQuickGraphicControl(owner) {}

    /// Takes the place of its own drawing, background and all.
    TNotifyEvent OnPaint;

    /// Borrowed, and may be null.
    TWAVSample* Sample() const { return FSample; }
    void SetSample(TWAVSample* sample) { FSample = sample; }
    /// Lets go of the sample.
    virtual void ClearData(bool refresh);

    /// The background while there is no image.
    TColor BackColor() const { return FBackColor; }
    void SetBackColor(TColor color) { FBackColor = color; }
    /// Free for descendants and handlers.
    TColor CenterColor() const { return FCenterColor; }
    void SetCenterColor(TColor color) { FCenterColor = color; }
    TColor LineColor() const { return FLineColors[kLeftLine]; }
    /// For both channels.
    virtual void SetLineColor(TColor color) { FLineColors.fill(color); }
    TColor LineColor_Right() const { return FLineColors[kRightLine]; }
    void SetLineColor_Right(TColor color) { FLineColors[kRightLine] = color; }

    /// Empty while the control has no area.
    TDIB& Image() { return FImage; }
    /// Of one half.
    int ImageHeight() const { return FImageHeight; }
    virtual void SetImageSize(int width, int height);
    void FillImageBlack() { FImage.FillRectAlpha(FImage.GetBounds(), kOpaqueAlpha); }
    void RestoreBackground();
    /// Draws the image anew.
    void Refresh(bool invalidate);

    void Paint() override;

protected:
    void HandleMessage(TMessage& message) override;
    void Resize() override;

    /// Draws into `Target()`.
    virtual void DrawContent() {}
    /// The image or, without one, the canvas's bitmap.
    TDIB* Target() { return FImage.Empty() ? CanvasDIB() : &FImage; }

    /// `rect` stands for the whole sample, which must have frames.
    void DrawRegion(TDIB& target, const TRect& rect, const TWAVRegion& region, TRegionKind kind) const;

private:
    static constexpr int kLeftLine = 0, kRightLine = 2;
    static constexpr TColor kWhite = 0xFFFFFF;

    /// The flag points right for a `direction` of 1, and left for -1.
    void DrawMarkerLine(TDIB& target, const TRect& rect, int x, int direction, TPixelColor color) const;

    TWAVSample* FSample = nullptr;
    TColor FBackColor = 0;
    TColor FCenterColor = 0x808080;
    /// Two for each channel.
    std::array<TColor, 4> FLineColors{kWhite, kWhite, kWhite, kWhite};
    TDIB FImage;
    int FImageHeight = 0;
};
