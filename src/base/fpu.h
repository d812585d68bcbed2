/// The floating-point control state of the calling thread. Threads of ours call ResetFpu and ApplyMxcsr when they
/// begin, and so does code that has let an outside library run its start-up.
#pragma once

/// Clears pending x87 exceptions, masks them all, rounds to nearest and leaves the MMX state.
void ResetFpu();

/// The x87 rounding mode, with all exceptions masked. SSE conversions do not follow it.
void SetFpuRoundNearest();
void SetFpuRoundDown();

/// Masks all SSE exceptions and takes denormal inputs and results as zero.
void ApplyMxcsr();
