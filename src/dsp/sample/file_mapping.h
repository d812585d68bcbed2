// Reading large files through a sliding window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

/// A read-only mapping object of Windows, closed with its last reference.
using TFileMapping = std::shared_ptr<void>;

/// Null when the file cannot be opened or is empty.
TFileMapping MapFileForReading(const std::wstring& path);

/// One reader's window onto a mapped file. Every thread that reads a file-backed sample needs one of its own.
class TWAVDataView {
public:
    /// The address of byte `begin`, valid up to `end` until the window next moves; null when it cannot be mapped.
    /// The window takes in some bytes around those, but none from `limit` on.
    const std::byte* Map(const TFileMapping& mapping, int64_t begin, int64_t end, int64_t limit);

private:
    struct TUnmapper {
        void operator()(const std::byte* window) const;
    };

    TFileMapping FMapping;
    std::unique_ptr<const std::byte, TUnmapper> FWindow;
    int64_t FBegin = 0;
    int64_t FEnd = 0;
};

/// Unmaps the window.
inline void ClearDataView(TWAVDataView& view) { view = {}; }
