#pragma once

#include <type_traits>
#include <utility>

/// Gives a variable another value until the end of the scope.
template <class T>
class TScopedValue {
public:
    TScopedValue(T& variable, std::type_identity_t<T> value)
        : FVariable(variable), FFormer(std::exchange(variable, std::move(value))) {}
    TScopedValue(const TScopedValue&) = delete;
    TScopedValue& operator=(const TScopedValue&) = delete;
    ~TScopedValue() { FVariable = std::move(FFormer); }

private:
    T& FVariable;
    T FFormer;
};
