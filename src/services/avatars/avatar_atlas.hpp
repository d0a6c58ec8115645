#pragma once

#include "display/texture.hpp"
#include "platform/bitmap.hpp"

namespace lumora {

/// A grid of small pictures on one texture. Sizes are in design units. The first pictures are painted
/// together, off the main thread (`paint`), and shown with `show`; what is drawn before then waits for them.
class AvatarAtlas {
public:
    static constexpr int AVATAR_TEXTURE_SIZE = 1024;
    static constexpr int AVATAR_FRAME = 64;
    /// Smaller than its cell, so that filtering does not reach into the neighbours.
    static constexpr int AVATAR_SIZE = 60;
    /// The window in the frame, which a photo fills.
    static constexpr int AVATAR_IMAGE_SIZE = 44;
    static constexpr int COLUMNS = AVATAR_TEXTURE_SIZE / AVATAR_FRAME;
    static constexpr int CELLS = COLUMNS * COLUMNS;
    /// The most pixels to a unit that are of use: avatars are shown at up to twice their size.
    static constexpr int FINEST = 2;

    /// The whole sheet, with its mip-maps.
    struct Painting {
        Bitmap pixels;
        std::vector<Bitmap> mipmaps;
        TexturePage::Opacity opacity;
        /// At the size of a cell's picture.
        Bitmap frame;
    };

    explicit AvatarAtlas(int pixelsPerUnit);

    /// The pictures in the first cells, in their order, and the placeholder in every other. May be called
    /// from any thread.
    [[nodiscard]] static Painting paint(const Bitmap& placeholder, const Bitmap& frame,
                                        const std::vector<Bitmap>& pictures, int pixelsPerUnit);
    /// Shows what `paint` made, and then what was drawn before.
    void show(Painting painting);

    /// The middle of a photo, cut to a square of the window's size. May be called from any thread.
    [[nodiscard]] static Bitmap fitToWindow(const Bitmap& photo);

    void drawPicture(int cell, const Bitmap& picture);
    /// Puts what `fitToWindow` gave behind the frame.
    void drawPhoto(int cell, const Bitmap& fitted);
    /// What was drawn shows only after this.
    void upload();

    [[nodiscard]] const Texture& texture() const { return texture_; }
    [[nodiscard]] Texture cell(int cell) const;

private:
    int scale_;
    Bitmap frame_;
    bool shown_ = false;
    /// Photos that came before the frame that they are put behind.
    std::vector<std::pair<int, Bitmap>> early_;
    Texture texture_;
    std::vector<TexturePage::Patch> drawn_;
};

} // namespace lumora
