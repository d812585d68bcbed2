// The process-wide animation timer of GlyphVault. Every plug-in library in the process shares its frames.
#pragma once

#include <cstdint>

#include "abi/method.h"

using TAnimCallback = TMethod<void()>;

enum class TAnimAddResult : int32_t {
    Refused = 0,
    Added = 1,
    AlreadyRunning = 2,  ///< It was registered before, so running it now would step it twice.
};

constexpr int32_t kDefaultAnimInterval = 16;  // ms

/// For the UI thread, except where an operation says otherwise. Without clients it has no thread and no window.
class ISharedAnimTimer {
public:
    virtual void Reserved0() noexcept {}
    /// Frames and milliseconds since the previous frame, at least 1. Between frames: one frame, one interval.
    virtual int32_t ElapsedFrames() noexcept = 0;
    virtual int32_t ElapsedMs() noexcept = 0;
    /// Milliseconds a frame. Any thread.
    virtual int32_t Interval() noexcept = 0;
    virtual void SetInterval(int32_t ms) noexcept = 0;
    /// Once for each acquisition; the last one drops any client that is left. Waits for no thread.
    virtual void Release() noexcept = 0;
    virtual void Reserved6() noexcept {}
    /// A form has become visible: the time spent building it does not count towards the next frame.
    virtual void FormShown() noexcept = 0;

    /// Callbacks run once a frame on the UI thread. They may add and remove callbacks, themselves included: one
    /// that is removed runs no more, one that is added first runs in the next frame.
    virtual TAnimAddResult AddCallback(TAnimCallback callback) noexcept = 0;
    virtual bool RemoveCallback(TAnimCallback callback) noexcept = 0;
    virtual bool RemoveCallbacksOf(const void* object) noexcept = 0;

    /// Tick methods run once a frame on the timer's own thread and must not block. Any thread.
    virtual void AddTickMethod(TAnimCallback method) noexcept = 0;
    virtual void Reserved12() noexcept {}
    /// When this returns, no tick method of the object is running or will run. Any thread.
    virtual void RemoveTickMethodsOf(const void* object) noexcept = 0;

protected:
    ~ISharedAnimTimer() = default;
};
