/*
 * Covers the screen with a dark layer that leaves openings for a lesson. One constructor opens
 * single cells of the board, one a rectangle with rounded corners, and one a rectangle filled by a
 * given shade picture. All three darken the side bands and surround the board or the opening with
 * quads; the corner and shade pictures are gathered in the corners_ node.
 */
#include "flow/tutorial/dim_layer.hpp"

#include "level/view/board/field_geometry.hpp"
#include "resources/catalogue/look.hpp"
#include "resources/catalogue/texture_names.hpp"
#include "resources/images/image_factory.hpp"

#include <algorithm>

namespace lumora {
namespace {

/// Further than any screen shows.
constexpr double REACH = 4000;
// The side of the square that a rounded corner takes up in a cell.
constexpr double ANGLE = assets::TUTORIAL_ANGLE_SIZE;

/// What lies off the board is always dimmed.
bool isDimmed(const std::vector<HelpTile>& dimmed, HelpTile cell) {
    const bool onBoard =
        cell.x >= 0 && cell.x < rules::FIELD_SIZE_W && cell.y >= 0 && cell.y < rules::FIELD_SIZE_H;
    return !onBoard || std::ranges::find(dimmed, cell) != dimmed.end();
}

} // namespace

DimLayer::DimLayer(const ImageFactory& images, const std::vector<HelpTile>& dimmed)
    : images_(images), corners_(add()) {
    setAlpha(assets::TUTORIAL_BACK_ALPHA);
    shadeBands();
    addAround({0, 0, FIELD_SIZE.width, FIELD_SIZE.height});
    for (int row = 0; row < rules::FIELD_SIZE_H; ++row) {
        for (int column = 0; column < rules::FIELD_SIZE_W; ++column) {
            addCell(dimmed, {column, row});
        }
    }
}

DimLayer::DimLayer(const ImageFactory& images, const Rect& zone) : images_(images), corners_(add()) {
    setAlpha(assets::TUTORIAL_BACK_ALPHA);
    shadeBands();
    addAround(zone);
    for (const Corner corner : CORNERS) {
        // The opening is a plain rectangle, and these pictures darken its four corners from inside
        // to round it.
        addCorner(assets::TUTORIAL_ANGLE_IN, zone, corner);
    }
}

DimLayer::DimLayer(const ImageFactory& images, const Rect& area, std::string_view shade)
    : images_(images), corners_(add()) {
    setAlpha(assets::TUTORIAL_BACK_ALPHA);
    shadeBands();
    addAround(area);
    Image& image = images_.gemImage(corners_, shade, Point{});
    image.setPosition(area.topLeft());
    // The picture is stretched over the whole area, so its own transparency decides what shows
    // through.
    image.setSize(area.width, area.height);
    image.setTint(assets::TUTORIAL_BACK_COLOR);
}

void DimLayer::shadeBands() {
    // The bands beside the stage are dimmed with it, or they would outshine the lesson; but evenly, for the
    // openings are the stage's alone, and mirrored out there they would light a ghost of the target.
    Node& bands = add();
    bands.setBandsOnly(true);
    // A square of 8000 a side, reaching 4000 in each direction from the layer's origin.
    bands.add<Quad>(2 * REACH, 2 * REACH, assets::TUTORIAL_BACK_COLOR).setPosition(-REACH, -REACH);
}

void DimLayer::addCell(const std::vector<HelpTile>& dimmed, HelpTile cell) {
    const Rect area = areaOf({cell.x, cell.y, 1, 1});
    const bool dim = isDimmed(dimmed, cell);
    // A corner is rounded where both of its neighbours differ from the cell.
    const auto rounded = [&](Corner corner) {
        // For a lone open cell at (3, 3) all neighbours are dimmed, so its four corners are
        // rounded. The dimmed cell (2, 3) differs from its right neighbour but not from those
        // above and below, so it stays square.
        return isDimmed(dimmed, {cell.x + corner.x, cell.y}) != dim &&
               isDimmed(dimmed, {cell.x, cell.y + corner.y}) != dim;
    };

    if (!dim) {
        for (const Corner corner : CORNERS) {
            if (rounded(corner)) {
                addCorner(assets::TUTORIAL_ANGLE_IN, area, corner);
            }
        }
    } else if (std::ranges::any_of(CORNERS, rounded)) {
        addRoundedCell(area, rounded);
    } else {
        addQuad(area);
    }
}

void DimLayer::addRoundedCell(const Rect& area, const std::function<bool(Corner)>& rounded) {
    // The cell is put together from a middle column of full height, two side strips shortened at
    // both ends, and four corner squares, each of them either a rounded picture or a plain quad.
    const double inner = GEM_SIZE - 2 * ANGLE;
    addQuad({area.x + ANGLE, area.y, inner, GEM_SIZE});
    addQuad({area.x, area.y + ANGLE, ANGLE, inner});
    addQuad({area.right() - ANGLE, area.y + ANGLE, ANGLE, inner});
    for (const Corner corner : CORNERS) {
        if (rounded(corner)) {
            // This picture stands in for part of a dimmed cell and is made touchable, unlike the
            // inner corners, which lie on open cells.
            addCorner(assets::TUTORIAL_ANGLE_OUT, area, corner).setTouchable(true);
        } else {
            addQuad({corner.x < 0 ? area.x : area.right() - ANGLE,
                     corner.y < 0 ? area.y : area.bottom() - ANGLE, ANGLE, ANGLE});
        }
    }
}

void DimLayer::addAround(const Rect& opening) {
    // The strips above and below run the full width and take in the corners, while those at the
    // sides are only as high as the opening. They therefore meet without overlapping.
    const Rect all = opening.grown(REACH);
    addQuad({all.x, all.y, all.width, REACH});
    addQuad({all.x, opening.bottom(), all.width, REACH});
    addQuad({all.x, opening.y, REACH, opening.height});
    addQuad({opening.right(), opening.y, REACH, opening.height});
}

void DimLayer::addQuad(const Rect& area) {
    add<Quad>(area.width, area.height, assets::TUTORIAL_BACK_COLOR).setPosition(area.topLeft());
}

Node& DimLayer::addCorner(std::string_view texture, const Rect& area, Corner corner) {
    // The pictures are of a top left corner, and are mirrored for the others.
    Image& image = images_.gemImage(corners_, texture, Point{});
    // The picture is anchored at the area's own corner and scaled by the opposite sign. At the
    // right edge corner.x is 1, so the scale is -1 and the picture extends leftwards, back into
    // the area.
    image.setPosition(corner.x < 0 ? area.x : area.right(), corner.y < 0 ? area.y : area.bottom());
    image.setScale(-corner.x, -corner.y);
    image.setTint(assets::TUTORIAL_BACK_COLOR);
    return image;
}

} // namespace lumora
