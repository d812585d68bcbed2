#include "vsthost/formats/window_stream.h"

#include <algorithm>

TBStream::TBStream(TStream* source, std::int64_t offset, std::int64_t size, bool readOnly)
    : FSource(source), FOffset(readOnly ? offset : 0), FSize(std::max<std::int64_t>(size, 0)), FReadOnly(readOnly) {}

TBStream::TReference TBStream::Create(TStream* source, std::int64_t offset, std::int64_t size, bool readOnly) {
    TReference stream(new TBStream(source, offset, size, readOnly));
    stream->addRef();
    return stream;
}

TVst3Result TBStream::queryInterface(const TUID& id, void** object) {
    *object = nullptr;
    if (id != kId) return kResultFalse;
    addRef();
    *object = static_cast<IBStream*>(this);
    return kResultOk;
}

std::uint32_t TBStream::release() {
    const std::uint32_t references = --FReferences;
    if (references == 0) delete this;
    return references;
}

TVst3Result TBStream::Read(void* buffer, std::int32_t numBytes, std::int32_t* numBytesRead) {
    if (numBytesRead) *numBytesRead = 0;
    if (!FSource) return kUnexpected;
    const std::int64_t wanted = std::min<std::int64_t>(numBytes, FSize - FPosition);
    if (wanted <= 0) return kResultOk;
    if (!PositionSource()) return kResultFalse;

    const std::int64_t count = FSource->Read(buffer, wanted);
    FPosition += count;
    if (numBytesRead) *numBytesRead = static_cast<std::int32_t>(count);
    return count == wanted ? kResultOk : kResultFalse;
}

TVst3Result TBStream::Write(const void* buffer, std::int32_t numBytes, std::int32_t* numBytesWritten) {
    if (numBytesWritten) *numBytesWritten = 0;
    if (FReadOnly) return kNotImplemented;
    if (!FSource) return kUnexpected;
    if (!PositionSource()) return kResultFalse;

    const std::int64_t count = FSource->Write(buffer, numBytes);
    FPosition += count;
    FSize = std::max(FSize, FPosition);
    if (numBytesWritten) *numBytesWritten = static_cast<std::int32_t>(count);
    return count == numBytes ? kResultOk : kResultFalse;
}

TVst3Result TBStream::Seek(std::int64_t pos, TStreamSeekMode mode, std::int64_t* newPosition) {
    const std::int64_t origin = mode == kIBSeekCur ? FPosition : mode == kIBSeekEnd ? FSize : 0;
    FPosition = origin + std::clamp(pos, -origin, FSize - origin);
    if (!FReadOnly && FSource) PositionSource();
    return Tell(newPosition);
}

TVst3Result TBStream::Tell(std::int64_t* pos) {
    if (pos) *pos = FPosition;
    return kResultOk;
}

bool TBStream::PositionSource() { return FSource->Seek(FOffset + FPosition, soBeginning) == FOffset + FPosition; }
