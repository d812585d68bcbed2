/*
 * Implements streams over memory and over files, with shared helpers built on their Read, Write
 * and Seek. Read and Write report how many bytes they moved, and a short count is no exception
 * there; ReadBuffer and WriteBuffer turn it into one. The whole-file functions at the end open a
 * stream, move everything and close it within one statement.
 */
#include "platform/core/stream.h"

#include <algorithm>
#include <cstring>

#include "platform/core/exception.h"
#include "platform/core/text.h"

namespace {

std::FILE* OpenFile(const std::wstring& path, TFileMode mode) {
#ifdef _WIN32
    // Creating empties a file that already exists; the other mode can only read.
    return _wfopen(path.c_str(), mode == fmCreate ? L"w+b" : L"rb");
#else
    return std::fopen(ToUtf8(path).c_str(), mode == fmCreate ? "w+b" : "rb");
#endif
}

}  // namespace

std::int64_t TStream::Size() {
    // The size is found by seeking to the end, so the position must be put back afterwards.
    const std::int64_t position = Position();
    const std::int64_t size = Seek(0, soEnd);
    SetPosition(position);
    return size;
}

void TStream::ReadBuffer(void* buffer, std::int64_t count) {
    // A count of zero never reaches Read, so the buffer may then be null, as for an empty block.
    if (count != 0 && Read(buffer, count) != count) throw EStreamError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, std::int64_t count) {
    if (count != 0 && Write(buffer, count) != count) throw EStreamError("Stream write error");
}

TBytes TStream::ReadToEnd() {
    // The position may lie past the end; the result is then empty instead of having a negative
    // size.
    TBytes bytes(std::max<std::int64_t>(Size() - Position(), 0));
    ReadBuffer(bytes.data(), std::ssize(bytes));
    return bytes;
}

std::int64_t TMemoryStream::Read(void* buffer, std::int64_t count) {
    if (FPosition < 0) return 0;
    count = std::min(count, Size() - FPosition);
    if (count <= 0) return 0;
    std::memcpy(buffer, FBytes.data() + FPosition, count);
    FPosition += count;
    return count;
}

std::int64_t TMemoryStream::Write(const void* buffer, std::int64_t count) {
    if (FPosition < 0 || count <= 0) return 0;
    // Grows only when the write passes the end: with 10 bytes and position 8, writing 5 makes 13,
    // while writing 2 overwrites in place.
    if (FPosition + count > Size()) FBytes.resize(FPosition + count);
    std::memcpy(FBytes.data() + FPosition, buffer, count);
    FPosition += count;
    return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    // The position is not checked here. Read and Write move nothing at a negative one, and Read
    // moves nothing past the end.
    return FPosition = offset + (origin == soCurrent ? FPosition : origin == soEnd ? Size() : 0);
}

void TMemoryStream::Clear() {
    FBytes = TBytes();
    FPosition = 0;
}

TFileStream::TFileStream(const std::wstring& path, TFileMode mode) : FFile(OpenFile(path, mode)) {
    if (!FFile)
        throw EStreamError((mode == fmCreate ? "Cannot create file \"" : "Cannot open file \"") + ToUtf8(path) + '"');
    // Unbuffered, so that a full disk shows in the write that met it.
    std::setvbuf(FFile, nullptr, _IONBF, 0);
}

// The constructor raises when opening fails, and then this does not run, so the file is not null
// here.
TFileStream::~TFileStream() { std::fclose(FFile); }

std::int64_t TFileStream::Read(void* buffer, std::int64_t count) {
    return count > 0 ? static_cast<std::int64_t>(std::fread(buffer, 1, count, FFile)) : 0;
}

std::int64_t TFileStream::Write(const void* buffer, std::int64_t count) {
    return count > 0 ? static_cast<std::int64_t>(std::fwrite(buffer, 1, count, FFile)) : 0;
}

std::int64_t TFileStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    fseeko64(FFile, offset, origin == soCurrent ? SEEK_CUR : origin == soEnd ? SEEK_END : SEEK_SET);
    // The position is asked for anew, so after a failed seek the caller gets the actual one.
    return ftello64(FFile);
}

TBytes ReadFileBytes(const std::wstring& path) { return TFileStream(path, fmOpenRead).ReadToEnd(); }

void WriteFileBytes(const std::wstring& path, TByteSpan bytes) { TFileStream(path, fmCreate).WriteBytes(bytes); }
