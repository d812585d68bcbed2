#pragma once

#include <exception>
#include <optional>
#include <string>

#include "platform/core/text.h"

/// Runs `action`, and answers the message of whatever it raised. The exception itself is gone by then, so the library
/// that it came from may be freed.
template <class TAction>
std::optional<std::wstring> FailureOf(TAction&& action) {
    try {
        action();
        return std::nullopt;
    } catch (const std::exception& error) {
        return ToWide(error.what());
    } catch (...) {
        return L"Unknown exception";
    }
}
