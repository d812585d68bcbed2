#include "platform/ui/clipboard.h"

#include "platform/ui/graphic.h"
#include "platform/ui/utility_window.h"

namespace {

// Clipboard viewers open it for a moment after every change.
constexpr int kOpenAttempts = 10;
constexpr DWORD kRetryMilliseconds = 10;

bool OpenPatiently(HWND window) {
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        if (OpenClipboard(window)) return true;
        Sleep(kRetryMilliseconds);
    }
    return false;
}

void FreeData(UINT format, HANDLE data) {
    if (format == CF_BITMAP || format == CF_PALETTE) {
        DeleteObject(data);
    } else {
        GlobalFree(data);
    }
}

}  // namespace

TClipboard& Clipboard() {
    static TClipboard clipboard;
    return clipboard;
}

TClipboard::TClipboard() = default;
TClipboard::~TClipboard() = default;

void TClipboard::Open() {
    if (FOpenCount == 0) {
        auto window = std::make_unique<TUtilityWindow>();
        if (!OpenPatiently(window->Handle())) throw EClipboardError("Cannot open clipboard");
        FWindow = std::move(window);
        FEmptied = false;
    }
    ++FOpenCount;
}

void TClipboard::Close() {
    if (FOpenCount == 0 || --FOpenCount > 0) return;
    CloseClipboard();
    FWindow.reset();
}

void TClipboard::Clear() {
    const TOpenClipboard open(*this);
    FEmptied = EmptyClipboard();
}

HANDLE TClipboard::GetAsHandle(UINT format) {
    const TOpenClipboard open(*this);
    return GetClipboardData(format);
}

bool TClipboard::SetAsHandle(UINT format, HANDLE data) {
    if (!data) return false;
    const auto freeData = [format](HANDLE refused) { FreeData(format, refused); };
    std::unique_ptr<void, decltype(freeData)> owned(data, freeData);

    const TOpenClipboard open(*this);
    if (!FEmptied) Clear();
    if (!SetClipboardData(format, data)) return false;
    // The clipboard owns it now.
    static_cast<void>(owned.release());
    return true;
}

bool TClipboard::SetAsBytes(UINT format, TByteSpan bytes) {
    return SetAsHandle(format, MakeGlobalMemory(bytes).release());
}

std::wstring TClipboard::AsText() {
    const TOpenClipboard open(*this);
    const HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (!data) return {};
    const TGlobalLock lock(data);
    // The program that put it there may have left out the terminator.
    const std::wstring_view text(reinterpret_cast<const wchar_t*>(lock.Bytes().data()),
                                 lock.Bytes().size() / sizeof(wchar_t));
    return std::wstring(text.substr(0, text.find(L'\0')));
}

bool TClipboard::SetAsText(const std::wstring& text) {
    return SetAsBytes(CF_UNICODETEXT,
                      {reinterpret_cast<const std::uint8_t*>(text.c_str()), (text.size() + 1) * sizeof(wchar_t)});
}

void TClipboard::Assign(TGraphic& graphic) { graphic.AssignTo(*this); }
