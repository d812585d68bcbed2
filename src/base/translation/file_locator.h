#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/translation/embedded_catalogues.h"
#include "base/translation/mo_file.h"

/// Loads catalogues, from the disk or from the end of the library's own file, and shares each among its users.
/// Any thread may use it.
class TFileLocator {
public:
    using TCatalogue = std::shared_ptr<const TMoFile>;

    explicit TFileLocator(std::wstring libraryFile);

    /// Whether the library carries a catalogue that stands for this file below its folder.
    bool IsEmbedded(const std::wstring& fileName);

    /// A file named ".emo" is unscrambled. Raises EGGIOError for what is no catalogue, EStreamError for what cannot
    /// be read.
    TCatalogue AcquireCatalogue(const std::wstring& fileName);

    /// Clears `catalogue`; its last user frees it.
    void ReleaseCatalogue(TCatalogue& catalogue);

private:
    const TEmbeddedFileInfo* FindEmbedded(const std::wstring& fileName);
    TBytes ReadStoredBytes(const std::wstring& fileName);

    const std::wstring FLibraryFile;
    std::mutex FLock;
    std::optional<std::vector<TEmbeddedFileInfo>> FEmbedded;      // read when first looked for
    std::map<std::wstring, std::weak_ptr<const TMoFile>> FCache;  // by upper-case file name
};
