#pragma once

#include <utility>

/// Runs an action when the scope ends, however that comes about. The action must not throw.
template <class TAction>
class TOnLeave {
public:
    explicit TOnLeave(TAction action) : FAction(std::move(action)) {}
    TOnLeave(const TOnLeave&) = delete;
    TOnLeave& operator=(const TOnLeave&) = delete;
    ~TOnLeave() { FAction(); }

private:
    TAction FAction;
};
