/// Catalogues that a packaging step has appended to the plug-in library's file:
///
///     begin marker | catalogues | entries | position of the first entry | end marker
///
/// An entry is the position of the next one (0 ends the table), a catalogue's position and size, and its name in UTF-8
/// up to the next entry. Numbers have 64 bits, low byte first; positions count from just behind the begin marker.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/stream.h"

struct TEmbeddedFileInfo {
    std::wstring Name;    ///< Relative to the library's folder.
    uint64_t Offset = 0;  ///< In the library's file.
    uint64_t Size = 0;
};

/// The catalogues in `library`, each sure to lie inside it. The first entry that makes no sense ends the list.
std::vector<TEmbeddedFileInfo> ReadEmbeddedCatalogues(TByteSpan library);
