#include "platform/ui/handles.h"

#include <algorithm>

extern "C" IMAGE_DOS_HEADER __ImageBase;  // NOLINT(bugprone-reserved-identifier): the linker's name for it

HINSTANCE ThisModule() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

TGlobalMemory MakeGlobalMemory(std::span<const std::uint8_t> bytes) {
    TGlobalMemory block(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes.size()));
    if (!block) return nullptr;
    std::ranges::copy(bytes, TGlobalLock(block.get()).Bytes().begin());
    return block;
}
