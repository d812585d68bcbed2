#pragma once

#include <atomic>
#include <memory>

#include "platform/core/stream.h"
#include "vsthost/formats/vst3_interfaces.h"

/// A window on one of our streams, as VST 3 sees streams. It borrows its source and ends with its last reference.
/// A writable window begins at the start of its source, and grows with what is written.
class TBStream final : public IBStream {
public:
    struct TReleaser {
        void operator()(TBStream* stream) const { stream->release(); }
    };
    using TReference = std::unique_ptr<TBStream, TReleaser>;

    /// Answers the first reference to a new one.
    static TReference Create(TStream* source, std::int64_t offset, std::int64_t size, bool readOnly);

    TVst3Result queryInterface(const TUID& id, void** object) override;
    std::uint32_t addRef() override { return ++FReferences; }
    std::uint32_t release() override;

    TVst3Result Read(void* buffer, std::int32_t numBytes, std::int32_t* numBytesRead) override;
    TVst3Result Write(const void* buffer, std::int32_t numBytes, std::int32_t* numBytesWritten) override;
    /// Stops at the window's ends.
    TVst3Result Seek(std::int64_t pos, TStreamSeekMode mode, std::int64_t* newPosition) override;
    TVst3Result Tell(std::int64_t* pos) override;

private:
    TBStream(TStream* source, std::int64_t offset, std::int64_t size, bool readOnly);
    ~TBStream() = default;

    bool PositionSource();

    std::atomic<std::uint32_t> FReferences = 0;
    TStream* FSource;
    std::int64_t FOffset;
    std::int64_t FSize;
    std::int64_t FPosition = 0;
    bool FReadOnly;
};
