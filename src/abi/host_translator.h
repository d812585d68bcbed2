#pragma once

#include <cstdint>

/// The room that a plug-in gives the host for one translation, in bytes.
constexpr int32_t kTranslationBufferSize = 4096;

/// The host's own translations. The host owns it and keeps it alive while it has plug-ins. UI thread.
class IHostTranslator {
public:
    /// Leaves the translation of `msgId` in `buffer`, or `msgId` itself when it has none. Both are UTF-8 and end
    /// with a zero.
    virtual void Translate(const char* msgId, char* buffer, int32_t bufferSize) noexcept = 0;

protected:
    ~IHostTranslator() = default;
};
