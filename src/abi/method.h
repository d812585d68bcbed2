#pragma once

#include <utility>

template <class TSignature>
struct TMethod;

/// A member function together with its object: the type of every event and callback. Two are equal when both parts
/// are, so a list can drop one of them, or all those of one object. The object is borrowed.
template <class TResult, class... TArgs>
struct TMethod<TResult(TArgs...)> {
    TResult (*Code)(void* data, TArgs...) = nullptr;
    void* Data = nullptr;

    explicit operator bool() const { return Code != nullptr; }
    bool operator==(const TMethod&) const = default;

    /// Calls it; it must be assigned.
    TResult operator()(TArgs... args) const { return Code(Data, std::forward<TArgs>(args)...); }

    /// Calls it when it is assigned.
    void Fire(TArgs... args) const {
        if (Code) Code(Data, std::forward<TArgs>(args)...);
    }
};

static_assert(sizeof(TMethod<void()>) == 2 * sizeof(void*));

namespace detail {

template <class TClass, class TResult, class... TArgs>
struct TBinder {
    template <auto Member>
    static TMethod<TResult(TArgs...)> To(const TClass* object) {
        const auto code = [](void* data, TArgs... args) -> TResult {
            return (static_cast<TClass*>(data)->*Member)(std::forward<TArgs>(args)...);
        };
        return {code, const_cast<TClass*>(object)};
    }
};

template <class TClass, class TResult, class... TArgs>
TBinder<TClass, TResult, TArgs...> BinderFor(TResult (TClass::*)(TArgs...));
template <class TClass, class TResult, class... TArgs>
TBinder<TClass, TResult, TArgs...> BinderFor(TResult (TClass::*)(TArgs...) const);

}  // namespace detail

/// `Bind<&TKnob::Tick>(this)`
template <auto Member>
auto Bind(auto* object) {
    return decltype(detail::BinderFor(Member))::template To<Member>(object);
}

/// Borrows a named function object, which must outlive the method.
template <class TFunctor>
auto Bind(TFunctor& functor) {
    return Bind<&TFunctor::operator()>(&functor);
}
