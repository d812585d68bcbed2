#pragma once

#include <cstdint>
#include <string>

#include "platform/core/stream.h"

/// A memory stream for large contents, such as a whole sample on its way to the clipboard. It grows by whole
/// megabytes. When memory runs out it throws and stays as it was.
class THugeMemoryStream : public TStream {
public:
    ~THugeMemoryStream() override { Clear(); }

    int64_t Read(void* buffer, int64_t count) override;
    /// A write past the end fills the gap with zeros.
    int64_t Write(const void* buffer, int64_t count) override;
    /// The position is not limited to the contents.
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;

    int64_t Size() override { return FSize; }
    /// Setting the size that it has trims the block to fit. New bytes are zero.
    void SetSize(int64_t size);

    int64_t Capacity() const { return FCapacity; }
    /// Rounded up to whole megabytes, unless it is the size. Contents beyond it are cut off.
    void SetCapacity(int64_t capacity);
    void Clear();

    /// Valid until the capacity changes.
    uint8_t* Memory() const { return FMemory; }
    TByteSpan Bytes() const { return {FMemory, static_cast<size_t>(FSize)}; }

    void SaveToStream(TStream& stream) const { stream.WriteBytes(Bytes()); }
    void SaveToFile(const std::wstring& path) const { WriteFileBytes(path, Bytes()); }

private:
    void Realloc(int64_t capacity);
    void ZeroFillTo(int64_t size);

    uint8_t* FMemory = nullptr;
    int64_t FSize = 0;
    int64_t FPosition = 0;
    int64_t FCapacity = 0;
};
