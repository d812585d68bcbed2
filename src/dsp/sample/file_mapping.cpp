#include "dsp/sample/file_mapping.h"

#include <algorithm>

#include "abi/win32.h"

namespace {

int64_t AllocationGranularity() {
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    return system.dwAllocationGranularity;
}

}  // namespace

TFileMapping MapFileForReading(const std::wstring& path) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    const HANDLE mapping = CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    CloseHandle(file);
    return mapping ? TFileMapping(mapping, CloseHandle) : nullptr;
}

void TWAVDataView::TUnmapper::operator()(const std::byte* window) const { UnmapViewOfFile(window); }

const std::byte* TWAVDataView::Map(const TFileMapping& mapping, int64_t begin, int64_t end, int64_t limit) {
    if (mapping != FMapping || begin < FBegin || end > FEnd) {
        ClearDataView(*this);
        static const int64_t granule = AllocationGranularity();
        const int64_t start = begin / granule * granule;
        const int64_t granules = std::max<int64_t>((end - start + granule - 1) / granule, 2);
        const int64_t size = std::min(granules * granule, limit - start);
        FWindow.reset(static_cast<const std::byte*>(MapViewOfFile(
            mapping.get(), FILE_MAP_READ, static_cast<DWORD>(start >> 32), static_cast<DWORD>(start), size)));
        if (!FWindow) return nullptr;
        FMapping = mapping;
        FBegin = start;
        FEnd = start + size;
    }
    return FWindow.get() + (begin - FBegin);
}
