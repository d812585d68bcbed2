#pragma once

#include <memory>
#include <string>

#include "platform/ui/graphic.h"

/// Makes an empty graphic of one class.
using TGraphicClass = std::unique_ptr<TGraphic> (*)();

template <class T>
std::unique_ptr<TGraphic> MakeGraphic() {
    return std::make_unique<T>();
}

/// Holds a graphic of whichever registered class can read a file or the clipboard. UI thread only.
class TPicture : public TPersistent {
public:
    /// `extension` is without its dot. The latest registration of an extension or a format holds.
    static void RegisterFileFormat(const std::wstring& extension, const std::wstring& description, TGraphicClass make);
    static void RegisterClipboardFormat(UINT format, TGraphicClass make);
    static void UnregisterGraphicClass(TGraphicClass make);
    /// What a file dialog would call files of that extension; empty for an unknown one.
    static std::wstring FormatDescription(const std::wstring& extension);

    /// Null until something was loaded.
    TGraphic* Graphic() const { return FGraphic.get(); }

    /// These raise `EInvalidGraphic` when no class fits; a failure leaves the picture as it was.
    void LoadFromFile(const std::wstring& fileName);
    void LoadFromClipboard();

private:
    std::unique_ptr<TGraphic> FGraphic;
};
