/*
 * Keeps the ordered list of font folders and turns a font name into a path: the name is completed,
 * tried where it points, and then its bare name is tried in the folders, the last one added first.
 */
#include "base/font/font_folders.h"

#include <ranges>

#include "base/file_tools.h"
#include "base/text_tools.h"

namespace {

std::vector<std::wstring> folders;

}  // namespace

const std::vector<std::wstring>& FontFolders() { return folders; }

void AddFontFolder(std::wstring folder) {
    AddTrailingBackslash(folder);
    folders.push_back(std::move(folder));
}

void ClearFontFolders() { folders.clear(); }

std::wstring InFirstFontFolder(const std::wstring& fileName) {
    return folders.empty() ? fileName : folders.front() + fileName;
}

std::wstring ResolveFontFile(std::wstring name) {
    if (ExtractFileExt(name).empty()) name += L".ttf";
    if (ExtractFilePath(name).empty()) name = InFirstFontFolder(name);
    if (FileExistsQuiet(name)) return name;

    // A full path loses its folder here, so "d:\x\a.ttf" can still be found as "a.ttf" in a font
    // folder.
    const std::wstring bareName = ExtractFileName(name);
    for (const std::wstring& folder : folders | std::views::reverse) {
        if (FileExistsQuiet(folder + bareName)) return folder + bareName;
    }
    return InFirstFontFolder(bareName);
}
