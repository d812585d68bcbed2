// The host as one instance sees it. UI thread, unless a request says otherwise.
#pragma once

#include <exception>
#include <string_view>
#include <type_traits>

#include "abi/plug.h"

/// The host object together with the tag by which it knows the instance. A cheap value.
class THostLink {
public:
    THostLink(TPlumoPlugHost& host, TPlugTag tag) : FHost(&host), FTag(tag) {}

    TPlumoPlugHost& Host() const { return *FHost; }
    TPlugTag Tag() const { return FTag; }

    std::intptr_t Send(THostRequest id, std::intptr_t index = 0, std::intptr_t value = 0) const {
        return FHost->Dispatch(FTag, id, index, value);
    }
    /// For a request whose answer is a pointer or a handle.
    template <class TPointer>
    TPointer Ask(THostRequest id, std::intptr_t index = 0, std::intptr_t value = 0) const {
        return reinterpret_cast<TPointer>(Send(id, index, value));
    }

    void ParamChanged(int index, int value) const { FHost->ParamChanged(FTag, index, value); }
    void ShowHint(std::wstring_view text) const;
    /// 0 from a host that does not tell. Also on the audio thread.
    double SongPosition(TSongPositionUnit unit) const;

    void ReportException(const std::exception& error) const;
    /// Reports the exception that is being caught. Call it from a catch block.
    void ReportCaughtException() const noexcept;

private:
    TPlumoPlugHost* FHost;
    TPlugTag FTag;
};

/// While it lives, the host does not render the instance.
class TDisplayChangeScope {
public:
    explicit TDisplayChangeScope(THostLink link) : FLink(link) { FLink.Host().BeginDisplayChange(FLink.Tag()); }
    TDisplayChangeScope(const TDisplayChangeScope&) = delete;
    TDisplayChangeScope& operator=(const TDisplayChangeScope&) = delete;
    ~TDisplayChangeScope() { FLink.Host().EndDisplayChange(FLink.Tag()); }

private:
    THostLink FLink;
};

/// Moves plain records through the host's stream, byte for byte.
class TStateStream {
public:
    explicit TStateStream(IHostStream& stream) : FStream(stream) {}

    /// False, with `record` as it was, when the stream fails or ends before the record does.
    template <class T>
    [[nodiscard]] bool Read(T& record) {
        static_assert(std::is_trivially_copyable_v<T>);
        T copy = record;
        if (!ReadBytes(&copy, sizeof copy)) return false;
        record = copy;
        return true;
    }
    /// When this answers false, the bytes may be partly written.
    [[nodiscard]] bool ReadBytes(void* bytes, std::uint32_t size);

    /// A stream that fails is the host's own, so the host knows.
    template <class T>
    void Write(const T& record) {
        static_assert(std::is_trivially_copyable_v<T>);
        FStream.Write(&record, sizeof record, nullptr);
    }

private:
    IHostStream& FStream;
};
