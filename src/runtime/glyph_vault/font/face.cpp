#include "runtime/glyph_vault/font/face.h"

#include <algorithm>
#include <cstddef>
#include <fstream>

namespace {

constexpr int kEmSize = 2048;  // the size at which outlines are read
constexpr uintmax_t kLargestFontFile = 128 << 20;

/// A device context lasts only as long as the thread that made it, so every look at a font takes its own.
class TFontContext {
public:
    explicit TFontContext(HFONT font) : FContext(CreateCompatibleDC(nullptr)) { SelectObject(FContext, font); }
    TFontContext(const TFontContext&) = delete;
    TFontContext& operator=(const TFontContext&) = delete;
    ~TFontContext() { DeleteDC(FContext); }

    operator HDC() const { return FContext; }

private:
    HDC FContext;
};

std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& path) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kLargestFontFile) return {};
    std::vector<uint8_t> bytes(size);
    if (!std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), size)) return {};
    return bytes;
}

HFONT CreateOutlineFont(const TFontIdentity& identity) {
    LOGFONTW font{.lfHeight = -kEmSize,
                  .lfWeight = identity.Weight,
                  .lfItalic = identity.Italic,
                  .lfCharSet = DEFAULT_CHARSET,
                  .lfOutPrecision = OUT_OUTLINE_PRECIS};
    identity.Family.copy(font.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&font);
}

float ToEms(float units) { return units / kEmSize; }

TPointF ToEms(POINTFX point) {
    constexpr float kFractionsPerUnit = 65536;
    const auto ems = [](FIXED value) { return ToEms(value.value + value.fract / kFractionsPerUnit); };
    return {ems(point.x), ems(point.y)};
}

TPointKind KindOfPoint(const TTPOLYCURVE& curve, int index) {
    switch (curve.wType) {
        case TT_PRIM_QSPLINE: return index + 1 < curve.cpfx ? TPointKind::Quadratic : TPointKind::OnCurve;
        case TT_PRIM_CSPLINE: return index % 3 < 2 ? TPointKind::Cubic : TPointKind::OnCurve;
        default: return TPointKind::OnCurve;
    }
}

TContour ReadContour(const std::byte* data) {
    const auto& header = *reinterpret_cast<const TTPOLYGONHEADER*>(data);
    TContour contour{{ToEms(header.pfxStart)}};
    for (size_t at = sizeof header; at < header.cb;) {
        const auto& curve = *reinterpret_cast<const TTPOLYCURVE*>(data + at);
        const auto* points = reinterpret_cast<const POINTFX*>(data + at + offsetof(TTPOLYCURVE, apfx));
        for (int i = 0; i < curve.cpfx; ++i) contour.push_back({ToEms(points[i]), KindOfPoint(curve, i)});
        at += offsetof(TTPOLYCURVE, apfx) + curve.cpfx * sizeof(POINTFX);
    }
    return contour;
}

TFaceGlyph ReadGlyph(HDC context, WORD index) {
    constexpr UINT kFormat = GGO_NATIVE | GGO_UNHINTED | GGO_GLYPH_INDEX;
    constexpr MAT2 kIdentity{.eM11 = {0, 1}, .eM22 = {0, 1}};
    GLYPHMETRICS metrics{};
    const DWORD size = GetGlyphOutlineW(context, index, kFormat, &metrics, 0, nullptr, &kIdentity);
    if (size == GDI_ERROR) return {};

    TFaceGlyph glyph{.Advance = ToEms(metrics.gmCellIncX)};
    std::vector<std::byte> data(size);
    if (!size || GetGlyphOutlineW(context, index, kFormat, &metrics, size, data.data(), &kIdentity) != size)
        return glyph;
    for (size_t at = 0; at < size; at += reinterpret_cast<const TTPOLYGONHEADER&>(data[at]).cb) {
        TContour contour = ReadContour(&data[at]);
        if (contour.size() > 2) glyph.Outline.Contours.push_back(std::move(contour));
    }
    return glyph;
}

std::optional<WORD> GlyphIndexOf(HDC context, wchar_t ch) {
    constexpr WORD kMarkedMissing = 0xFFFF;
    WORD index = 0;
    GetGlyphIndicesW(context, &ch, 1, &index, GGI_MARK_NONEXISTING_GLYPHS);
    if (index == 0 || index == kMarkedMissing) return std::nullopt;
    return index;
}

}  // namespace

std::shared_ptr<TFace> TFace::FromFile(const std::filesystem::path& path) {
    std::vector<uint8_t> file = ReadWholeFile(path);
    const std::optional<TFontIdentity> identity = ReadFontIdentity(file);
    if (!identity) return nullptr;
    DWORD fonts = 0;
    const HANDLE resource = AddFontMemResourceEx(file.data(), static_cast<DWORD>(file.size()), nullptr, &fonts);
    return resource ? std::make_shared<TFace>(*identity, resource) : nullptr;
}

TFace::TFace(const TFontIdentity& identity, HANDLE resource) : FResource(resource), FFont(CreateOutlineFont(identity)) {
    ReadKerning();
    ReadMetrics();
}

TFace::~TFace() {
    DeleteObject(FFont);
    if (FResource) RemoveFontMemResourceEx(FResource);
}

void TFace::ReadMetrics() {
    TEXTMETRICW metrics;
    if (GetTextMetricsW(TFontContext(FFont), &metrics)) {
        FMetrics.Ascent = ToEms(metrics.tmAscent);
        FMetrics.Descent = ToEms(metrics.tmDescent);
    }
    if (const TFaceGlyph* capital = Find(L'H')) FMetrics.CapHeight = capital->Outline.Bounds().Bottom;
    if (const TFaceGlyph* lowerCase = Find(L'x')) FMetrics.XHeight = lowerCase->Outline.Bounds().Bottom;
}

void TFace::ReadKerning() {
    const TFontContext context(FFont);
    std::vector<KERNINGPAIR> pairs(GetKerningPairsW(context, 0, nullptr));
    if (pairs.empty()) return;
    pairs.resize(GetKerningPairsW(context, static_cast<DWORD>(pairs.size()), pairs.data()));
    for (const KERNINGPAIR& pair : pairs) FKerning.push_back({pair.wFirst, pair.wSecond, ToEms(pair.iKernAmount)});
    std::ranges::sort(FKerning, {}, [](const TKerningPair& pair) { return std::pair(pair.First, pair.Second); });
}

const TFaceGlyph* TFace::Find(wchar_t ch) {
    const auto [entry, isNew] = FGlyphs.try_emplace(ch);
    std::optional<TFaceGlyph>& glyph = entry->second;
    if (isNew) {
        const TFontContext context(FFont);
        if (const std::optional<WORD> index = GlyphIndexOf(context, ch)) {
            glyph = ReadGlyph(context, *index);
            glyph->Kerning = std::ranges::equal_range(FKerning, ch, {}, &TKerningPair::First);
        }
    }
    return glyph ? &*glyph : nullptr;
}

const TFaceGlyph& TFace::MissingGlyph() {
    if (!FMissingGlyph) FMissingGlyph = ReadGlyph(TFontContext(FFont), 0);
    return *FMissingGlyph;
}
