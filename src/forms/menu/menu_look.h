// The fonts, colours and sizes of popup menus. UI thread only.
#pragma once

#include <array>

#include "base/font/quick_font.h"

enum TMenuFont {
    mfCaption,
    mfDefaultCaption,
    mfHeader,
    mfShortcut,
    mfGlyph,       ///< check marks, arrows and the glyphs that lead captions
    mfImageGlyph,  ///< an item's own glyph in the gutter
    kMenuFontCount
};

/// How headers and disabled items get their colours.
enum class TMenuColorMode { BlackHeaders, TintedHeaders };

/// The part of a look that is copied as it is. Sizes are in pixels.
struct TMenuLookValues {
    TColor BorderColor = 0;  ///< also of the bands between columns
    TColor BaseColor = 0;
    TColor TextColor = 0;
    TColor HighlightColor = 0;
    TColor HighlightTextColor = 0;
    TColor DisabledTextColor = 0;
    TColor HeaderColor = 0;  ///< also of separators
    TColor HeaderTextColor = 0;
    int Opacity = 255;
    int FadeStep = 0;       ///< the opacity lost with each level behind the one under the mouse
    bool OpenLeft = false;  ///< submenus open to the left; a level that meets the screen's edge turns this round

    float Scale = 1;
    int MarginLeft = 0, MarginTop = 0, MarginRight = 0, MarginBottom = 0;  ///< inside each column
    int MinWidth = 0;                                                      ///< of a window
    int RowHeight = 0;
    int TextIndent = 0;  ///< on both sides of a caption
    int Border = 0;
    int ColumnGap = 0;
    int GutterWidth = 0;
    int NoGutterIndent = 0;
    int ArrowWidth = 0;
    int NoArrowIndent = 0;
    int LeadGlyphWidth = 0;  ///< of the level's widest, with its gap; the layout sets it
    int LeadGlyphGap = 0;
    int HeaderIndent = 0;  ///< from the item's edge; when negative, headers line up with the captions
    int HeaderRowHeight = 0;
    int LineThickness = 0;
    int LineSpacing = 0;  ///< above and below a separator
    int ShortcutGap = 0;
};

/// Each open level has one of its own: a copy of the level before it, or of `DefaultMenuLook`.
class TQuickMenuProp : public TMenuLookValues {
public:
    /// The height of the caption font at scale 1.
    static constexpr float kCaptionHeight = 11;

    std::array<TQuickFont, kMenuFontCount> Fonts;

    void Assign(const TQuickMenuProp& source);
    void SetDefaultLook();

    /// Sets the fonts' heights and all sizes. Below 1 only the text shrinks, down to 9 pixels.
    void SetScale(float scale);
    /// Takes the scale of popups.
    void ApplyScale();
    void SetMargins(int margin) { MarginLeft = MarginTop = MarginRight = MarginBottom = margin; }

    void SetColors(TColor base, TColor highlight, TColor text, TColor highlightText, TMenuColorMode mode);
    /// With black text.
    void SetBaseColors(TColor base, TColor highlight, TMenuColorMode mode);
    /// A dark look in the hue of `base`, which is about the colour of its text.
    void SetColorsFromBase(TColor base, TColor highlight);
    void TintColors(TColor tint);
    /// Keeps `amount` / 256 of the contrast between each text and its background.
    void BlendColors(int amount);

private:
    void SetDefaultFonts();
};

/// Follows the settings. It exists between `StartMenuLook` and `StopMenuLook`.
TQuickMenuProp& DefaultMenuLook();
void StartMenuLook();
void StopMenuLook();

enum class TPopupTransparency {
    None,
    Still,  ///< where Windows has no compositor: opacities change at once
    Animated,
};
TPopupTransparency PopupTransparencyMode();
/// Takes it from the settings and the desktop.
void UpdatePopupTransparency();
