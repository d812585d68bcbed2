#pragma once

#include <cstdint>

#include "abi/text_flags.h"
#include "controls/bases/graphic_control.h"

/// The corners of a label's background.
enum TQuickLabelStyle : std::uint8_t { QL_Square, QL_Rounded, QL_RoundedTop, QL_RoundedBottom, QL_RoundedSubtle };

enum TQuickLabelOption : std::uint16_t {
    loAutoSize = 1 << 0,    ///< takes the size of its text, keeping the aligned edge in place
    loAutoWidth = 1 << 1,   ///< the same for the width alone
    loKeepInside = 1 << 2,  ///< ink does not overhang the aligned edge
    loVCenter = 1 << 3,
    loVCenterUpper = 1 << 4,  ///< centres the capital letters
    loWordWrap = 1 << 5,
    loEndEllipsis = 1 << 6,
    loPathEllipsis = 1 << 7,
    loTransparent = 1 << 8,    ///< no background
    loNoFlicker = 1 << 9,      ///< no effect: a label never flickers
    loNoClicks = 1 << 10,      ///< lets the mouse through
    loShowDisabled = 1 << 11,  ///< engraved text
    loNoMoveUp = 1 << 12,      ///< without it, the text stands a pixel higher
    loHCenter = 1 << 13,       ///< holds the alignment at `taCenter`
};
FLAG_SET(TQuickLabelOptions, TQuickLabelOption);

/// Shows its `Caption` in its `QuickFont`, on a background of its `Color`.
class TQuickLabel : public TQuickGraphicControl {
public:
    explicit TQuickLabel(TComponent* owner);

    TQuickLabelStyle Style() const { return FStyle; }
    void SetStyle(TQuickLabelStyle style);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    /// Only stored; it is the options that place the text vertically.
    TVerticalLayout Layout() const { return FLayout; }
    void SetLayout(TVerticalLayout layout);
    TQuickLabelOptions Options() const { return FOptions; }
    void SetOptions(TQuickLabelOptions options);

    void Paint() override;
    TRect GetRect_Opacity() const override;
    TRect GetRect_Outside() const override { return FOutsideRect; }
    void ChangeScale(int m, int d) override;

protected:
    void Loaded() override;
    void HandleMessage(TMessage& message) override;
    void Resize() override;

private:
    bool FollowsText() const { return FOptions.HasAny(loAutoSize | loAutoWidth); }
    TTextFlags TextFlags() const;
    void PaintBackground(TDIB& dib) const;
    TRectD TextRect() const;
    void AutoSizeLabel();
    TRect TextBounds() const;
    void UpdateOutsideRect();

    TQuickLabelStyle FStyle = QL_Square;
    TAlignment FAlignment = taLeftJustify;
    TVerticalLayout FLayout = tlTop;
    TQuickLabelOptions FOptions = loAutoSize;
    TRect FOutsideRect;
};
