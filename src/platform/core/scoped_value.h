/*
 * Sets a variable for the length of a scope and puts the former value back on destruction, also
 * when an exception ends the scope. The guard holds a reference, so the variable must outlive it.
 * For an atomic, the swap is a single step.
 */
#pragma once

#include <atomic>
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

template <class T>
class TScopedValue<std::atomic<T>> {
public:
    TScopedValue(std::atomic<T>& variable, T value) : FVariable(variable), FFormer(variable.exchange(value)) {}
    TScopedValue(const TScopedValue&) = delete;
    TScopedValue& operator=(const TScopedValue&) = delete;
    ~TScopedValue() { FVariable = FFormer; }

private:
    std::atomic<T>& FVariable;
    T FFormer;
};

// T comes from the atomic alone; the value only has to convert to it.
template <class T>
TScopedValue(std::atomic<T>&, std::type_identity_t<T>) -> TScopedValue<std::atomic<T>>;
