#include "base/translation/mo_file.h"

#include <algorithm>
#include <utility>

#include "base/translation/errors.h"
#include "platform/core/byte_reader.h"
#include "platform/core/text.h"

namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint64_t kCountOffset = 8;
constexpr uint64_t kIdTableOffset = 12;
constexpr uint64_t kTranslationTableOffset = 16;
constexpr uint64_t kTableEntrySize = 8;

/// Reads fields and strings by their offsets; raises EStreamError for whatever is not as it must be.
class TMoReader {
public:
    explicit TMoReader(TByteSpan bytes) : FReader(bytes) {
        FSwapped = Field(0) != kMagic;
        if (Field(0) != kMagic) throw EStreamError("Wrong magic number");
    }

    uint32_t Field(uint64_t offset) {
        FReader.Seek(offset);
        return FSwapped ? FReader.ReadBigEndian<uint32_t>() : FReader.Read<uint32_t>();
    }

    std::string_view String(uint64_t table, uint32_t index) {
        const uint64_t entry = table + index * kTableEntrySize;
        const uint32_t length = Field(entry);
        FReader.Seek(Field(entry + sizeof length));
        return {reinterpret_cast<const char*>(FReader.Take(length).data()), length};
    }

private:
    TByteReader FReader;
    bool FSwapped = false;
};

/// The key bytes of a scrambled catalogue, which start from its length.
class TKeyStream {
public:
    explicit TKeyStream(size_t length) : FKey(static_cast<uint8_t>(length ^ length >> 8 ^ kSeed)) {}

    uint8_t Next() { return std::exchange(FKey, static_cast<uint8_t>(FKey + kStep)); }

private:
    static constexpr uint8_t kSeed = 0xA7;
    static constexpr uint8_t kStep = 0x3B;

    uint8_t FKey;
};

}  // namespace

TMoFile::TMoFile(TBytes bytes, std::wstring_view fileName) : FBytes(std::move(bytes)) {
    try {
        ReadMessages();
    } catch (const EStreamError&) {
        throw EGGIOError("This file is not a valid GNU gettext mo file: " + ToUtf8(fileName));
    }
}

void TMoFile::ReadMessages() {
    TMoReader reader(FBytes);
    const uint32_t count = reader.Field(kCountOffset);
    const uint32_t ids = reader.Field(kIdTableOffset);
    const uint32_t translations = reader.Field(kTranslationTableOffset);
    for (uint32_t index = 0; index < count; ++index) {
        FMessages.push_back({reader.String(ids, index), reader.String(translations, index)});
    }
}

std::optional<std::string_view> TMoFile::Lookup(std::string_view msgId) const {
    const auto found = std::ranges::lower_bound(FMessages, msgId, {}, &TMessage::Id);
    if (found == FMessages.end() || found->Id != msgId) return std::nullopt;
    return found->Translation;
}

void ScrambleCatalogue(std::span<uint8_t> bytes) {
    TKeyStream key(bytes.size());
    uint8_t previous = 0;
    for (uint8_t& byte : bytes) {
        const auto difference = static_cast<uint8_t>(byte - previous);
        previous = std::exchange(byte, static_cast<uint8_t>(difference ^ key.Next()));
    }
}

void UnscrambleCatalogue(std::span<uint8_t> bytes) {
    TKeyStream key(bytes.size());
    uint8_t previous = 0;
    for (uint8_t& byte : bytes) previous = byte = static_cast<uint8_t>((byte ^ key.Next()) + previous);
}
