#pragma once

#include <cstdint>
#include <string>

#include "abi/flags.h"
#include "platform/core/object.h"
#include "platform/ui/system_colors.h"

enum TFontStyle : std::uint8_t { fsBold = 0x1, fsItalic = 0x2 };
FLAG_SET(TFontStyles, TFontStyle);

/// The description of a Windows font.
class TFont : public TPersistent {
public:
    TNotifyEvent OnChange;

    void Assign(const TFont& source) { Change(FData, source.FData); }

    const std::wstring& Name() const { return FData.Name; }
    void SetName(const std::wstring& name) { Change(FData.Name, name); }
    /// In pixels: of the em square when negative, of a whole line when positive.
    int Height() const { return FData.Height; }
    void SetHeight(int height) { Change(FData.Height, height); }
    /// The height in points, at 96 pixels per inch.
    int Size() const { return -MulDiv(FData.Height, kPointsPerInch, USER_DEFAULT_SCREEN_DPI); }
    void SetSize(int points) { SetHeight(-MulDiv(points, USER_DEFAULT_SCREEN_DPI, kPointsPerInch)); }
    TFontStyles Style() const { return FData.Style; }
    void SetStyle(TFontStyles style) { Change(FData.Style, style); }
    TColor Color() const { return FData.Color; }
    void SetColor(TColor color) { Change(FData.Color, color); }

private:
    static constexpr int kPointsPerInch = 72;
    /// Eight points at 96 pixels per inch.
    static constexpr int kDefaultHeight = -11;

    struct TData {
        std::wstring Name = L"Tahoma";
        int Height = kDefaultHeight;
        TFontStyles Style;
        TColor Color = clWindowText;

        bool operator==(const TData&) const = default;
    };

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        OnChange.Fire(this);
    }

    TData FData;
};
