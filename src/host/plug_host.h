#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string_view>

#include "abi/plug.h"

/// Where the song is. It runs on while the plug-in renders and the transport plays. Any thread.
struct TSongClock {
    std::atomic<double> Tempo = 120;  ///< beats per minute
    std::atomic<bool> Playing = false;
    std::atomic<double> QuarterNotes = 0;
    std::atomic<double> Milliseconds = 0;

    void Advance(double seconds);
    /// As if the song had had this tempo throughout.
    void Locate(double quarterNotes);
};

/// The host of one plug-in instance, which it must outlive. It has no menu entries, folders or translations to offer.
class TPlugHost : public TPlumoPlugHost {
public:
    TPlugHost() = default;
    TPlugHost(const TPlugHost&) = delete;
    TPlugHost& operator=(const TPlugHost&) = delete;
    virtual ~TPlugHost() = default;

    /// For the hint bar, formatting codes and all.
    std::function<void(std::string_view text)> OnHint;
    /// The plug-in has caught an exception.
    std::function<void(std::wstring_view message, std::wstring_view stack)> OnException;

    TSongClock Song;
    /// Held while the plug-in renders, and while it must not.
    std::recursive_mutex RenderLock;

    TPlugTag Tag() const { return AsArgument(this); }
    /// In samples, as last reported.
    int Latency() const { return FLatency; }

    std::intptr_t Dispatch(TPlugTag tag, THostRequest id, std::intptr_t index, std::intptr_t value) noexcept override;
    void ParamChanged(TPlugTag, int, int) noexcept override {}
    void ShowHint(TPlugTag tag, const char* text) noexcept override;
    void BeginDisplayChange(TPlugTag) noexcept override { RenderLock.lock(); }
    void EndDisplayChange(TPlugTag) noexcept override { RenderLock.unlock(); }

private:
    std::atomic<int> FLatency = 0;
};
