// What every primitive checks before it works.
#pragma once

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <type_traits>

#include "abi/vecprims.h"

/// The length of its shorter side: an image is usable when that is positive.
constexpr int ShorterSide(TSize size) { return std::min(size.Width, size.Height); }

/// Runs `work` when the length is positive and no pointer is null. The work may answer a status of its own.
template <class TWork>
TVecStatus Checked(int length, std::initializer_list<const void*> pointers, TWork work) noexcept {
    for (const void* pointer : pointers)
        if (!pointer) return TVecStatus::NullPointer;
    if (length < 1) return TVecStatus::BadSize;
    try {
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            return TVecStatus::Ok;
        } else {
            return work();
        }
    } catch (const std::exception&) {
        return TVecStatus::NoMemory;
    }
}
