/*
 * Scales, halves, crops and lays bitmaps over each other, pixel by pixel on the processor. Scaling
 * runs one pass twice, each time resampling the rows and turning the picture on its side.
 * Cropping, copying and blending share one clipped loop and differ in what they do with each pair
 * of pixels. Blending expects colours already multiplied by their alpha.
 */
#include "platform/image/bitmap_ops.hpp"

#include "platform/arithmetic.hpp"

#include <array>

namespace lumora {
namespace {

constexpr int OPAQUE = Bitmap::OPAQUE;
constexpr int ALPHA = Bitmap::ALPHA;

/// Resamples the rows with a tent filter and lays them down as columns, so that two passes scale both ways.
Bitmap scaleRowsAndTranspose(const Bitmap& source, int width) {
    const double step = static_cast<double>(source.width()) / width;
    // Shrinking widens the tent to cover all the source pixels that fall together; growing keeps
    // it at 1, which blends the two nearest.
    const double radius = std::max(step, 1.0);
    Bitmap result(source.height(), width);
    for (int column = 0; column < width; ++column) {
        // Lines up the centres of the pixels, not their edges. From 4 pixels to 2, step and radius
        // are 2 and column 1 has its centre at 2.5: pixels 1, 2 and 3 weigh 0.5, 1.5 and 1.5.
        const double centre = (column + 0.5) * step - 0.5;
        const int first = std::max(0, toInt(std::ceil(centre - radius)));
        const int last = std::min(source.width() - 1, toInt(centre + radius));
        for (int row = 0; row < source.height(); ++row) {
            std::array<double, Bitmap::CHANNELS> sum{};
            double total = 0;
            for (int x = first; x <= last; ++x) {
                const double weight = radius - std::abs(x - centre);
                const auto pixel = source.pixel(x, row);
                std::ranges::transform(sum, pixel, sum.begin(), [weight](double before, int value) {
                    return before + weight * value;
                });
                total += weight;
            }
            // Dividing by the weights actually used keeps the edges, where part of the tent is cut
            // off, from turning dark.
            std::ranges::transform(sum, result.pixel(row, column).begin(), [total](double value) {
                return static_cast<std::uint8_t>(nearestInt(value / total));
            });
        }
    }
    return result;
}

template <typename Combine>
void combineInto(Bitmap& target, const Bitmap& source, int left, int top, Combine combine) {
    // Bounds in the target. A source 10 wide at left -3 covers columns 0 to 6 and is read from its
    // column 3 on; without an overlap the loops do not run.
    const int right = std::min(target.width(), left + source.width());
    const int bottom = std::min(target.height(), top + source.height());
    for (int y = std::max(top, 0); y < bottom; ++y) {
        for (int x = std::max(left, 0); x < right; ++x) {
            combine(target.pixel(x, y), source.pixel(x - left, y - top));
        }
    }
}

} // namespace

Bitmap scaled(const Bitmap& source, PixelSize size) {
    if (source.empty() || size.width <= 0 || size.height <= 0) {
        return {};
    }
    // From 100 by 50 to 20 by 10, the first pass gives 50 by 20 and the second 20 by 10, upright
    // again.
    return scaleRowsAndTranspose(scaleRowsAndTranspose(source, size.width), size.height);
}

// The source must have at least one pixel. A side of 1 stays 1, and the clamping then reads its
// only pixel twice. The last column or row of a longer odd side is left out.
Bitmap halved(const Bitmap& source) {
    Bitmap result(std::max(1, source.width() / 2), std::max(1, source.height() / 2));
    const int right = source.width() - 1;
    const int bottom = source.height() - 1;
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            const auto a = source.pixel(std::min(2 * x, right), std::min(2 * y, bottom));
            const auto b = source.pixel(std::min(2 * x + 1, right), std::min(2 * y, bottom));
            const auto c = source.pixel(std::min(2 * x, right), std::min(2 * y + 1, bottom));
            const auto d = source.pixel(std::min(2 * x + 1, right), std::min(2 * y + 1, bottom));
            const auto mean = result.pixel(x, y);
            for (std::size_t channel = 0; channel < mean.size(); ++channel) {
                // Adding 2 rounds to the nearest instead of down.
                mean[channel] =
                    static_cast<std::uint8_t>((a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
            }
        }
    }
    return result;
}

std::vector<Bitmap> mipmapsOf(const Bitmap& source) {
    std::vector<Bitmap> levels;
    const Bitmap* last = &source;
    while (!last->empty() && (last->width() > 1 || last->height() > 1)) {
        levels.push_back(halved(*last));
        // Taken anew after each push, which may move the levels in memory. A 5 by 3 source gives 2
        // by 1, then 1 by 1; a single pixel gives no levels.
        last = &levels.back();
    }
    return levels;
}

Bitmap cropped(const Bitmap& source, PixelRect area) {
    Bitmap result(std::max(area.width, 0), std::max(area.height, 0));
    // The negative offset brings the area's corner to (0, 0); pixels that the source does not
    // reach stay as the new bitmap had them.
    copyInto(result, source, -area.x, -area.y);
    return result;
}

void copyInto(Bitmap& target, const Bitmap& source, int x, int y) {
    combineInto(target, source, x, y,
                [](auto below, auto above) { std::ranges::copy(above, below.begin()); });
}

void blendInto(Bitmap& target, const Bitmap& source, int x, int y) {
    combineInto(target, source, x, y, [](auto below, auto above) {
        const int through = OPAQUE - above[ALPHA];
        std::ranges::transform(below, above, below.begin(), [through](int under, int over) {
            // The colour above already carries its alpha, so only the one below is scaled, rounded
            // to the nearest. With 100 at alpha 128 over an opaque 200, 127 parts of 255 show
            // through: 100 + 100 = 200. The cap stops a sum above 255 from wrapping round.
            return static_cast<std::uint8_t>(
                std::min(OPAQUE, over + (under * through + OPAQUE / 2) / OPAQUE));
        });
    });
}

} // namespace lumora
