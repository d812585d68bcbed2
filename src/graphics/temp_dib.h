// The pool of 32-bit scratch bitmaps that spares painting an allocation. UI thread only.
#pragma once

#include <memory>

#include "graphics/dib.h"

/// Hands a scratch bitmap back to the pool. Null is allowed.
void ReleaseTempDIB(TDIB* dib);

struct TTempDIBReleaser {
    void operator()(TDIB* dib) const { ReleaseTempDIB(dib); }
};

/// A borrowed scratch bitmap, which goes back when this ends.
using TTempDIB = std::unique_ptr<TDIB, TTempDIBReleaser>;

/// A bitmap of at least this size (and 1 × 1), clipped to it, with its origin at 0,0 and pixels of undefined value.
/// Unless `memoryOnly` is allowed, it has a device context.
TTempDIB AcquireTempDIB(int width, int height, bool memoryOnly = false);

/// Frees the bitmaps that are not lent out.
void FreeTempDIBPool();
