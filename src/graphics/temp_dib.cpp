#include "graphics/temp_dib.h"

#include <algorithm>
#include <list>

namespace {

struct TPoolEntry {
    TDIB DIB;
    bool IsLent = false;
};

std::list<TPoolEntry>& Pool() {
    static std::list<TPoolEntry> pool;
    return pool;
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
    for (TPoolEntry& entry : Pool()) {
        if (&entry.DIB != dib) continue;
        if (dib->MemoryOnly()) dib->Clear();  // plain memory is cheap to get again; a section is not
        entry.IsLent = false;
    }
}

void FreeTempDIBPool() {
    Pool().remove_if([](const TPoolEntry& entry) { return !entry.IsLent; });
}
