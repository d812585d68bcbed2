#include "runtime/glyph_vault/font/face_library.h"

#include <algorithm>

namespace {

constexpr wchar_t kDefaultFile[] = L"OpenSans-Regular.ttf";
constexpr wchar_t kPictureFile[] = L"QNGlyphsEx.qnfont";

/// Between them they cover the scripts that Windows is translated into.
constexpr const wchar_t* kSystemFamilies[] = {L"Segoe UI",      L"Segoe UI Symbol", L"Microsoft YaHei", L"Yu Gothic UI",
                                              L"Malgun Gothic", L"Leelawadee UI",   L"Nirmala UI",      L"Arial"};

// The picture font keeps menu glyphs under the letters: those are no stand-ins.
constexpr wchar_t kFirstSharedPicture = 0x100;

constexpr bool IsPrivateUse(wchar_t ch) { return ch >= 0xE000 && ch < 0xF900; }

}  // namespace

std::shared_ptr<TFace> TFaceLibrary::Open(const std::filesystem::path& path) {
    if (auto face = OpenFile(path)) return face;
    // Paths arrive in the system code page, which may be unable to spell the installation's folder.
    if (auto face = OpenFile(FShippedFonts / path.filename())) return face;
    return DefaultFace();
}

std::shared_ptr<TFace> TFaceLibrary::OpenFile(const std::filesystem::path& path) {
    // A failed open is stored as null, so the file is not tried again until CloseUnused drops the
    // entry.
    const auto [entry, isNew] = FFiles.try_emplace(path);
    if (isNew) entry->second = TFace::FromFile(path);
    return entry->second;
}

TGlyphSource TFaceLibrary::FindGlyph(TFace& face, wchar_t ch) {
    if (const TFaceGlyph* glyph = face.Find(ch)) return {&face, glyph};
    if (const TFaceGlyph* glyph = DefaultFace()->Find(ch)) return {DefaultFace().get(), glyph};
    if (TFace* pictures = ch >= kFirstSharedPicture ? PictureFace() : nullptr) {
        if (const TFaceGlyph* glyph = pictures->Find(ch)) return {pictures, glyph, true};
    }
    // Private use codes have no agreed meaning, so a system font could show an unrelated symbol.
    if (IsPrivateUse(ch)) return {};
    for (size_t i = 0; i < std::size(kSystemFamilies); ++i) {
        if (const TFaceGlyph* glyph = SystemFace(i).Find(ch)) return {&SystemFace(i), glyph};
    }
    return {};
}

const std::shared_ptr<TFace>& TFaceLibrary::DefaultFace() {
    if (!FDefaultFace) FDefaultFace = OpenFile(FShippedFonts / kDefaultFile);
    if (!FDefaultFace) FDefaultFace = std::make_shared<TFace>(TFontIdentity{kSystemFamilies[0]});
    return FDefaultFace;
}

TFace* TFaceLibrary::PictureFace() {
    if (!FPictureFace) FPictureFace = OpenFile(FShippedFonts / kPictureFile);
    return FPictureFace.get();
}

TFace& TFaceLibrary::SystemFace(size_t index) {
    // Faces are added in table order, so an early hit leaves the later families unopened. Growth
    // moves only the owning pointers, and references handed out before stay valid.
    while (FSystemFaces.size() <= index) {
        FSystemFaces.push_back(std::make_unique<TFace>(TFontIdentity{kSystemFamilies[FSystemFaces.size()]}));
    }
    return *FSystemFaces[index];
}

void TFaceLibrary::CloseUnused() {
    // A count of 1 means that the map alone holds the face. Null entries count 0 and go too, which
    // lets their files be tried again.
    std::erase_if(FFiles, [](const auto& file) { return file.second.use_count() <= 1; });
}

int TFaceLibrary::FaceCount() const {
    return static_cast<int>(std::ranges::count_if(FFiles, [](const auto& file) { return file.second != nullptr; }));
}
