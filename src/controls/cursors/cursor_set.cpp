/*
 * Fills the screen's cursor table from a list of glyphs, at the start and after each cursor
 * setting event. `CreateFontCursor` loads the shared library on first use and remembers the
 * outcome, even a failure. Without the library's function each cursor is drawn by `DrawFontCursor`
 * instead.
 */
#include "controls/cursors/cursor_set.h"

#include <optional>

#include "abi/cursor_library.h"
#include "base/busy_cursor.h"
#include "base/settings.h"
#include "base/shared_folder.h"
#include "controls/cursors/font_cursor.h"
#include "platform/ui/screen.h"

namespace {

struct TCursorGlyph {
    TCursor Id;
    wchar_t Character;
};

constexpr wchar_t kArrowGlyph = L'Z';
constexpr wchar_t kPenGlyph = L'u';
constexpr TColor kFaceColor = 0xFFFFFFFF;

/// Cursors that are not listed stay the system's.
constexpr TCursorGlyph kGlyphs[] = {
    {crStepLeft, L'C'}, {crStepRight, L'D'}, {crStepUp, L'E'},    {crStepDown, L'F'},     {crDraw, L'V'},
    {crZoom, L'm'},     {crCollapse, L'W'},  {crAdd, L'Q'},       {crSpin, L'R'},         {crPointUp, L'P'},
    {crMenu, L't'},     {crPen, kPenGlyph},  {kBusyCursor, L'v'}, {crSizeAll, L'M'},      {crHandPoint, L'U'},
    {crHelp, L'R'},     {crNo, L'l'},        {crMultiDrag, L's'}, {crVSplit, L'J'},       {crHSplit, L'I'},
    {crNoDrop, L'q'},   {crDrag, L'n'},      {crUpArrow, L'P'},   {crSizeWE, L'G'},       {crSizeNWSE, L'O'},
    {crSizeNS, L'H'},   {crSizeNESW, L'N'},  {crCross, L'A'},     {crArrow, kArrowGlyph},
};

struct TCursorLibrary {
    HMODULE Module = nullptr;
    TCreateCursorFromFont CreateCursorFromFont = nullptr;
};

/// Empty until it has been tried.
std::optional<TCursorLibrary> library;

TCursorLibrary LoadCursorLibrary() {
    const HMODULE module = LoadSharedDll(kCursorLibraryName, true);
    const auto create = FindExport<TCreateCursorFromFont>(module, "CreateCursorFromFont");
    if (!create) OutputDebugStringW(L"Warning: shared cursor library could not be loaded.");
    // The module may be there without the function. It is still kept, so that `StopCursors` can
    // free it.
    return {module, create};
}

}  // namespace

void StartCursors() {
    RegisterCursors();
    AddSettingsListener(TSettingsEvent::Cursors, RegisterCursors);
}

void StopCursors() {
    // The listener goes first, so that no event registers cursors again during the teardown. The
    // table is reset before the library that made its cursors is unloaded.
    RemoveSettingsListener(TSettingsEvent::Cursors, RegisterCursors);
    Screen().ResetCursors();
    FreeCursorFont();
    if (library && library->Module) FreeLibrary(library->Module);
    // Back to untried, so a later start loads the library afresh.
    library.reset();
}

void RegisterCursors() {
    for (const auto& [id, character] : kGlyphs) CreateFontCursor(character, id, kFaceColor);
    // The default cursor depends on the input device, so it is not in the list.
    CreateFontCursor(InputDeviceType() == idtMouse ? kArrowGlyph : kPenGlyph, crDefault, kFaceColor);
}

HCURSOR CreateFontCursor(wchar_t character, TCursor id, TColor color) {
    if (!library) library = LoadCursorLibrary();
    if (!library->CreateCursorFromFont) return DrawFontCursor(character, id, color);

    const HCURSOR cursor = library->CreateCursorFromFont(character, id, static_cast<std::int32_t>(color));
    // The library's cursors enter the table as external ones, unlike those drawn here.
    Screen().SetExternalCursor(id, cursor);
    return cursor;
}
