#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "runtime/glyph_vault/font/face.h"

/// A glyph together with the face that supplied it.
struct TGlyphSource {
    const TFace* Face = nullptr;
    const TFaceGlyph* Glyph = nullptr;
    bool IsPicture = false;  ///< It stands in from the shipped picture font.
};

/// Opens each font file once, and finds stand-ins for missing files and characters.
class TFaceLibrary {
public:
    explicit TFaceLibrary(std::filesystem::path shippedFonts) : FShippedFonts(std::move(shippedFonts)) {}

    /// The file's face; else that of the shipped file of the same name; else the default face.
    std::shared_ptr<TFace> Open(const std::filesystem::path& path);

    /// The character from `face`, a shipped face or one of the system's; no glyph when none has it.
    TGlyphSource FindGlyph(TFace& face, wchar_t ch);

    /// The shipped text face, or a system face when that is missing.
    const std::shared_ptr<TFace>& DefaultFace();

    /// Closes the files that nobody holds. Stand-ins stay open.
    void CloseUnused();
    int FaceCount() const;

private:
    std::shared_ptr<TFace> OpenFile(const std::filesystem::path& path);
    TFace* PictureFace();
    TFace& SystemFace(size_t index);

    std::filesystem::path FShippedFonts;
    std::map<std::filesystem::path, std::shared_ptr<TFace>> FFiles;  // null for one that cannot be used
    std::shared_ptr<TFace> FDefaultFace;
    std::shared_ptr<TFace> FPictureFace;
    std::vector<std::unique_ptr<TFace>> FSystemFaces;
};
