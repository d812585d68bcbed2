#pragma once

#include <string>

#include "platform/core/stream.h"
#include "platform/core/text.h"

/// ru.po as msgfmt compiles it, in the byte order "little" or "big".
inline TBytes RussianCatalogue(const std::string& order = "little") {
    return ReadFileBytes(ToWide(CATALOGUE_FOLDER "ru_" + order + ".mo"));
}

/// How the one entry of a table says that it is the last: by pointing at a closing 0 that the table's position
/// follows, or by a 0 of its own.
enum class TTableEnd { AtTablePosition, Zero };

/// A stand-in for a library's file with one catalogue appended.
inline TBytes LibraryWith(const TBytes& catalogue, const std::string& name,
                          TTableEnd end = TTableEnd::AtTablePosition) {
    TMemoryStream file;
    const auto writeText = [&](const std::string& text) { file.WriteBuffer(text.data(), std::ssize(text)); };
    const auto writeNumber = [&](uint64_t number) { file.WriteValue(number); };
    for (const char* part : {"MZ and code", "DXG", "BD7F1BE4-9FCF-4E3A-ABA7-3443D11AB362"}) writeText(part);
    file.WriteBytes(catalogue);
    writeNumber(end == TTableEnd::Zero ? 0 : catalogue.size() + 24 + name.size());
    writeNumber(0);
    writeNumber(catalogue.size());
    writeText(name);
    writeNumber(0);
    writeNumber(catalogue.size());
    for (const char* part : {"DXG", "1C58841C-D8A0-4457-BF54-D8315D4CF49D"}) writeText(part);
    return {file.Bytes().begin(), file.Bytes().end()};
}
