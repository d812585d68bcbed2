#pragma once

#include <memory>
#include <string>

#include "platform/core/exception.h"
#include "platform/core/stream.h"
#include "platform/ui/handles.h"

class TGraphic;
class TUtilityWindow;

/// Another program keeps the clipboard open.
class EClipboardError : public Exception {
public:
    using Exception::Exception;
};

/// The Windows clipboard. Every operation opens it by itself; hold a `TOpenClipboard` to put several formats there
/// together, since the first one of each opening replaces what was there. UI thread only.
class TClipboard : public TPersistent {
public:
    TClipboard();
    ~TClipboard() override;

    /// Openings nest. Raises `EClipboardError`.
    void Open();
    void Close();
    void Clear();

    bool HasFormat(UINT format) const { return IsClipboardFormatAvailable(format); }

    /// Stays the clipboard's, and is valid only while that is held open.
    HANDLE GetAsHandle(UINT format);
    /// Takes `data` over, and frees it when Windows refuses it; answers whether it was accepted.
    bool SetAsHandle(UINT format, HANDLE data);
    bool SetAsBytes(UINT format, TByteSpan bytes);

    /// Empty when it holds no text.
    std::wstring AsText();
    bool SetAsText(const std::wstring& text);

    void Assign(TGraphic& graphic);

private:
    /// Windows takes data only from a window. It lives for one opening, so that none is left at unloading.
    std::unique_ptr<TUtilityWindow> FWindow;
    int FOpenCount = 0;
    bool FEmptied = false;
};

TClipboard& Clipboard();

class TOpenClipboard : TScoped {
public:
    explicit TOpenClipboard(TClipboard& clipboard) : FClipboard(clipboard) { clipboard.Open(); }
    ~TOpenClipboard() { FClipboard.Close(); }

private:
    TClipboard& FClipboard;
};
