#pragma once

#include "display/painter.hpp"
#include "level/rules/model/gem.hpp"

#include <map>

namespace lumora {

class ImageFactory;

inline constexpr Rgb TILES_COLOR = 0x3373A3;
/// The two shades of the chequer.
inline constexpr double TILES_ALPHA0 = 0.85;
inline constexpr double TILES_ALPHA1 = 0.72;

/// The tint of what is drawn in grey, and of fragments. Whatever has no colour is white.
[[nodiscard]] Rgb gemTint(int type);

/// The board's pictures by number, so that a frame builds no names.
class BoardTextures {
public:
    explicit BoardTextures(const ImageFactory& images) : images_(images) {}

    /// Objects, floors and walls.
    [[nodiscard]] const Texture& gem(int number) const;
    [[nodiscard]] const Texture& blocker(rules::Blocker blocker) const;

private:
    const ImageFactory& images_;
    mutable std::map<int, Texture> gems_;
    mutable std::map<std::pair<int, int>, Texture> blockers_;
};

void paintCentred(Painter& painter, const Texture& texture, Point centre, double alpha, double scale = 1,
                  double rotation = 0);

} // namespace lumora
