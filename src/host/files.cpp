/*
 * Reads whole files and writes them by way of a temporary neighbour. A pending file opens its
 * temporary when it is made, and Commit fills it and renames it onto the target, whose old content
 * stays until that moment.
 */
#include "host/files.h"

#include <fmt/core.h>

#include <stdexcept>

#include "abi/win32.h"
#include "host/encoding.h"

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const char* reason) {
    throw std::runtime_error(fmt::format("{}: {}", Utf8Of(file), reason));
}

constexpr char kUnwritable[] = "the file cannot be written";

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) Fail(file, "there is no such file");
    // Opening at the end makes tellg give the size. A stream that did not open gets an empty
    // buffer and fails at the read.
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    std::vector<std::uint8_t> bytes(stream ? std::size_t(stream.tellg()) : 0);
    if (!stream.seekg(0).read(reinterpret_cast<char*>(bytes.data()), bytes.size())) {
        Fail(file, "the file cannot be read");
    }
    return bytes;
}

// In process 1234, "a.wav" is written as "a.wav.1234.part" in the same folder, so the rename need
// not cross volumes.
TPendingFile::TPendingFile(std::filesystem::path target) : FTarget(std::move(target)), FTemporary(FTarget) {
    FTemporary += fmt::format(".{}.part", GetCurrentProcessId());
    std::error_code error;
    if (!std::filesystem::is_directory(FTarget, error)) FStream.open(FTemporary, std::ios::binary);
    if (!FStream.is_open()) Fail(FTarget, kUnwritable);
}

TPendingFile::~TPendingFile() {
    FStream.close();
    DeleteFileW(FTemporary.c_str());
}

void TPendingFile::Commit(std::span<const std::uint8_t> bytes) {
    FStream.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Closing flushes, so a full disk shows in the stream's state before the old file is replaced.
    FStream.close();
    if (!FStream || !MoveFileExW(FTemporary.c_str(), FTarget.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        Fail(FTarget, kUnwritable);
    }
}
