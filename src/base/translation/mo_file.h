/// Message catalogues: the ".mo" layout that msgfmt writes, and its scrambled form ".emo".
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/stream.h"

/// One catalogue in memory, in either byte order. It never changes, so any thread may look texts up.
class TMoFile {
public:
    /// Raises EGGIOError, naming `fileName`, unless the header, the tables and every string lie inside `bytes`.
    TMoFile(TBytes bytes, std::wstring_view fileName);
    TMoFile(const TMoFile&) = delete;
    TMoFile& operator=(const TMoFile&) = delete;

    /// All texts are UTF-8. The answer lives as long as the catalogue.
    std::optional<std::string_view> Lookup(std::string_view msgId) const;

private:
    struct TMessage {
        std::string_view Id;
        std::string_view Translation;
    };

    void ReadMessages();

    TBytes FBytes;
    std::vector<TMessage> FMessages;  // sorted by id, as the file has them
};

/// Turns a catalogue into its ".emo" form and back. This keeps casual editing out; it is no encryption.
void ScrambleCatalogue(std::span<uint8_t> bytes);
void UnscrambleCatalogue(std::span<uint8_t> bytes);
