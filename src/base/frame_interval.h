/// Timing that follows the display's refresh. Any thread may ask.
#pragma once

/// The milliseconds that `extraFrames` + 1 animation frames take, a frame lasting 8 to 20 ms.
/// Positive when the compositor told its rate, negative when it is an estimate.
int GetAnimFrameInterval(int extraFrames);

/// The milliseconds until just after the refresh nearest to `interval` ms from now, at most one and a half intervals.
/// `interval` itself without a compositor.
int DelayToRefresh(int interval);
