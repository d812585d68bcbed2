#include "vsthost/formats/export_table.h"

#include <algorithm>

#include "abi/four_cc.h"
#include "platform/core/byte_reader.h"

namespace {

constexpr std::uint16_t kDosMagic = 'M' | 'Z' << 8;
constexpr std::size_t kNtHeaderOffsetAt = 0x3C;
constexpr std::uint16_t kOptionalHeader64Magic = 0x20B;
constexpr std::size_t kDirectoryCountAt = 108;  // in the optional header; the export directory's address follows
constexpr std::size_t kNameCountAt = 24;        // in the export directory
constexpr std::size_t kNameTableAt = 32;
constexpr std::size_t kMaxSections = 96;  // as many as Windows promises to load
constexpr std::size_t kMaxNameLength = 4096;

struct TFileHeader {
    std::uint16_t Machine;
    std::uint16_t SectionCount;
    std::uint32_t Unused[3];
    std::uint16_t OptionalHeaderSize;
    std::uint16_t Characteristics;
};

struct TSection {
    char Name[8];
    std::uint32_t VirtualSize;
    std::uint32_t Address;
    std::uint32_t FileSize;
    std::uint32_t FileOffset;
    std::uint32_t Unused[4];
};
static_assert(sizeof(TFileHeader) == 20 && sizeof(TSection) == 40);

/// Finds in the file what the loaded library would have at an address.
struct TImage {
    TByteSpan File;
    std::vector<TSection> Sections;
    std::uint32_t ExportDirectory = 0;

    /// From there to the end of the section; empty when the file has nothing there.
    TByteSpan At(std::uint32_t address) const {
        for (const TSection& section : Sections) {
            if (address < section.Address || address - section.Address >= section.FileSize) continue;
            const std::size_t begin = std::size_t{section.FileOffset} + (address - section.Address);
            const std::size_t end = std::min(std::size_t{section.FileOffset} + section.FileSize, File.size());
            return begin < end ? File.subspan(begin, end - begin) : TByteSpan();
        }
        return {};
    }
};

std::uint32_t WordAt(TByteSpan bytes, std::size_t offset) {
    TByteReader reader(bytes);
    reader.Seek(offset);
    return reader.Read<std::uint32_t>();
}

/// Without an export directory when it is no 64-bit image.
TImage ReadImage(TByteSpan file) {
    TImage image{file};
    TByteReader reader(file);
    if (reader.Read<std::uint16_t>() != kDosMagic) return image;
    reader.Seek(WordAt(file, kNtHeaderOffsetAt));
    if (reader.ReadBigEndian<std::int32_t>() != FourCC("PE\0\0")) return image;
    const auto header = reader.Read<TFileHeader>();
    const TByteSpan optional = reader.Take(header.OptionalHeaderSize);
    if (TByteReader(optional).Read<std::uint16_t>() != kOptionalHeader64Magic) return image;
    if (WordAt(optional, kDirectoryCountAt) == 0) return image;

    image.Sections.resize(std::min<std::size_t>(header.SectionCount, kMaxSections));
    for (TSection& section : image.Sections) section = reader.Read<TSection>();
    image.ExportDirectory = WordAt(optional, kDirectoryCountAt + sizeof(std::uint32_t));
    return image;
}

void CollectNames(const TImage& image, std::vector<std::string>& names) {
    const TByteSpan directory = image.At(image.ExportDirectory);
    const std::uint32_t count = WordAt(directory, kNameCountAt);
    TByteReader table(image.At(WordAt(directory, kNameTableAt)));
    // Honest names do not overlap, so together they are shorter than the file.
    std::size_t bytesSeen = 0;
    for (std::uint32_t i = 0; i < count && bytesSeen < image.File.size(); ++i) {
        const TByteSpan rest = image.At(table.Read<std::uint32_t>());
        const TByteSpan room = rest.first(std::min(rest.size(), kMaxNameLength));
        const auto end = std::ranges::find(room, 0);
        bytesSeen += end - room.begin();
        if (end != room.end()) names.emplace_back(room.begin(), end);
    }
}

}  // namespace

std::vector<std::string> ReadExportNames(TByteSpan file) {
    std::vector<std::string> names;
    try {
        const TImage image = ReadImage(file);
        if (image.ExportDirectory != 0) CollectNames(image, names);
    } catch (const EStreamError&) {
        // A header or the table leads out of the file; the names found until then stand.
    }
    return names;
}
