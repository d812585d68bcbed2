#pragma once

#include <type_traits>

/// A set of the bit masks that the enumeration `E` names, as large as `E` itself.
template <class E>
class TFlags {
public:
    using TBits = std::underlying_type_t<E>;

    constexpr TFlags() = default;
    constexpr TFlags(E flag) : FBits(static_cast<TBits>(flag)) {}

    static constexpr TFlags FromBits(TBits bits) {
        TFlags flags;
        flags.FBits = bits;
        return flags;
    }
    constexpr TBits Bits() const { return FBits; }

    /// Whether every one of `flags` is in the set.
    constexpr bool Has(TFlags flags) const { return (FBits & flags.FBits) == flags.FBits; }
    constexpr bool HasAny(TFlags flags) const { return (FBits & flags.FBits) != 0; }
    constexpr bool IsEmpty() const { return FBits == 0; }

    [[nodiscard]] constexpr TFlags Without(TFlags flags) const { return FromBits(FBits & ~flags.FBits); }
    [[nodiscard]] constexpr TFlags With(TFlags flags, bool on) const { return on ? *this | flags : Without(flags); }
    constexpr void Set(TFlags flags, bool on = true) { *this = With(flags, on); }

    friend constexpr TFlags operator|(TFlags a, TFlags b) { return FromBits(a.FBits | b.FBits); }
    friend constexpr TFlags operator&(TFlags a, TFlags b) { return FromBits(a.FBits & b.FBits); }
    friend constexpr TFlags operator^(TFlags a, TFlags b) { return FromBits(a.FBits ^ b.FBits); }
    constexpr TFlags& operator|=(TFlags flags) { return *this = *this | flags; }
    friend constexpr bool operator==(TFlags a, TFlags b) { return a.FBits == b.FBits; }

private:
    TBits FBits = 0;
};

/// Names the set of `Enum`'s flags, and lets two of them be joined with `|`.
#define FLAG_SET(Name, Enum)                                                         \
    constexpr TFlags<Enum> operator|(Enum a, Enum b) { return TFlags<Enum>(a) | b; } \
    using Name = TFlags<Enum>
