#pragma once

#include <array>

#include "numeric/simd.h"
#include "runtime/vecprims/arguments.h"

/// The first `count` values, fewer than a batch holds; the other lanes repeat the last of them.
template <class T>
TBatch<T> LoadRemainder(const T* source, int count) {
    std::array<T, TBatch<T>::size> lanes;
    for (int i = 0; i < int(lanes.size()); ++i) lanes[i] = source[std::min(i, count - 1)];
    return Load<TBatch<T>>(lanes.data());
}

/// dst[i] = operation(sources[i]...), where the operation takes and gives whole batches.
template <class T, class TOperation, class... TSource>
TVecStatus Lanewise(T* dst, int len, TOperation operation, const TSource*... sources) {
    return Checked(len, {dst, sources...}, [&] {
        constexpr int kLanes = TBatch<T>::size;
        int i = 0;
        for (; i <= len - kLanes; i += kLanes) Store(dst + i, operation(Load<TBatch<T>>(sources + i)...));
        if (i == len) return;
        std::array<T, kLanes> lanes;
        Store(lanes.data(), operation(LoadRemainder(sources + i, len - i)...));
        std::copy_n(lanes.begin(), len - i, dst + i);
    });
}
