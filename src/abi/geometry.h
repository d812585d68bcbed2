// Points and rectangles, in pixels. Y grows downwards; a rectangle's right and bottom edges lie outside it.
#pragma once

#include <algorithm>

template <class T>
struct TBasicPoint {
    T X{};
    T Y{};

    constexpr TBasicPoint operator+(TBasicPoint other) const { return {X + other.X, Y + other.Y}; }
    constexpr TBasicPoint operator-(TBasicPoint other) const { return {X - other.X, Y - other.Y}; }
    constexpr TBasicPoint operator-() const { return {-X, -Y}; }
    constexpr TBasicPoint& operator+=(TBasicPoint other) { return *this = *this + other; }
    constexpr TBasicPoint& operator-=(TBasicPoint other) { return *this = *this - other; }
    constexpr bool operator==(const TBasicPoint&) const = default;
};

template <class T>
struct TBasicRect {
    T Left{};
    T Top{};
    T Right{};
    T Bottom{};

    static constexpr TBasicRect FromSize(T left, T top, T width, T height) {
        return {left, top, left + width, top + height};
    }

    constexpr T Width() const { return Right - Left; }
    constexpr T Height() const { return Bottom - Top; }
    constexpr TBasicPoint<T> TopLeft() const { return {Left, Top}; }
    constexpr TBasicPoint<T> BottomRight() const { return {Right, Bottom}; }
    constexpr TBasicPoint<T> Center() const { return {(Left + Right) / 2, (Top + Bottom) / 2}; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }

    constexpr bool Contains(TBasicPoint<T> point) const {
        return point.X >= Left && point.X < Right && point.Y >= Top && point.Y < Bottom;
    }
    constexpr bool Contains(const TBasicRect& other) const {
        return other.Left >= Left && other.Top >= Top && other.Right <= Right && other.Bottom <= Bottom;
    }

    [[nodiscard]] constexpr TBasicRect Moved(T dx, T dy) const {
        return {Left + dx, Top + dy, Right + dx, Bottom + dy};
    }
    [[nodiscard]] constexpr TBasicRect Moved(TBasicPoint<T> by) const { return Moved(by.X, by.Y); }
    [[nodiscard]] constexpr TBasicRect Inflated(T dx, T dy) const {
        return {Left - dx, Top - dy, Right + dx, Bottom + dy};
    }
    [[nodiscard]] constexpr TBasicRect Inflated(T by) const { return Inflated(by, by); }

    /// What both cover; all zeros when that is nothing.
    [[nodiscard]] constexpr TBasicRect Intersect(const TBasicRect& other) const {
        const TBasicRect common{std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
                                std::min(Bottom, other.Bottom)};
        return common.IsEmpty() ? TBasicRect{} : common;
    }

    /// The smallest rectangle around both; an empty one does not count.
    [[nodiscard]] constexpr TBasicRect Union(const TBasicRect& other) const {
        if (other.IsEmpty()) return *this;
        if (IsEmpty()) return other;
        return {std::min(Left, other.Left), std::min(Top, other.Top), std::max(Right, other.Right),
                std::max(Bottom, other.Bottom)};
    }

    constexpr bool operator==(const TBasicRect&) const = default;
};

using TPoint = TBasicPoint<int>;
using TPointF = TBasicPoint<float>;
using TRect = TBasicRect<int>;
using TRectF = TBasicRect<float>;
using TRectD = TBasicRect<double>;

struct TSize {
    int Width = 0;
    int Height = 0;

    constexpr bool operator==(const TSize&) const = default;
};

constexpr TPointF ToPointF(TPoint point) { return {float(point.X), float(point.Y)}; }
constexpr TRectF ToRectF(const TRect& rect) {
    return {float(rect.Left), float(rect.Top), float(rect.Right), float(rect.Bottom)};
}

static_assert(sizeof(TPoint) == 8 && sizeof(TSize) == 8 && sizeof(TRect) == 16 && sizeof(TRectF) == 16);
