#pragma once

#include <filesystem>
#include <random>
#include <string>

#include "platform/core/stream.h"

/// A new folder among the temporary files, removed with all it holds when this ends.
class TScratchFolder {
public:
    TScratchFolder() {
        do {
            FPath = std::filesystem::temp_directory_path() / ("scratch" + std::to_string(std::random_device()()));
        } while (!std::filesystem::create_directory(FPath));
    }
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;
    ~TScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(FPath, ignored);
    }

    /// The full path of `name` inside it; without a name, its own with a separator at the end.
    std::wstring Path(const std::wstring& name = {}) const { return (FPath / name).wstring(); }

    /// Makes a file, and the folders that lead to it. Answers its full path.
    std::wstring Write(const std::wstring& name, TByteSpan bytes = {}) const {
        std::filesystem::create_directories((FPath / name).parent_path());
        WriteFileBytes(Path(name), bytes);
        return Path(name);
    }

private:
    std::filesystem::path FPath;
};
