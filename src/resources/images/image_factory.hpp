#pragma once

#include "display/image.hpp"
#include "platform/log.hpp"
#include "resources/catalogue/look.hpp"
#include "resources/catalogue/texture_names.hpp"
#include "resources/images/picture_stream.hpp"
#include "resources/images/texture_store.hpp"

namespace lumora {

/// Makes pictures by name, in the game's manner: untouchable, with the pivot at the centre unless one is
/// given, and in front of the parent's other children. A name that is not loaded is reported, and
/// something harmless stands in for it.
class ImageFactory {
public:
    ImageFactory(TextureStore& store, PictureStream& stream, Log& log)
        : store_(store), stream_(stream), log_(log) {}

    [[nodiscard]] const Font& font() const { return store_.font(); }
    [[nodiscard]] const Font& plainFont() const { return store_.plainFont(); }
    /// The pictures that are read only while they are in sight.
    [[nodiscard]] PictureStream& stream() const { return stream_; }

    /// Empty, and not reported, when it is not loaded.
    [[nodiscard]] Texture getTexture(std::string_view name) const { return store_.getTexture(name); }
    /// Empty, and reported, when it is not loaded.
    [[nodiscard]] Texture effectTexture(std::string_view name) const { return textureOr(name, {}); }
    [[nodiscard]] Texture gemTexture(std::string_view name) const {
        return textureOr(name, assets::GEM_FALLBACK);
    }
    [[nodiscard]] Texture uiTexture(std::string_view name) const {
        return textureOr(name, assets::UI_FALLBACK);
    }
    [[nodiscard]] Texture menuBackTexture() const;
    [[nodiscard]] Texture cutsceneTexture(int scene, std::string_view picture) const;

    /// `T` may be any image that is built from a texture alone, such as the board's gem.
    template <std::derived_from<Image> T = Image>
    T& gemImage(Node& parent, std::string_view name, std::optional<Point> pivot = {}) const {
        T& image = parent.add<T>(gemTexture(name));
        prepare(image, pivot);
        return image;
    }
    Image& uiImage(Node& parent, std::string_view name, std::optional<Point> pivot = {}) const;
    /// At the centre of the design space.
    Image& levelBackImage(Node& parent, int episode) const;
    /// With its pivot at its corner.
    Image& mapBackImage(Node& parent, int number, bool bonus = false) const;
    [[nodiscard]] static std::string mapBackName(int number, bool bonus = false);

    /// A floating score, centred on its position; null for a value of 0 or less.
    Node* gemImageScore(Node& parent, int value, Rgb colour,
                        std::string_view digitPrefix = assets::UI_FONTIMAGE1_PREFIX) const;
    /// A floating word of praise, centred on its position.
    Node& gemImageScoreComment(Node& parent, std::string_view text, Rgb colour = WHITE) const;

    /// Puts a downloaded picture on the one square texture that all promotions share, shrunk if it is
    /// larger. The image is touchable and has its pivot at its corner; null for an empty picture.
    Image* promoImage(Node& parent, const Bitmap& picture, const std::string& textureId,
                      int textureSizeMax) const;
    /// A second image of the picture that `promoImage` has put there; null before that.
    Image* promoImageCopy(Node& parent, const Bitmap& picture, std::string_view textureId,
                          int textureSizeMax) const;

private:
    [[nodiscard]] Texture textureOr(std::string_view name, std::string_view fallback) const;
    [[nodiscard]] Texture sceneryTexture(std::string_view name, double standInAlpha = 1) const;
    static Image& prepare(Image& image, std::optional<Point> pivot);

    TextureStore& store_;
    PictureStream& stream_;
    Log& log_;
};

} // namespace lumora
