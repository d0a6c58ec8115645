#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace lumora {

[[nodiscard]] constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Point operator/(Point a, double divisor) { return {a.x / divisor, a.y / divisor}; }
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] constexpr double right() const { return x + width; }
    [[nodiscard]] constexpr double bottom() const { return y + height; }
    [[nodiscard]] constexpr Point topLeft() const { return {x, y}; }
    [[nodiscard]] constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr Size size() const { return {width, height}; }
    [[nodiscard]] constexpr bool empty() const { return width <= 0 || height <= 0; }

    [[nodiscard]] constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
    [[nodiscard]] constexpr bool overlaps(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }
    [[nodiscard]] constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    [[nodiscard]] constexpr Rect grown(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    [[nodiscard]] Rect united(const Rect& other) const;
    /// Empty when the two do not overlap.
    [[nodiscard]] Rect intersected(const Rect& other) const;

    constexpr bool operator==(const Rect&) const = default;
};

/// One step of covering marked cells with few rectangles, row by row: each run of `row` that lies right under
/// a run of `above` of the same span takes it in and grows down; the runs of `above` that none continues are
/// finished and go to `done`, and `row` becomes the next `above`.
void stackRuns(std::vector<Rect>& above, std::vector<Rect> row, std::vector<Rect>& done);

/// An affine transform: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// Scales and turns (in radians, clockwise) about `pivot`, and puts the pivot at `position`.
    [[nodiscard]] static Matrix placing(Point position, Point scale = {1, 1}, double rotation = 0,
                                        Point pivot = {}) {
        Matrix m{scale.x, 0, 0, scale.y};
        if (rotation != 0) {
            const double cos = std::cos(rotation);
            const double sin = std::sin(rotation);
            m = {scale.x * cos, scale.x * sin, -scale.y * sin, scale.y * cos};
        }
        m.tx = position.x - pivot.x * m.a - pivot.y * m.c;
        m.ty = position.y - pivot.x * m.b - pivot.y * m.d;
        return m;
    }

    [[nodiscard]] constexpr Point apply(Point p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    /// The upright box around the transformed rectangle.
    [[nodiscard]] Rect apply(const Rect& rect) const;

    [[nodiscard]] constexpr bool invertible() const { return a * d - b * c != 0; }
    /// The identity when there is no inverse.
    [[nodiscard]] Matrix inverted() const;

    /// `outer * inner` applies `inner` first.
    friend constexpr Matrix operator*(const Matrix& outer, const Matrix& inner) {
        const Point shift = outer.apply(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                shift.x,
                shift.y};
    }
    constexpr bool operator==(const Matrix&) const = default;
};

} // namespace lumora
