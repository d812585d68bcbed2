#include "plugin/stack_trace.h"

#include <fmt/xchar.h>

#include <algorithm>
#include <array>
#include <span>

#include "base/file_tools.h"

namespace {

using TCaptureRoutine = USHORT(WINAPI*)(ULONG skipped, ULONG count, void** frames, ULONG* hash);

thread_local std::array<void*, kMaxStackFrames> frames;
thread_local std::span<void*> keptFrames;

/// Looked up once; without it, no frames are kept.
TCaptureRoutine CaptureRoutine() {
    static const TCaptureRoutine routine = [] {
        constexpr wchar_t kSystemLibrary[] = L"kernel32.dll";
        HMODULE library = GetModuleHandleW(kSystemLibrary);
        if (!library) {
            const TErrorModeScope quiet(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
            library = LoadLibraryW(kSystemLibrary);
        }
        return FindExport<TCaptureRoutine>(library, "RtlCaptureStackBackTrace");
    }();
    return routine;
}

bool Contains(std::wstring_view text, std::wstring_view part) { return text.find(part) != text.npos; }

}  // namespace

void CaptureStack(const void* raisedAt) {
    const TCaptureRoutine capture = CaptureRoutine();
    // Our own frame is not among them.
    const auto captured = std::span(frames).first(capture ? capture(1, kMaxStackFrames, frames.data(), nullptr) : 0);
    const auto raiser = std::ranges::find(captured, raisedAt);
    keptFrames = raiser == captured.end() ? captured : std::span(raiser, captured.end());
}

std::wstring CapturedStackText() {
    std::wstring text;
    for (const void* address : keptFrames) text += StackLine(address);
    return text;
}

std::wstring StackLine(const void* address) {
    MEMORY_BASIC_INFORMATION region;
    const bool isCommitted = VirtualQuery(address, &region, sizeof region) && region.State == MEM_COMMIT;
    const auto module = isCommitted ? static_cast<HMODULE>(region.AllocationBase) : nullptr;
    return fmt::format(L"{:016X}:{:016X}: {}\r", std::uintptr_t(module), std::uintptr_t(address),
                       module ? ModuleTag(GetModulePath(module)) : L"");
}

std::wstring ModuleTag(std::wstring_view modulePath) {
    std::wstring name = ExtractFileName(modulePath);
    if (!Contains(name, L"Plumo Wrapper") && !Contains(name, L"Routerack")) return name;
    return (Contains(modulePath, L"Effects") ? L'E' : L'G') + name;
}
