#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "abi/win32.h"
#include "runtime/glyph_vault/font/font_identity.h"
#include "runtime/glyph_vault/font/outline.h"

struct TKerningPair {
    wchar_t First = 0;
    wchar_t Second = 0;
    float Amount = 0;
};

struct TFaceGlyph {
    TOutline Outline;
    float Advance = 0;
    std::span<const TKerningPair> Kerning;  ///< The pairs that begin with it, in the order of their second characters.
};

struct TFaceMetrics {
    float Ascent = 0.875f;
    float Descent = 0.125f;
    float CapHeight = 0.75f;
    float XHeight = 0.5f;
};

/// A typeface whose outlines the system reads for us, unhinted. Everything is in ems and lives as long as the face.
class TFace {
public:
    /// Null when the file is missing or no font. The font is visible to this process alone.
    static std::shared_ptr<TFace> FromFile(const std::filesystem::path& path);

    /// The installed face of that name, or the system's substitute for it.
    explicit TFace(const TFontIdentity& identity, HANDLE resource = nullptr);
    TFace(const TFace&) = delete;
    TFace& operator=(const TFace&) = delete;
    ~TFace();

    const TFaceMetrics& Metrics() const { return FMetrics; }

    /// Null when the face lacks the character.
    const TFaceGlyph* Find(wchar_t ch);

    /// What the face shows for a character that it lacks.
    const TFaceGlyph& MissingGlyph();

private:
    void ReadMetrics();
    void ReadKerning();

    HANDLE FResource;
    HFONT FFont;
    TFaceMetrics FMetrics;
    std::vector<TKerningPair> FKerning;
    std::unordered_map<wchar_t, std::optional<TFaceGlyph>> FGlyphs;
    std::optional<TFaceGlyph> FMissingGlyph;
};
