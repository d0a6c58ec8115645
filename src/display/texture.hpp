#pragma once

#include "display/geometry.hpp"
#include "platform/bitmap.hpp"
#include "platform/pixel_size.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace lumora {

/// The pixels of one whole picture or atlas. They wait here until a renderer first draws them, and then
/// live on the graphics card alone.
class TexturePage {
public:
    struct Options {
        /// Pixels to a design unit: 0.5 for a half-size picture.
        double scale = 1;
        bool mipmaps = false;
    };

    /// Which squares of a picture's pixels let nothing through. Finding them reads every pixel, so it is done
    /// where the pixels are decoded, on a worker, and handed over with them.
    class Opacity {
    public:
        /// Nothing known: no part counts as opaque.
        Opacity() = default;
        [[nodiscard]] static Opacity of(const Bitmap& pixels);

        /// Whether every pixel of that part is wholly opaque; false where it is not known.
        [[nodiscard]] bool opaque(PixelRect area) const;
        /// Whether it was found for pixels of that size.
        [[nodiscard]] bool fits(int width, int height) const {
            return !blocks_.empty() && width == width_ && height == height_;
        }

    private:
        /// Opacity is known for squares of this many pixels.
        static constexpr int BLOCK = 8;
        int width_ = 0;
        int height_ = 0;
        /// Row by row, one for each square: whether each of its pixels is wholly opaque.
        std::vector<bool> blocks_;
    };

    /// New pixels for a part of the page, with their top-left corner at (x, y).
    struct Patch {
        Bitmap pixels;
        int x;
        int y;
    };

    /// Finds their opacity here: for small pictures, or those made on a worker.
    TexturePage(Bitmap pixels, Options options);
    /// With their opacity found beforehand, where they were decoded.
    TexturePage(Bitmap pixels, Options options, Opacity opacity);
    /// Of that size, with no pixels until the first `upload`: for pixels that are made elsewhere.
    TexturePage(PixelSize size, Options options);

    /// Replaces the pixels by others of the same size.
    void upload(Bitmap pixels);
    void upload(Bitmap pixels, Opacity opacity);
    /// Replaces a part of them, which must lie within the page.
    void upload(Patch patch);
    /// Frees the pixels. Textures that still name this page keep their size and draw nothing.
    void evict();
    /// Frees the pixels, here and on the graphics card, until the next whole `upload`.
    void release();

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] const Options& options() const { return options_; }
    [[nodiscard]] bool evicted() const { return evicted_; }
    /// Its pixels have been let go of, and no others have come since.
    [[nodiscard]] bool released() const { return released_; }
    /// Whether it holds pixels that a renderer has not seen yet.
    [[nodiscard]] bool fresh() const { return pending_.has_value() || !patches_.empty(); }
    /// Whether every pixel of that part of the page is wholly opaque, so that nothing beneath it shows; false
    /// where that is not known, as for pixels made elsewhere or patched in.
    [[nodiscard]] bool opaque(PixelRect area) const;
    /// Tells this page's pixels apart from every other page's and from its own before each change, even
    /// when the renderer takes them in before they are drawn, or a new page comes where a freed one was.
    [[nodiscard]] std::uint64_t generation() const { return generation_; }

    /// The smaller levels, made ahead of time so that the renderer need not make them; they go with the
    /// pending pixels.
    void setMipmaps(std::vector<Bitmap> levels);

    /// For the renderer: the pixels that it has not seen yet.
    [[nodiscard]] std::optional<Bitmap> takePending();
    /// Empty when the renderer is to make them itself.
    [[nodiscard]] std::vector<Bitmap> takeMipmaps();
    [[nodiscard]] std::vector<Patch> takePatches();

private:
    void keepOpacity(Opacity opacity);

    int width_;
    int height_;
    Options options_;
    Opacity opacity_;
    std::optional<Bitmap> pending_;
    std::vector<Bitmap> mipmaps_;
    std::vector<Patch> patches_;
    bool evicted_ = false;
    bool released_ = false;
    std::uint64_t generation_;
};

/// A rectangle of a page, measured in design units. It is a cheap value; an empty one has no size and
/// draws nothing.
class Texture {
public:
    /// The region's edges as fractions of the page.
    struct Coordinates {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    Texture() = default;
    /// The whole page.
    explicit Texture(std::shared_ptr<TexturePage> page);
    [[nodiscard]] static Texture fromBitmap(Bitmap pixels, TexturePage::Options options = {});
    [[nodiscard]] static Texture fromBitmap(Bitmap pixels, TexturePage::Options options,
                                            TexturePage::Opacity opacity);

    /// A part of this texture, given in its own design units.
    [[nodiscard]] Texture region(const Rect& area) const;

    explicit operator bool() const { return page_ != nullptr; }
    [[nodiscard]] double width() const { return size_.width; }
    [[nodiscard]] double height() const { return size_.height; }
    [[nodiscard]] Size size() const { return size_; }

    [[nodiscard]] const std::shared_ptr<TexturePage>& page() const { return page_; }
    [[nodiscard]] const Coordinates& coordinates() const { return coordinates_; }
    [[nodiscard]] Coordinates coordinatesOf(const Rect& area) const;

    /// The same, drawn as these parts of itself alone, given in its own design units: where the rest holds
    /// no pixel, this saves blending nothing over the screen.
    [[nodiscard]] Texture trimmed(std::vector<Rect> parts) const;
    /// Null when the whole of it is drawn.
    [[nodiscard]] const std::vector<Rect>* parts() const { return parts_.get(); }

private:
    std::shared_ptr<TexturePage> page_;
    Coordinates coordinates_;
    Size size_;
    std::shared_ptr<const std::vector<Rect>> parts_;
};

} // namespace lumora
