#include "vsthost/vst2/key_code.h"

#include "base/win_tools.h"

namespace {

struct TKeyRun {
    int FirstKey;
    VstVirtualKey FirstVirtual;
    int Count = 1;
};

constexpr TKeyRun kKeyRuns[] = {
    {VK_BACK, VKEY_BACK},
    {VK_TAB, VKEY_TAB},
    {VK_CLEAR, VKEY_CLEAR},
    {VK_RETURN, VKEY_RETURN},
    {VK_PAUSE, VKEY_PAUSE},
    {VK_ESCAPE, VKEY_ESCAPE},
    {VK_SPACE, VKEY_SPACE},
    {VK_END, VKEY_END},
    {VK_HOME, VKEY_HOME},
    {VK_LEFT, VKEY_LEFT},
    {VK_UP, VKEY_UP},
    {VK_RIGHT, VKEY_RIGHT},
    {VK_DOWN, VKEY_DOWN},
    {VK_PRIOR, VKEY_PAGEUP},
    {VK_NEXT, VKEY_PAGEDOWN},
    {VK_SELECT, VKEY_SELECT},
    {VK_PRINT, VKEY_PRINT},
    {VK_EXECUTE, VKEY_ENTER},
    {VK_SNAPSHOT, VKEY_SNAPSHOT},
    {VK_INSERT, VKEY_INSERT},
    {VK_DELETE, VKEY_DELETE},
    {VK_HELP, VKEY_HELP},
    {VK_NUMPAD0, VKEY_NUMPAD0, 10},
    {VK_MULTIPLY, VKEY_MULTIPLY},
    {VK_ADD, VKEY_ADD},
    {VK_SEPARATOR, VKEY_SEPARATOR},
    {VK_SUBTRACT, VKEY_SUBTRACT},
    {VK_DECIMAL, VKEY_DECIMAL},
    {VK_DIVIDE, VKEY_DIVIDE},
    {VK_F1, VKEY_F1, 12},
    {VK_NUMLOCK, VKEY_NUMLOCK},
    {VK_SCROLL, VKEY_SCROLL},
    {VK_SHIFT, VKEY_SHIFT},
    {VK_CONTROL, VKEY_CONTROL},
    {VK_MENU, VKEY_ALT},
};

std::uint8_t VirtualKeyOf(int key) {
    for (const TKeyRun& run : kKeyRuns) {
        if (key >= run.FirstKey && key < run.FirstKey + run.Count) return run.FirstVirtual + (key - run.FirstKey);
    }
    return 0;
}

}  // namespace

VstKeyCode MakeVstKeyCode(int key) {
    VstKeyCode code{.character = key >= 'A' && key <= 'Z' ? key + ('a' - 'A') : key, .virt = VirtualKeyOf(key)};
    if (KeyIsDown(VK_SHIFT)) code.modifier |= MODIFIER_SHIFT;
    if (KeyIsDown(VK_CONTROL)) code.modifier |= MODIFIER_CONTROL;
    if (KeyIsDown(VK_MENU)) code.modifier |= MODIFIER_ALTERNATE;
    return code;
}
