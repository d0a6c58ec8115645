/*
 * Holds picture pixels in main memory until a renderer takes them, and cuts textures out of them
 * as fractions of a page. A whole upload, or a patch folded into pixels still waiting, goes out
 * through `takePending`; patches that come after the pixels were taken queue up for `takePatches`.
 * Each accepted change draws a new generation number, by which a reader can tell that what it
 * holds is stale. A grid of squares records where the pixels are wholly opaque, and it is dropped
 * as soon as it may no longer match them.
 */
#include "display/texture.hpp"

#include "platform/image/bitmap_ops.hpp"

#include <algorithm>
#include <atomic>
#include <utility>

namespace lumora {

namespace {

// Pages are made on the workers too.
std::uint64_t nextGeneration() {
    // Atomic, so that two workers making pages at once get different numbers. The first one handed
    // out is 1, which leaves 0 free.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

} // namespace

TexturePage::TexturePage(Bitmap pixels, Options options)
    : TexturePage(std::move(pixels), options, Opacity()) {
    // Read from `pending_`, since `pixels` has already been moved from. The other constructor was
    // given an empty `Opacity` to hold the place until now.
    keepOpacity(Opacity::of(*pending_));
}

// The size is read before the pixels are moved away. That rests on `width_` and `height_` being
// declared ahead of `pending_`, as members are initialised in order of declaration.
TexturePage::TexturePage(Bitmap pixels, Options options, Opacity opacity)
    : width_(pixels.width()),
      height_(pixels.height()),
      options_(options),
      pending_(std::move(pixels)),
      generation_(nextGeneration()) {
    keepOpacity(std::move(opacity));
}

TexturePage::TexturePage(PixelSize size, Options options)
    : width_(size.width), height_(size.height), options_(options), generation_(nextGeneration()) {}

void TexturePage::upload(Bitmap pixels) {
    // A statement of its own: within one call, the move could come before the scan.
    const Opacity opacity = Opacity::of(pixels);
    upload(std::move(pixels), opacity);
}

// After `evict` this does nothing, and the generation stays as it was. Otherwise older patches
// must go, or they would be laid over the new pixels, and so must mipmaps made from the old ones.
void TexturePage::upload(Bitmap pixels, Opacity opacity) {
    if (!evicted_) {
        keepOpacity(std::move(opacity));
        pending_ = std::move(pixels);
        mipmaps_.clear();
        patches_.clear();
        released_ = false;
        generation_ = nextGeneration();
    }
}

void TexturePage::upload(Patch patch) {
    // One patch makes the whole page's opacity unknown, even outside the patch; only a whole
    // upload brings it back.
    opacity_ = {};
    if (pending_) {
        // The renderer has not taken the pixels yet, so the patch becomes part of them and needs
        // no entry of its own.
        copyInto(*pending_, patch.pixels, patch.x, patch.y);
        mipmaps_.clear();
        generation_ = nextGeneration();
    } else if (!evicted_ && !released_) {
        // Kept in order of arrival, so that of two overlapping patches the later can win. An
        // evicted or released page drops the patch, having no pixels to lay it on.
        patches_.push_back(std::move(patch));
        generation_ = nextGeneration();
    }
}

void TexturePage::setMipmaps(std::vector<Bitmap> levels) {
    // Levels are kept only while their pixels wait, so call this after the upload and before
    // `takePending`.
    if (pending_) {
        mipmaps_ = std::move(levels);
    }
}

std::vector<Bitmap> TexturePage::takeMipmaps() {
    return std::exchange(mipmaps_, {});
}

void TexturePage::evict() {
    // Nothing sets this back, so later uploads are ignored for good. The width and height stay.
    evicted_ = true;
    opacity_ = {};
    generation_ = nextGeneration();
    pending_.reset();
    mipmaps_.clear();
    patches_.clear();
}

void TexturePage::release() {
    // Unlike eviction, this is undone by the next whole upload; patches alone do not undo it.
    released_ = true;
    opacity_ = {};
    generation_ = nextGeneration();
    pending_.reset();
    mipmaps_.clear();
    patches_.clear();
}

void TexturePage::keepOpacity(Opacity opacity) {
    // A grid found for another size would be indexed with the wrong row length, so it is replaced
    // by one that knows nothing.
    opacity_ = opacity.fits(width_, height_) ? std::move(opacity) : Opacity();
}

TexturePage::Opacity TexturePage::Opacity::of(const Bitmap& pixels) {
    Opacity found;
    if (pixels.empty()) {
        return found;
    }
    found.width_ = pixels.width();
    found.height_ = pixels.height();
    // Rounded up, so a partial square at the edge has its own entry: 20 pixels across give 27 / 8
    // = 3 squares, the last only 4 wide.
    const int across = (found.width_ + BLOCK - 1) / BLOCK;
    const int down = (found.height_ + BLOCK - 1) / BLOCK;
    // Each square counts as opaque until one pixel in it proves otherwise.
    found.blocks_.assign(static_cast<std::size_t>(across) * down, true);
    const std::span<const std::uint8_t> bytes = pixels.bytes();
    constexpr std::uint8_t WHOLLY = Bitmap::OPAQUE;
    for (int y = 0; y < found.height_; ++y) {
        const std::size_t row = static_cast<std::size_t>(y / BLOCK) * across;
        const std::size_t start = static_cast<std::size_t>(y) * found.width_ * Bitmap::CHANNELS;
        for (int x = 0; x < found.width_; ++x) {
            if (bytes[start + static_cast<std::size_t>(x) * Bitmap::CHANNELS + Bitmap::ALPHA] != WHOLLY) {
                // At x = 10 the square is 1, so x becomes 15 and the loop's own step goes on at
                // 16.
                found.blocks_[row + x / BLOCK] = false;
                // The rest of this square's row can tell nothing more.
                x = (x / BLOCK + 1) * BLOCK - 1;
            }
        }
    }
    return found;
}

// Answers by whole squares, so it may say false for an opaque part whose square has a clear pixel
// elsewhere. With x = 6 and width 4, the last pixel is 9 and squares 0 and 1 are both asked. An
// empty part, or one reaching past the edge, gives false before any square is looked up.
bool TexturePage::Opacity::opaque(PixelRect area) const {
    if (blocks_.empty() || area.width <= 0 || area.height <= 0 || area.x < 0 || area.y < 0 ||
        area.x + area.width > width_ || area.y + area.height > height_) {
        return false;
    }
    const int across = (width_ + BLOCK - 1) / BLOCK;
    for (int y = area.y / BLOCK; y <= (area.y + area.height - 1) / BLOCK; ++y) {
        for (int x = area.x / BLOCK; x <= (area.x + area.width - 1) / BLOCK; ++x) {
            if (!blocks_[static_cast<std::size_t>(y) * across + x]) {
                return false;
            }
        }
    }
    return true;
}

bool TexturePage::opaque(PixelRect area) const {
    return opacity_.opaque(area);
}

std::optional<Bitmap> TexturePage::takePending() {
    // Exchanged, not just moved from: a moved-from optional still has a value, and `fresh` would
    // stay true.
    return std::exchange(pending_, std::nullopt);
}

std::vector<TexturePage::Patch> TexturePage::takePatches() {
    return std::exchange(patches_, {});
}

// The page must not be null. Its size is divided by the scale, so 512 pixels at 0.5 measure 1024
// design units.
Texture::Texture(std::shared_ptr<TexturePage> page)
    : page_(std::move(page)),
      coordinates_{0, 0, 1, 1},
      size_{page_->width() / page_->options().scale, page_->height() / page_->options().scale} {}

Texture Texture::fromBitmap(Bitmap pixels, TexturePage::Options options) {
    return Texture(std::make_shared<TexturePage>(std::move(pixels), options));
}

Texture Texture::fromBitmap(Bitmap pixels, TexturePage::Options options, TexturePage::Opacity opacity) {
    return Texture(std::make_shared<TexturePage>(std::move(pixels), options, std::move(opacity)));
}

Texture Texture::region(const Rect& area) const {
    if (!page_) {
        return {};
    }
    Texture part = *this;
    // Worked out from this texture's own edges, so a region of a region still lands in the right
    // place on the page.
    part.coordinates_ = coordinatesOf(area);
    part.size_ = area.size();
    // The parts are measured from the old texture's corner and would be wrong for the new one.
    part.parts_.reset();
    return part;
}

Texture Texture::trimmed(std::vector<Rect> parts) const {
    Texture trimmed = *this;
    // Copies of the texture share this one list, which is const so that none can change it for the
    // others.
    trimmed.parts_ = std::make_shared<const std::vector<Rect>>(std::move(parts));
    return trimmed;
}

Texture::Coordinates Texture::coordinatesOf(const Rect& area) const {
    // Without a size there is nothing to divide by, so the texture's own edges are returned.
    if (size_.width <= 0 || size_.height <= 0) {
        return coordinates_;
    }
    // For edges 0.5 and 1 and a width of 100, x = 50 gives 0.75. Nothing is clamped: an area
    // beyond the texture gives fractions beyond its edges.
    const auto across = [this](double x) {
        return static_cast<float>(coordinates_.left +
                                  (coordinates_.right - coordinates_.left) * x / size_.width);
    };
    const auto down = [this](double y) {
        return static_cast<float>(coordinates_.top +
                                  (coordinates_.bottom - coordinates_.top) * y / size_.height);
    };
    return {across(area.x), down(area.y), across(area.right()), down(area.bottom())};
}

} // namespace lumora
