/*
 * Looks up the board's textures by number, building a name and asking the image factory only when
 * a number is first drawn, and paints textures by their centre.
 */
#include "level/view/board/board_textures.hpp"

#include "resources/animation/truncated_rgb.hpp"
#include "resources/images/image_factory.hpp"

namespace lumora {

Rgb gemTint(int type) {
    // A type below 0 or past the table's end takes entry 0, so -1 gives the same tint as 0.
    return truncatedRgb(assets::GEMS_COLOR[type >= 0 && type < std::ssize(assets::GEMS_COLOR) ? type : 0]);
}

const Texture& BoardTextures::gem(int number) const {
    // A std::map never moves its entries, so references handed out earlier stay valid when a new
    // number is added.
    const auto [entry, fresh] = gems_.try_emplace(number);
    if (fresh) {
        entry->second = images_.gemTexture(fmt::format("{}{}", assets::GEMS_PREFIX, number));
    }
    return entry->second;
}

const Texture& BoardTextures::blocker(rules::Blocker blocker) const {
    const auto [entry, fresh] = blockers_.try_emplace({blocker.skin, blocker.type});
    if (fresh) {
        entry->second =
            images_.gemTexture(fmt::format("{}{}_{}", assets::BLOCKERS_PREFIX, blocker.skin, blocker.type));
    }
    return entry->second;
}

void paintCentred(Painter& painter, const Texture& texture, Point centre, double alpha, double scale,
                  double rotation) {
    const Point pivot{texture.width() / 2, texture.height() / 2};
    painter.piece(texture, Matrix::placing(centre, {scale, scale}, rotation, pivot), {WHITE, alpha});
}

} // namespace lumora
