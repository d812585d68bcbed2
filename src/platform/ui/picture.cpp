#include "platform/ui/picture.h"

#include <algorithm>
#include <vector>

#include "platform/core/text.h"
#include "platform/ui/clipboard.h"

namespace {

/// Either a kind of file or a clipboard format.
struct TFormat {
    TGraphicClass Make;
    std::wstring Extension;
    std::wstring Description;
    UINT ClipboardFormat = 0;
};

/// The latest first.
std::vector<TFormat>& Formats() {
    static std::vector<TFormat> formats;
    return formats;
}

const TFormat* FindFileFormat(std::wstring_view extension) {
    const auto found = std::ranges::find_if(Formats(), [&](const TFormat& format) {
        return !format.Extension.empty() && SameText(format.Extension, extension);
    });
    return found == Formats().end() ? nullptr : &*found;
}

std::wstring_view ExtensionOf(std::wstring_view fileName) {
    const auto mark = fileName.find_last_of(L".\\/:");
    return mark != fileName.npos && fileName[mark] == L'.' ? fileName.substr(mark + 1) : std::wstring_view();
}

}  // namespace

void TPicture::RegisterFileFormat(const std::wstring& extension, const std::wstring& description, TGraphicClass make) {
    Formats().insert(Formats().begin(), {make, extension, description});
}

void TPicture::RegisterClipboardFormat(UINT format, TGraphicClass make) {
    Formats().insert(Formats().begin(), {.Make = make, .ClipboardFormat = format});
}

void TPicture::UnregisterGraphicClass(TGraphicClass make) {
    std::erase_if(Formats(), [&](const TFormat& format) { return format.Make == make; });
}

std::wstring TPicture::FormatDescription(const std::wstring& extension) {
    const TFormat* format = FindFileFormat(extension);
    return format ? format->Description : std::wstring();
}

void TPicture::LoadFromFile(const std::wstring& fileName) {
    const std::wstring_view extension = ExtensionOf(fileName);
    const TFormat* format = FindFileFormat(extension);
    if (!format) throw EInvalidGraphic("Unknown picture file extension (." + ToUtf8(extension) + ")");
    auto graphic = format->Make();
    graphic->LoadFromFile(fileName);
    FGraphic = std::move(graphic);
}

void TPicture::LoadFromClipboard() {
    const TOpenClipboard open(Clipboard());
    const auto format = std::ranges::find_if(Formats(), [](const TFormat& candidate) {
        return candidate.ClipboardFormat != 0 && Clipboard().HasFormat(candidate.ClipboardFormat);
    });
    if (format == Formats().end()) throw EInvalidGraphic("The clipboard holds no picture");
    auto graphic = format->Make();
    graphic->LoadFromClipboardFormat(format->ClipboardFormat, Clipboard().GetAsHandle(format->ClipboardFormat),
                                     static_cast<HPALETTE>(Clipboard().GetAsHandle(CF_PALETTE)));
    FGraphic = std::move(graphic);
}
