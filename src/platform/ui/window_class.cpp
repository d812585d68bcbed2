/*
 * Registers window classes for this module and remembers their names, so that each is registered
 * once and can be taken back later. A repeated request for a known name returns early, whatever
 * its procedure or style. Both functions hold the registry's lock throughout.
 */
#include "platform/ui/window_class.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/core/exception.h"
#include "platform/core/text.h"
#include "platform/core/thread.h"
#include "platform/ui/handles.h"

namespace {

struct TRegistry {
    TCriticalSection Lock;
    std::vector<std::wstring> Names;
};

TRegistry& Registry() {
    static TRegistry registry;
    return registry;
}

}  // namespace

void NeedWindowClass(const std::wstring& name, WNDPROC procedure, UINT style) {
    const std::scoped_lock lock(Registry().Lock);
    if (std::ranges::count(Registry().Names, name) != 0) return;

    // One may be left from an earlier load at this address that ended with a window still open.
    UnregisterClassW(name.c_str(), ThisModule());
    const WNDCLASSW windowClass{
        .style = style, .lpfnWndProc = procedure, .hInstance = ThisModule(), .lpszClassName = name.c_str()};
    if (!RegisterClassW(&windowClass)) throw Exception("Cannot register the window class " + ToUtf8(name));
    // Noted only after success, so a failed registration can be tried again.
    Registry().Names.push_back(name);
}

void UnregisterWindowClasses() {
    const std::scoped_lock lock(Registry().Lock);
    // Windows refuses while a window of the class is open; that name then stays in the list.
    std::erase_if(Registry().Names,
                  [](const std::wstring& name) { return UnregisterClassW(name.c_str(), ThisModule()); });
}
