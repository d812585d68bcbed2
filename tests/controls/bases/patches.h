// Plain coloured controls that count what happens to them.
#pragma once

#include <vector>

#include "controls/bases/graphic_control.h"
#include "controls/bases/win_control.h"
#include "support/controls/environment.h"
#include "support/controls/test_window.h"

constexpr TColor kRed = 0x0000C8;
constexpr TColor kGreen = 0x00C800;
constexpr TColor kBlue = 0xC80000;
constexpr TColor kBack = TTestWindow::kBackground;

struct TRelease {
    TMouseButton Button;
    TPoint Pos;

    bool operator==(const TRelease&) const = default;
};

template <class TBase>
class TPatchOf : public TBase {
public:
    explicit TPatchOf(TComponent* owner) : TBase(owner) { this->SetNoFlicker(true); }

    /// The bitmap's clip rectangle at each call of `Paint`.
    std::vector<TRect> Paints;
    std::vector<TRelease> Releases;
    int Overhang = 0;

    /// Fills all that it is let; as a top layer, its top-left 5 × 5 pixels in white.
    void Paint() override {
        TDIB& dib = *this->CanvasDIB();
        Paints.push_back(dib.GetClipRect());
        const bool isTop = this->QuickCanvas().TopLayer;
        dib.FillRectAlpha(isTop ? TRect{0, 0, 5, 5} : dib.GetClipRect().Inflated(50),
                          SwapRedBlue(isTop ? 0xFFFFFF : this->Color()) | kOpaqueAlpha, kFullLevel);
    }
    TRect GetRect_Outside() const override { return ControlSizeRect(*this).Inflated(Overhang); }
    void MouseUp(TMouseButton button, TShiftState, int x, int y) override { Releases.push_back({button, {x, y}}); }
};

using TPatch = TPatchOf<TQuickGraphicControl>;
using TPane = TPatchOf<TExtraQuickCustomControl>;

template <class T>
T* AddColored(TTestWindow& window, const TRect& bounds, TColor color, TWinControl* parent = nullptr) {
    return window.Add<T>(
        bounds, [&](T& control) { control.SetColor(color); }, parent);
}
