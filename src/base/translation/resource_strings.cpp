#include "base/translation/resource_strings.h"

#include "base/translation/gettext.h"
#include "platform/ui/handles.h"

namespace {

constexpr uint32_t kLastIdentifier = 0xFFFF;

std::wstring LoadResStringFromResource(const TResStringRec* record) {
    if (!record) return {};
    if (record->Identifier > kLastIdentifier) return L"ERROR";
    // Given no room, Windows points at the resource itself, so no string is too long.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(record->Module, record->Identifier, reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 ? std::wstring(text, length) : std::wstring();
}

/// The library is its own and only resource module.
std::wstring LoadStrFromModules(uint32_t identifier) {
    const TResStringRec record{ThisModule(), identifier};
    return identifier <= kLastIdentifier ? LoadResStringFromResource(&record) : std::wstring();
}

}  // namespace

std::wstring LoadResString(const TResStringRec* record) {
    return ResourceStringGettext(LoadResStringFromResource(record));
}

std::wstring LoadStr(uint32_t identifier) { return ResourceStringGettext(LoadStrFromModules(identifier)); }

std::wstring FmtLoadStr(uint32_t identifier, std::initializer_list<std::wstring_view> arguments) {
    return FormatText(LoadStr(identifier), arguments);
}
