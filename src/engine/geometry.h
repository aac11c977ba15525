/*
 * Gives the plain value types for places, sizes, boxes and colours that layout and drawing share,
 * with the arithmetic on them. Angles are in degrees and are turned into radians only inside
 * rotated().
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

/// A place or a displacement in content units; y grows down the screen.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point p, double factor) { return {p.x * factor, p.y * factor}; }
    // Compares exactly, with no tolerance; Node::moveTo relies on this to tell that nothing has
    // moved.
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright rectangle.
struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return left + width; }
    constexpr double bottom() const { return top + height; }
    constexpr Point centre() const { return {left + width / 2, top + height / 2}; }
    // All four edges count as inside, so two boxes that share an edge both contain the points on
    // it.
    constexpr bool contains(Point p) const { return p.x >= left && p.x <= right() && p.y >= top && p.y <= bottom(); }
};

// Opacity is not part of a colour; the canvas takes it as a separate alpha.
struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color black{0, 0, 0};
inline constexpr Color white{255, 255, 255};

inline constexpr double radiansPerDegree = std::numbers::pi / 180;

/// Turns `p` clockwise about the origin.
inline Point rotated(Point p, double degrees) {
    if (degrees == 0) return p;
    const double sine = std::sin(degrees * radiansPerDegree);
    const double cosine = std::cos(degrees * radiansPerDegree);
    // As y grows downwards, this form turns clockwise on the screen: 90 degrees takes (1, 0), to
    // the right, to (0, 1), straight down.
    return {p.x * cosine - p.y * sine, p.x * sine + p.y * cosine};
}

} // namespace engine
