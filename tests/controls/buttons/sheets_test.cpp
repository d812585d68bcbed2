// Pictures of every style, in out/. Each control must at least leave a mark.

#include <functional>

#include "controls/panel/vector_panel.h"
#include "fixture.h"

namespace {

constexpr TColor kFace = 0x70675F, kAccent = 0x3796FF;

/// Lays controls of one size out in rows.
class TSheet {
public:
    // A gap follows each cell and one more leads each row and column, so 12 by 16 cells of 68 by
    // 26 need 12 * 76 + 8 = 920 by 16 * 34 + 8 = 552 pixels.
    TSheet(TSize cell, int columns, int rows)
        : FCell(cell),
          FColumns(columns),
          FWindow(columns * (cell.Width + kGap) + kGap, rows * (cell.Height + kGap) + kGap) {}

    // The order of the calls decides the place: cells fill from left to right, then downwards.
    // Nothing checks the number of rows, so the caller must ask for enough; a control too many
    // lies below the window's edge. The returned reference lets the caller go on changing the
    // control until Save.
    template <class T>
    T& Add(auto describe) {
        const auto index = int(FControls.size());
        // With 12 columns of 68 by 26 cells, index 13 is column 1 of row 1, which puts it at 8 +
        // 76 = 84 and 8 + 34 = 42.
        const TPoint place{kGap + index % FColumns * (FCell.Width + kGap),
                           kGap + index / FColumns * (FCell.Height + kGap)};
        T* control = FWindow.Add<T>(TRect::FromSize(place.X, place.Y, FCell.Width, FCell.Height), describe);
        FControls.push_back(control);
        return *control;
    }

    // Scaling comes first, so the ink check and the picture both see the final size. A blank
    // control fails an EXPECT, not an ASSERT: the other cells are still checked and the picture is
    // still written for a look.
    void Save(const std::wstring& name, int ppi) {
        FWindow.ScaleTo(ppi);
        for (int index = 0; TControl * control : FControls) {
            EXPECT_FALSE(TSnapshot::Of(*control).InkBounds(TTestWindow::kBackground).IsEmpty()) << "cell " << index;
            ++index;
        }
        FWindow.Render().Save(name + L"_" + std::to_wstring(ppi));
    }

private:
    static constexpr int kGap = 8;

