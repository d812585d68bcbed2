#include "vsthost/guards/export_names.h"

#include "platform/ui/handles.h"
#include "vsthost/formats/export_table.h"
#include "vsthost/helpers/plugin_text.h"

namespace {

void Unmap(void* view) { UnmapViewOfFile(view); }

}  // namespace

void ListExportNames(const std::wstring& fileName, TStringList& list) {
    list.Clear();
    const TKernelHandle file =
        AdoptFile(CreateFileW(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.get(), &size)) return;

    // Mapped, because a plug-in may hold hundreds of megabytes of which only a few pages matter here.
    const TKernelHandle mapping(CreateFileMappingW(file.get(), nullptr, PAGE_READONLY, 0, 0, nullptr));
    if (!mapping) return;
    const TUniqueHandle<void*, Unmap> view(MapViewOfFile(mapping.get(), FILE_MAP_READ, 0, 0, 0));
    if (!view) return;

    const TByteSpan bytes(static_cast<const std::uint8_t*>(view.get()), size.QuadPart);
    for (const std::string& name : ReadExportNames(bytes)) list.Add(PluginTextToWide(name));
}
