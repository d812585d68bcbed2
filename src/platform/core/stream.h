// Byte streams with 64-bit positions. One thread at a time may use a stream.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/object.h"

using TBytes = std::vector<std::uint8_t>;
using TByteSpan = std::span<const std::uint8_t>;

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
public:
    /// These two answer how many bytes they moved, which may be fewer than asked.
    virtual std::int64_t Read(void* buffer, std::int64_t count) = 0;
    virtual std::int64_t Write(const void* buffer, std::int64_t count) = 0;
    /// Answers the new position.
    virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;
    virtual std::int64_t Size();

    std::int64_t Position() { return Seek(0, soCurrent); }
    void SetPosition(std::int64_t position) { Seek(position, soBeginning); }

    /// These raise `EStreamError` unless every byte was moved.
    void ReadBuffer(void* buffer, std::int64_t count);
    void WriteBuffer(const void* buffer, std::int64_t count);
    void WriteBytes(TByteSpan bytes) { WriteBuffer(bytes.data(), std::ssize(bytes)); }
    TBytes ReadToEnd();

    template <class T>
    T ReadValue() {
        static_assert(std::is_trivially_copyable_v<T>);
        T value;
        ReadBuffer(&value, sizeof value);
        return value;
    }

    template <class T>
    void WriteValue(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        WriteBuffer(&value, sizeof value);
    }
};

/// A stream in memory. A write past the end fills the gap with zeros.
class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(TByteSpan bytes) : FBytes(bytes.begin(), bytes.end()) {}

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    std::int64_t Size() override { return std::ssize(FBytes); }

    /// Valid until the next write.
    TByteSpan Bytes() const { return FBytes; }
    void Clear();

protected:
    TBytes FBytes;
    std::int64_t FPosition = 0;
};

enum TFileMode { fmOpenRead, fmCreate };

/// A file. Raises `EStreamError` when it cannot be opened.
class TFileStream : public TStream {
public:
    TFileStream(const std::wstring& path, TFileMode mode);
    ~TFileStream() override;

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;

private:
    std::FILE* FFile;
};

/// Whole files; both raise `EStreamError`.
TBytes ReadFileBytes(const std::wstring& path);
void WriteFileBytes(const std::wstring& path, TByteSpan bytes);