    TSize FCell;
    int FColumns;
    TTestWindow FWindow;
    std::vector<TControl*> FControls;
};

// The clock is made before the test's body runs and goes after it, so it outlives the sheet and
// its controls.
class Sheets : public testing::TestWithParam<int> {
    TManualAnimClock FClock;
};

// The scale also ends up in the file name, so buttons_96 and buttons_192 do not overwrite each
// other.
INSTANTIATE_TEST_SUITE_P(Scales, Sheets, testing::Values(96, 192));

TEST_P(Sheets, Buttons) {
    TSheet sheet({68, 26}, 12, 16);
    const auto add = [&](TBtnFrameStyle style, const std::wstring& caption) -> TQuickBtn& {
        return sheet.Add<TQuickBtn>([&](TQuickBtn& it) {
            it.SetStyle(style);
            it.SetCaption(caption);
            it.SetColor(style == FS_Pad || style == FS_Pad2Color || IsOutlineFrameStyle(style) ? kAccent : kFace);
            it.SetExtraColor(IsOutlineFrameStyle(style) ? TTestWindow::kBackground : 0x80C040);
            it.SetOptions(tbBorder | tbShowPressed);
            it.SetAllCorners(BC_Rounded_Medium);
            it.SetFXType(FX_Blend);
        });
    };
    // Walks the enum by number, so the styles must be consecutive, and one added after
    // FS_ChannelPulse needs a new end here. Four buttons for each style put three styles in a row
    // of 12.
    for (int number = FS_Transparent; number <= FS_ChannelPulse; ++number) {
        const auto style = TBtnFrameStyle(number);
        add(style, L"Style " + std::to_wstring(number));
        add(style, L"Down").SetDown(true);
        add(style, L"Off").SetEnabled(false);
        add(style, L"Menu").SetOption(tbDownArrow, true);
    }
    // Two squares of 10 by 10 in different colours, so the picture tells which half a button draws
    // once SetNumGlyphs(2) splits the bitmap.
    TDIBmp glyph = TDIBmp::CreateSize(20, 10, 32, true);
    glyph.FillRectAlpha(TRect::FromSize(0, 0, 10, 10), OpaquePixel(kAccent));
    glyph.FillRectAlpha(TRect::FromSize(10, 0, 10, 10), OpaquePixel(0x80C040));
    for (int align = ttaTopLeft; align <= ttaBitmapBottom; ++align) {
        TQuickBtn& button = add(FS_Sober, L"Text");
        button.SetTextAlign(TTextAlign(align));
        button.SetGlyph(&glyph);
        button.SetNumGlyphs(2);
    }
    for (const TPopupAlign align : {Popup_Right, Popup_Bottom, Popup_Top}) {
        for (const auto& [caption, down] : {std::pair{L"Menu", false}, {L"Menu", true}, {L"", false}}) {
            TQuickBtn& button = add(FS_Sober, caption);
            button.SetOption(tbDownArrow, true);
            button.SetPopupAlign(align);
            button.SetDownInstant(down);
        }
    }
    // Each option comes with a caption that puts it to use, such as one too long for the button
    // under tbTextMidEllipsis.
    const std::pair<TTransBtnOption, const wchar_t*> kCaptionOptions[] = {
        {tbHighlight, L"Lit"},          {tbTextMidEllipsis, L"Middle of a long caption"},
        {tbTextFillWidth, L"Fill"},     {tbTextCenterUpper, L"Caps"},
        {tbTextCenterGlyph, L"ygq"},    {tbNoAutoMargins, L"No margins at all"},
        {tbLightenCaption, L"Lighten"},
    };
    for (const auto& [option, caption] : kCaptionOptions) {
        TQuickBtn& button = add(option == tbLightenCaption ? FS_Pad : FS_Sober, caption);
        button.SetOption(option, true);
        button.SetDownInstant(option == tbHighlight || option == tbLightenCaption);
    }
    sheet.Save(L"buttons", GetParam());
}

TEST_P(Sheets, ScrollBars) {
    // Five columns match the five button styles of the first loop, so each scroller style gets a
    // row of its own. The second loop also adds five bars a turn: four single options and one
    // ssSimple bar.
    TSheet sheet({170, 17}, 5, 10);
    const auto add = [&](TQuickScrollerStyle style, TBtnFrameStyle buttons, TNumBarOptions options) -> auto& {
        return sheet.Add<TQuickScroller>([&](TQuickScroller& it) {
            it.SetColor(buttons == FS_VectorTransparent ? 0x5E5650 : 0x8A8078);
            it.SetStyle(style);
            it.SetBtnStyle(buttons);
            it.SetOptions(options);
            it.SetRange(0, 4);
            it.SetPageSize(1);
            it.SetSelection(1, 3, false);
        });
    };
    for (int style = ssDefault; style <= ssRoundedEnds; ++style) {
        for (const TBtnFrameStyle buttons :
             {FS_VutFlat2, FS_VectorTransparent, FS_Sober, FS_SoberLight, FS_SoberGlass}) {
            // This compares positions in the enum, so moving a style within TBtnFrameStyle changes
            // which bars show a hovered knob.
            add(TQuickScrollerStyle(style), buttons, {}).Knob().SetHover(buttons >= FS_SoberLight);
        }
    }
    for (const TBtnFrameStyle buttons : {FS_VutFlat2, FS_Sober}) {
        for (const TNumBarOption option : {nbCanSelect, nbShowNumber, nbArrowsOnly, nbHideArrows}) {
            add(buttons == FS_Sober ? ssSober : ssDefault, buttons, option);
        }
        // The pages bar comes out twice, first without nbHideArrows and, in the FS_Sober turn,
        // with it.
        add(ssSimple, FS_VectorTransparent, TNumBarOptions(nbPages).With(nbHideArrows, buttons == FS_Sober));
    }
    sheet.Save(L"scroll_bars", GetParam());
}

TEST_P(Sheets, StandingScrollBars) {
    // Each scroller style takes two bars, so 16 columns hold eight styles in the single row.
    TSheet sheet({17, 130}, 16, 1);
    for (int style = ssDefault; style <= ssRoundedEnds; ++style) {
        for (const TBtnFrameStyle buttons : {FS_VutFlat2, FS_Sober}) {
            sheet.Add<TQuickScroller>([&](TQuickScroller& it) {
                it.SetColor(0x8A8078);
                it.SetOrientation(trVertical);
                it.SetStyle(TQuickScrollerStyle(style));
                it.SetBtnStyle(buttons);
                it.SetOptions(buttons == FS_Sober ? TNumBarOptions(nbCanSelect) : TNumBarOptions());
                it.SetRange(0, 4);
                it.SetSelection(1, 3, false);
            });
        }
    }
    sheet.Save(L"standing_scroll_bars", GetParam());
}

TEST_P(Sheets, Panels) {
    // Each lambda has a type of its own; std::function gives them a common one, so that they fit
    // in an array. The 20 looks exactly fill the 5 by 4 sheet below, and one more needs another
    // row.
    const std::function<void(TVectorPanel&)> kLooks[] = {
        [](auto& it) { it.SetStyle(psDefault); },
        [](auto& it) { it.SetBorderStyle(bsDouble); },
        [](auto& it) { it.SetGradColor(0x302820); },
        [](auto& it) { it.SetAlpha(96); },
        [](auto& it) { it.SetCaption(L"Caption"); },
        [](auto& it) { it.SetCaption(L"Solid border"), it.SetScrollOptions(sbSolidBorder); },
        [](auto& it) { it.SetCaption(L"Parent's colour"), it.SetScrollOptions(sbCaptionParentCol); },
        [](auto& it) { it.SetCaption(L"Full"), it.SetScrollOptions(sbFullCaption | sbSolidBorder | sbCollapsible); },
        [](auto& it) { it.SetCaption(L"Collapsed"), it.SetScrollOptions(sbCollapsible), it.SetCollapsed(true); },
        [](auto& it) { it.SetHMax(200), it.SetVMax(120); },
        [](auto& it) { it.SetHMax(200), it.SetVMax(120), it.SetScrollOptions(sbReversedPosition); },
        [](auto& it) { it.SetHMax(450), it.SetScrollOptions(sbPages); },
        [](auto& it) { it.SetVMax(120), it.SetScrollerStyle(ssDefault), it.SetScrollerBtnStyle(FS_VutFlat2); },
        [](auto& it) { it.SetVMax(120), it.SetScrollerStyle(ssRoundedEnds), it.SetScrollerBtnStyle(FS_Sober); },
        [](auto& it) { it.SetVMax(120), it.SetScrollerStyle(ssSoberOpaque), it.SetScrollerBtnStyle(FS_Sober); },
        [](auto& it) { it.SetStyle(psSoberFocus); },
        [](auto& it) { it.SetStyle(psPaintBg); },
        [](auto& it) { it.SetBorderStyle(bsOpaqueSingle); },
        [](auto& it) { it.SetCaption(L"Open"), it.SetScrollOptions(sbCollapsible); },
        [](auto& it) { it.SetHMax(300), it.SetScrollerStyle(ssArrowEnds), it.SetScrollerBtnStyle(FS_SoberLight); },
    };
    TSheet sheet({150, 100}, 5, 4);
    for (const auto& look : kLooks) {
        sheet.Add<TVectorPanel>([&](TVectorPanel& it) {
            it.SetColor(kFace);
            it.SetScrollerColor(kFace);
            // The base style comes before look(it) so that a look can replace it. The other way
            // round, psDefault, psSoberFocus and psPaintBg would all be overwritten by psSober.
            it.SetStyle(psSober);
            look(it);
        });
    }
    sheet.Save(L"panels", GetParam());
}

}  // namespace
