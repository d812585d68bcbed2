#include "base/translation/embedded_catalogues.h"

#include <optional>
#include <string_view>

#include "platform/core/byte_reader.h"
#include "platform/core/text.h"

namespace {

// The markers are kept in two halves, or the search would find these very constants in the library.
constexpr std::string_view kMarkerPrefix = "DXG";
constexpr std::string_view kBeginId = "BD7F1BE4-9FCF-4E3A-ABA7-3443D11AB362";
constexpr std::string_view kEndId = "1C58841C-D8A0-4457-BF54-D8315D4CF49D";
constexpr size_t kMarkerSize = kMarkerPrefix.size() + kBeginId.size();

struct TEntryHead {
    uint64_t Next, Offset, Size;
};

std::string_view AsText(TByteSpan bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

/// A library begins with its own header, so never with a marker.
std::optional<size_t> FindMarker(std::string_view file, std::string_view id) {
    for (size_t at = kMarkerPrefix.size(); (at = file.find(id, at + 1)) != file.npos;) {
        if (file.substr(0, at).ends_with(kMarkerPrefix)) return at - kMarkerPrefix.size();
    }
    return std::nullopt;
}

/// `block` is what lies between the markers; `base` is its offset in the file.
/// The last entry either says so with a next position of 0, its name then running up to the table's position, or
/// points onward at a closing 0 (or at the table's position itself), where no further entry fits.
std::vector<TEmbeddedFileInfo> ReadEntries(TByteSpan block, uint64_t base) {
    const uint64_t tablePositionAt = block.size() - sizeof(uint64_t);
    TByteReader reader(block);
    reader.Seek(tablePositionAt);
    std::vector<TEmbeddedFileInfo> files;
    for (auto position = reader.Read<uint64_t>(); position < block.size();) {
        reader.Seek(position);
        if (reader.Remaining() < sizeof(TEntryHead)) break;
        const auto head = reader.Read<TEntryHead>();
        const bool isLast = head.Next == 0;
        const uint64_t nameEnd = isLast ? tablePositionAt : head.Next;
        const bool leadsOn = nameEnd >= reader.Position() && nameEnd <= block.size();
        const bool isInside = head.Offset <= block.size() && head.Size <= block.size() - head.Offset;
        if (!leadsOn || !isInside) break;
        const std::wstring name = ToWide(AsText(reader.Take(nameEnd - reader.Position())));
        files.push_back({std::wstring(Trim(name)), base + head.Offset, head.Size});
        if (isLast) break;
        position = head.Next;
    }
    return files;
}

}  // namespace

std::vector<TEmbeddedFileInfo> ReadEmbeddedCatalogues(TByteSpan library) {
    const auto begin = FindMarker(AsText(library), kBeginId);
    if (!begin) return {};
    const auto end = FindMarker(AsText(library), kEndId);
    const size_t base = *begin + kMarkerSize;
    if (!end || *end < base + sizeof(uint64_t)) return {};
    return ReadEntries(library.subspan(base, *end - base), base);
}
