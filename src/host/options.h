#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// What the command line asks for. An empty path was not given.
struct TOptions {
    std::filesystem::path Plugin;
    std::filesystem::path Input;
    std::filesystem::path Output;
    std::filesystem::path LoadState;
    std::filesystem::path SaveState;
    std::filesystem::path Picture;
    std::vector<std::string> Settings;
    double Tempo = 120;
    bool List = false;
    bool Editor = false;
};

/// The arguments follow the program's name. None once help has been printed; raises for what it cannot understand.
std::optional<TOptions> ParseOptions(std::span<wchar_t* const> arguments);
