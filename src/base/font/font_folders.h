// The folders in which font files are looked for: the system's first, then the shared artwork.
#pragma once

#include <string>
#include <vector>

/// Each ends in a backslash.
const std::vector<std::wstring>& FontFolders();
void AddFontFolder(std::wstring folder);
void ClearFontFolders();

/// The path that a file of this name has in the first folder.
std::wstring InFirstFontFolder(const std::wstring& fileName);

/// The path of a font file, ".ttf" implied. A file that is not where the name says (the first folder, for a bare name)
/// is looked for from the last folder to the first; one that is nowhere is named in the first.
std::wstring ResolveFontFile(std::wstring name);
