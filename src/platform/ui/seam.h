#pragma once

#include "abi/method.h"

template <class TSignature>
class TSeam;

/// The one door through which something outside the program enters it. Called like a function, it asks the system,
/// unless a test has put a stand-in there.
template <class TResult, class... TArgs>
class TSeam<TResult(TArgs...)> {
public:
    constexpr explicit TSeam(TResult (*system)(TArgs...)) : FSystem(system) {}

    TResult operator()(TArgs... args) const { return FStandIn ? FStandIn(args...) : FSystem(args...); }

    /// An unassigned method brings the system back. Not while another thread may be calling.
    void Replace(TMethod<TResult(TArgs...)> standIn) { FStandIn = standIn; }

private:
    TResult (*FSystem)(TArgs...);
    TMethod<TResult(TArgs...)> FStandIn;
};
