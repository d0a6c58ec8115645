#include "resources/images/image_factory.hpp"

#include "display/text_field.hpp"
#include "display/viewport.hpp"
#include "platform/arithmetic.hpp"
#include "platform/image/bitmap_ops.hpp"

namespace lumora {
namespace {

constexpr double SCENERY_SIDE = 1024;
constexpr double DIGIT_OVERLAP = 8;
constexpr double SCORE_SCALE = 0.65;
constexpr Size COMMENT_BOX{1400, 400};
constexpr double COMMENT_FONT_SIZE = 126;
constexpr double COMMENT_SCALE = 1.25;

/// One pixel that measures as much as the scenery, so that layouts come out the same.
Texture plainScenery(Rgb colour, double alpha) {
    const auto [red, green, blue] = channelsOf(colour);
    Bitmap pixel(1, 1);
    std::ranges::transform(std::array{red, green, blue, 1.0}, pixel.bytes().begin(), [alpha](double channel) {
        return static_cast<std::uint8_t>(nearestInt(channel * alpha * UINT8_MAX));
    });
    // Sizes are pixels divided by the scale, so one pixel at 1/1024 measures 1024 units a side.
    return Texture::fromBitmap(std::move(pixel), {.scale = 1 / SCENERY_SIDE});
}

/// Where a picture lies in the middle of a square, once it has been shrunk to fit.
PixelRect placeInSquare(const Bitmap& picture, int side) {
    // Capped at 1, so a small picture is centred but never enlarged. For a side of 512, an 800 by
    // 400 picture gets 0.64 and lies at (0, 128) as 512 by 256, while a 300 by 200 one keeps its
    // size at (106, 156).
    const double scale =
        std::min(1.0, static_cast<double>(side) / std::max(picture.width(), picture.height()));
    // At least one pixel, since a very long, thin picture could otherwise round to nothing: 2000
    // by 1 in 512 gives a height of 0.256.
    const int width = std::max(1, nearestInt(picture.width() * scale));
    const int height = std::max(1, nearestInt(picture.height() * scale));
    return {(side - width) / 2, (side - height) / 2, width, height};
}

} // namespace

Texture ImageFactory::textureOr(std::string_view name, std::string_view fallback) const {
    if (Texture texture = store_.getTexture(name)) {
        return texture;
    }
    log_.missing("WARNING! Assets, texture '{}' not found!", name);
    // The fallback is looked up without a report of its own, so the result is still empty if that
    // is not loaded either.
    return store_.getTexture(fallback);
}

Texture ImageFactory::sceneryTexture(std::string_view name, double standInAlpha) const {
    const Texture texture = effectTexture(name);
    return texture ? texture : plainScenery(assets::UI_COLOR_BACKGROUND, standInAlpha);
}

Texture ImageFactory::menuBackTexture() const {
    return sceneryTexture(assets::MENU_BACK);
}

Texture ImageFactory::cutsceneTexture(int scene, std::string_view picture) const {
    // Story pictures lie over each other, so one that is missing must not hide the rest.
    Texture texture =
        sceneryTexture(fmt::format("{}{}_{}", assets::CUTSCENE_TEXTURES_PREFIX, scene, picture), 0);
    // A story's pictures each fade in from nothing, half a second or more after they are made, and their
    // pixels are made on a worker in a few milliseconds.
    store_.unpack(texture);
    return texture;
}

Image& ImageFactory::prepare(Image& image, std::optional<Point> pivot) {
    image.setTouchable(false);
    if (pivot) {
        image.setPivot(*pivot);
    } else {
        image.centrePivot();
    }
    return image;
}

Image& ImageFactory::uiImage(Node& parent, std::string_view name, std::optional<Point> pivot) const {
    return prepare(parent.add<Image>(uiTexture(name)), pivot);
}

Image& ImageFactory::levelBackImage(Node& parent, int episode) const {
    Image& image = parent.add<Image>(sceneryTexture(fmt::format("{}{}", assets::LEVEL_BACK_PREFIX, episode)));
    image.setPosition(DESIGN_CENTRE);
    return prepare(image, std::nullopt);
}

Image& ImageFactory::mapBackImage(Node& parent, int number, bool bonus) const {
    return prepare(parent.add<Image>(sceneryTexture(mapBackName(number, bonus))), Point{});
}

std::string ImageFactory::mapBackName(int number, bool bonus) {
    return fmt::format("{}{}", bonus ? assets::MAP_BONUSBACK_PREFIX : assets::MAP_BACK_PREFIX, number);
}

Node* ImageFactory::gemImageScore(Node& parent, int value, Rgb colour, std::string_view digitPrefix) const {
    if (value <= 0) {
        return nullptr;
    }
    Node& score = parent.add();
    double x = 0;
    // The digits are laid from left to right, each with its pivot at its corner so that x is its
    // left edge. Digits 50 wide would stand at 0, 42 and 84, each overlapping the one before by 8.
    for (const char digit : std::to_string(value)) {
        Image& image = gemImage(score, std::string(digitPrefix) + digit, Point{});
        image.setTint(colour);
        image.setX(x);
        x += image.width() - DIGIT_OVERLAP;
    }
    score.setTouchable(false);
    // Must follow the loop, because the middle of the score depends on the digits it holds.
    score.centrePivot();
    score.setScale(SCORE_SCALE);
    return &score;
}

Node& ImageFactory::gemImageScoreComment(Node& parent, std::string_view text, Rgb colour) const {
    Node& comment = parent.add();
    // Shifted by half the box, to (-700, -200), so that the node's origin is the middle of the
    // text and the scale below grows it evenly to all sides.
    comment.add<TextField>(font(), COMMENT_BOX, text, TextStyle{.size = COMMENT_FONT_SIZE, .colour = colour})
        .setPosition(-COMMENT_BOX.width / 2, -COMMENT_BOX.height / 2);
    comment.setTouchable(false);
    comment.setScale(COMMENT_SCALE);
    return comment;
}

Image* ImageFactory::promoImage(Node& parent, const Bitmap& picture, const std::string& textureId,
                                int textureSizeMax) const {
    if (picture.empty()) {
        return nullptr;
    }
    const PixelRect place = placeInSquare(picture, textureSizeMax);
    // A picture that was not shrunk is copied as it is, which spares it a needless resampling.
    const bool fits = place.width == picture.width() && place.height == picture.height();
    Bitmap square(textureSizeMax, textureSizeMax);
    copyInto(square, fits ? picture : scaled(picture, {place.width, place.height}), place.x, place.y);

    // A texture already registered under this id gets new pixels on the same page, so its memory
    // is not counted again for each new picture.
    if (const Texture shared = store_.getTexture(textureId)) {
        shared.page()->upload(std::move(square));
    } else {
        store_.registerTexture(textureId, Texture::fromBitmap(std::move(square), {.mipmaps = true}));
    }
    return promoImageCopy(parent, picture, textureId, textureSizeMax);
}

Image* ImageFactory::promoImageCopy(Node& parent, const Bitmap& picture, std::string_view textureId,
                                    int textureSizeMax) const {
    const Texture shared = store_.getTexture(textureId);
    if (picture.empty() || !shared) {
        return nullptr;
    }
    // Works the place out afresh instead of storing it, so the picture and the size must be those
    // given to promoImage(). Cutting just this region leaves out the empty margins of the square.
    const auto [x, y, width, height] = placeInSquare(picture, textureSizeMax);
    return &parent.add<Image>(shared.region({1.0 * x, 1.0 * y, 1.0 * width, 1.0 * height}));
}

} // namespace lumora
