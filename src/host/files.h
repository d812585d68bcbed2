// Whole files. Errors are raised with a sentence for the user.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& file);

/// A file that appears whole or not at all. Making one shows early whether it can be written.
class TPendingFile {
public:
    explicit TPendingFile(std::filesystem::path target);
    TPendingFile(const TPendingFile&) = delete;
    TPendingFile& operator=(const TPendingFile&) = delete;
    ~TPendingFile();

    /// Puts the bytes in the place of whatever had that name.
    void Commit(std::span<const std::uint8_t> bytes);

private:
    std::filesystem::path FTarget;
    std::filesystem::path FTemporary;
    std::ofstream FStream;
};
