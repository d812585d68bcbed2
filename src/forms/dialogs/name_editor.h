// The small modal popup in which a name or a value is typed. UI thread only.
//
// `x` and `y` are a point of the screen, or `x` is `kAtCursor`. A `fontSize` of 0 is the usual size. `defaultColor` is
// what the palette editor's default button gives; 0 for none. All answer whether the user accepted, and only then
// change text, colours and icon.
#pragma once

#include <cstdint>
#include <string>

#include "abi/color.h"
#include "abi/flags.h"
#include "abi/method.h"

inline constexpr int kAtCursor = -1;
/// In place of the first colour or the icon: the popup has no button for it.
inline constexpr TColor kNoNameColor = 0x7FFFFFFF;
inline constexpr int kNoNameIcon = 0x7FFFFFFF;

enum TNameEditOption : std::uint16_t {
    neSearch = 1 << 0,       ///< a magnifier stands before the text
    neIconPicker = 1 << 1,   ///< only the icon menu opens
    nePresets = 1 << 2,      ///< a menu offers the recent names
    neColorPicker = 1 << 3,  ///< only the palette editor opens, for the first colour
    neSecondColor = 1 << 4,
    neNoEdit = 1 << 5,    ///< there is no edit field
    nePassword = 1 << 7,  ///< the text is neither shown nor remembered
};
FLAG_SET(TNameEditOptions, TNameEditOption);

/// The unit in which a value is typed.
enum TEventType : int {
    etNormalized,  ///< 0..1, or per cent
    etDecibels,
    etHertz,
    etCentered,
    etMilliseconds,
    etPercent,
    etTime,
    etValue,  ///< has no normalised form
    etNumber,
    etText,
    etPitch,
    etSteps,
};

/// Called when the user changes the unit. Going to `etNormalized`, it reads `text` and sets `value`; going to any other
/// unit, it reads `value` and sets `text`.
using TConvertValueEvent = TMethod<void(int context, TEventType eventType, double& value, std::wstring& text)>;

bool ShowNameEditor(int x, int y, const std::wstring& caption, std::wstring& text, int fontSize = 0,
                    TNameEditOptions options = {}, TColor defaultColor = 0);
bool ShowNameEditor(int x, int y, const std::wstring& caption, std::wstring& text, TColor& color1, int fontSize,
                    TNameEditOptions options, TColor defaultColor);
bool ShowNameEditor(int x, int y, const std::wstring& caption, std::wstring& text, TColor& color1, TColor& color2,
                    int& icon, int fontSize, TNameEditOptions options, TColor defaultColor);

/// How the popup is to look and behave.
struct TNameEditRequest {
    int X = kAtCursor;
    int Y = kAtCursor;
    std::wstring Caption = {};
    int FontSize = 0;
    TNameEditOptions Options = {};
    TColor DefaultColor = 0;
    /// Whether the text starts out normalised, with its unit only on offer.
    bool ResetEventType = true;
    TConvertValueEvent Convert = {};
    int Context = 0;  ///< handed to `Convert`
};

/// What the popup edits.
struct TNameEditValues {
    std::wstring Text = {};
    TColor Color1 = kNoNameColor;
    TColor Color2 = kNoNameColor;
    int Icon = kNoNameIcon;
    /// Going in, the unit on offer beside `etNormalized`. Coming out, accepted or not, the one that was chosen.
    TEventType EventType = etNormalized;
};

bool NameEditorExecute(const TNameEditRequest& request, TNameEditValues& values);
