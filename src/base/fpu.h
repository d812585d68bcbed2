/// The floating-point control state of the calling thread. Threads of ours call ResetFpu and ApplyMxcsr when they
/// begin, and so does code that has let an outside library run its start-up.
#pragma once

/// Clears pending x87 exceptions, masks them all, rounds to nearest and leaves the MMX state.
void ResetFpu();

/// The x87 rounding mode, with all exceptions masked. SSE conversions do not follow it.
void SetFpuRoundNearest();
void SetFpuRoundDown();

/// Masks all SSE exceptions and flushes denormal results to zero; denormal inputs are read as zero too on every
/// processor that can.
void ApplyMxcsr();
