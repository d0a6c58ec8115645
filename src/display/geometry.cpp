/*
 * Works out boxes and inverses for rectangles and affine transforms, and merges rows of runs into
 * taller rectangles.
 */
#include "display/geometry.hpp"

#include <algorithm>

namespace lumora {

Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // For spans 0 to 10 and 20 to 30 the width would be -10; it becomes 0.
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

Rect Matrix::apply(const Rect& rect) const {
    const Point origin = apply(rect.topLeft());
    // The two sides leaving the origin corner fix the box. A 40 by 10 rectangle turned by 90
    // degrees has sides (0, 40) and (-10, 0), so the box starts 10 left of the origin and is 10 by
    // 40.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
    if (!invertible()) {
        return {};
    }
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

void stackRuns(std::vector<Rect>& above, std::vector<Rect> row, std::vector<Rect>& done) {
    for (Rect& run : row) {
        const auto same = std::ranges::find_if(above, [&run](const Rect& over) {
            return over.x == run.x && over.width == run.width && over.bottom() == run.y;
        });
        if (same != above.end()) {
            run = {same->x, same->y, same->width, same->height + run.height};
            above.erase(same);
        }
    }
    // Continued runs were erased from `above`, so what remains is finished; an empty `row`
    // finishes them all.
    done.insert(done.end(), above.begin(), above.end());
    above = std::move(row);
}

} // namespace lumora
