// The life of a plug-in library. A product's exports.cpp needs no more than this:
//
//     extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* processIsEnding) {
//         return PlugLibraryMain(reason, processIsEnding, kOwnSteps);
//     }
//     ENTRY_POINT TPlumoPlug* CreatePlugInstance(TPlumoPlugHost* host, TPlugTag tag) {
//         return CreateInstance<TOwnPlug>(host, tag);
//     }
#pragma once

#include <span>

#include "abi/export.h"
#include "platform/core/startup.h"
#include "plugin/native_plug.h"

/// Starts this floor alone; those below must run already.
extern const TStartupStep kPluginStartup;

/// On loading, starts every floor and then `productSteps`; on unloading, stops them in reverse. When one cannot start,
/// as without a shared folder, the library fails to load. Steps run under the loader lock: a thread, hook, timer or
/// window must end with the last instance instead.
BOOL PlugLibraryMain(DWORD reason, void* processIsEnding, std::span<const TStartupStep> productSteps = {}) noexcept;

/// Sets up the language and has `construct` make the object. Null without the vector primitives, for an object that is
/// not usable, and when anything raises, which the host is told.
TPlumoPlug* CreateInstance(TPlumoPlugHost* host, TPlugTag tag, TNativePlumoPlug* (*construct)(THostLink)) noexcept;

/// `TPlug` is constructed from a `THostLink`.
template <class TPlug>
TPlumoPlug* CreateInstance(TPlumoPlugHost* host, TPlugTag tag) noexcept {
    // NOLINTNEXTLINE(bugprone-unhandled-exception-at-new): the caller catches what construction raises.
    return CreateInstance(host, tag, [](THostLink link) -> TNativePlumoPlug* { return new TPlug(link); });
}
