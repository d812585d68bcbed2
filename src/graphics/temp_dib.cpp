#include "graphics/temp_dib.h"

#include <algorithm>
#include <list>
#include <utility>

namespace {

struct TPoolEntry {
    TDIB DIB;
    bool IsLent = false;
};

// A plain pointer: when a process ends without stopping us, the renderers' library may be gone before our statics.
std::list<TPoolEntry>* pool = nullptr;

std::list<TPoolEntry>& Pool() {
    if (!pool) pool = new std::list<TPoolEntry>;
    return *pool;
}

TPoolEntry& FindFreeEntry(bool memoryOnly) {
    for (TPoolEntry& entry : Pool()) {
        if (!entry.IsLent && (memoryOnly || !entry.DIB.MemoryOnly())) return entry;
    }
    TPoolEntry& entry = Pool().emplace_back();
    if (!memoryOnly) entry.DIB.MakeDIBSection();
    return entry;
}

}  // namespace

TTempDIB AcquireTempDIB(int width, int height, bool memoryOnly) {
    const TRect area{0, 0, std::max(width, 1), std::max(height, 1)};
    TPoolEntry& entry = FindFreeEntry(memoryOnly);
    TDIB& dib = entry.DIB;
    if (!dib.GetBounds().Contains(area) || dib.BitCount() != 32) dib.Allocate(area.Width(), area.Height(), 32);
    dib.OffsetOrigin(-dib.Origin().X, -dib.Origin().Y);
    dib.SetClipRect(area);
    dib.SetPixelMode(pmNormal);
    dib.ResetPatternOrigin();
    entry.IsLent = true;
    return TTempDIB(&dib);
}

void ReleaseTempDIB(TDIB* dib) {
    if (!dib) return;
    for (TPoolEntry& entry : Pool()) {
        if (&entry.DIB != dib) continue;
        if (dib->MemoryOnly()) dib->Clear();  // plain memory is cheap to get again; a section is not
        entry.IsLent = false;
    }
}

void FreeTempDIBPool() {
    Pool().remove_if([](const TPoolEntry& entry) { return !entry.IsLent; });
    if (pool->empty()) delete std::exchange(pool, nullptr);
}
