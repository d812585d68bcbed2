#pragma once

#include <filesystem>

#include "abi/plug.h"

/// A loaded plug-in library. It must outlive its instances.
class TPlugLibrary {
public:
    /// Raises when the file cannot be loaded or is no plug-in.
    explicit TPlugLibrary(const std::filesystem::path& file);
    TPlugLibrary(const TPlugLibrary&) = delete;
    TPlugLibrary& operator=(const TPlugLibrary&) = delete;
    ~TPlugLibrary() { FreeLibrary(FModule); }

    HMODULE Module() const { return FModule; }
    /// Null when the plug-in refuses.
    TPlumoPlug* CreatePlugInstance(TPlumoPlugHost& host, TPlugTag tag) const { return FCreate(&host, tag); }

private:
    HMODULE FModule;
    TCreatePlugInstance FCreate;
};

/// Where the plug-in of that name, such as "Tonewarp", is installed beside this program.
std::filesystem::path InstalledPlugPath(const std::filesystem::path& name);
