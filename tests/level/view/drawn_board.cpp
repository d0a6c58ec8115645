/*
 * Paints the stage into a draw list and works back from its quads to the named pictures that can
 * be seen, so that tests can hold them against the rules' board. Texture coordinates give a quad
 * its name and its corners give the place. The same text is then built from the board, and the two
 * multisets are subtracted both ways. Nothing is kept between calls, as each reads the level as it
 * stands.
 */
#include "level/view/drawn_board.hpp"

#include "level/view/board/gem_layer.hpp"
#include "level/view/tester/board_dumps.hpp"

#include <set>

namespace lumora::test {
namespace {

/// Each is "name x,y": a picture, and its centre in field units.
using Pictures = std::multiset<std::string>;

// Both sides of the comparison are built here, and rounding lets small float errors pass: gem_3 at
// 114.2,341.9 becomes "gem_3 114,342".
std::string entry(std::string_view name, Point centre) {
    return fmt::format("{} {},{}", name, nearestInt(centre.x), nearestInt(centre.y));
}

std::map<std::string, Texture> boardTextures(const ImageFactory& images) {
    std::map<std::string, Texture> textures;
    for (const std::string_view prefix : {"gem_", "over_", "block_0_", "block_1_"}) {
        for (int number = 0; number <= layout_code::STONE_FREE; ++number) {
            const std::string name = fmt::format("{}{}", prefix, number);
            if (const Texture texture = images.getTexture(name)) {
                textures.emplace(name, texture);
            }
        }
    }
    return textures;
}

/// Calls `visit(batch, quad, centre in field units)` for each quad of the stage that its clip lets through.
template <typename Visit>
void forEachShownQuad(const TestLevel& level, Visit visit) {
    DrawList list;
    level.stage.paint(list);
    const Node& field = level.find("BoardView");
    for (const DrawList::Batch& batch : list.batches) {
        for (const auto& quad : std::span(list.quads).subspan(batch.firstQuad, batch.quadCount)) {
            // Corners 0 and 3 are opposite, so their mean is the middle even of a turned quad.
            // Only that point is held against the clip: a quad cut at its edge still counts, one
            // whose middle is cut off does not.
            if (const Point centre{(quad[0].x + quad[3].x) / 2, (quad[0].y + quad[3].y) / 2};
                batch.scissor.contains(centre)) {
                visit(batch, quad, field.toLocal(centre));
            }
        }
    }
}

/// Calls `visit(name, centre in field units, faint)` for each picture of the board that its clip lets
/// through.
template <typename Visit>
void forEachPicture(const TestLevel& level, Visit visit) {
    struct Known {
        std::string name;
        /// The part of it that its first quad shows, in its own units; a trimmed picture is several quads.
        Rect first;
        Size size;
    };
    // A quad is known by its page and the exact texture coordinates of its first corner. Only the
    // first part of a trimmed picture is entered, so the other parts do not report it again.
    std::map<std::tuple<const TexturePage*, float, float>, Known> known;
    for (const auto& [name, texture] : boardTextures(level.images)) {
        const Rect first = texture.parts() != nullptr && !texture.parts()->empty()
                               ? texture.parts()->front()
                               : Rect{0, 0, texture.width(), texture.height()};
        const Texture::Coordinates corner = texture.coordinatesOf(first);
        known[{texture.page().get(), corner.left, corner.top}] = {name, first, texture.size()};
    }
    const Node& field = level.find("BoardView");
    forEachShownQuad(level, [&](const DrawList::Batch& batch, const auto& quad, Point /*centre*/) {
        if (const auto found = known.find({batch.page.get(), quad[0].u, quad[0].v}); found != known.end()) {
            const auto& [name, first, size] = found->second;
            // Where the middle of the whole picture falls, from the quad of its first part.
            const Point topLeft{quad[0].x, quad[0].y};
            // Stage vectors for one unit of the picture, which carry its scale and turn. For a
            // first part {10, 20, 50, 40} of a 100 by 100 picture drawn at double size they are
            // (2, 0) and (0, 2), and the middle lies (2 * 40, 2 * 30) = (80, 60) from the part's
            // corner.
            const Point across = (Point{quad[1].x, quad[1].y} - topLeft) / first.width;
            const Point down = (Point{quad[2].x, quad[2].y} - topLeft) / first.height;
            const Point middle =
                topLeft + across * (size.width / 2 - first.x) + down * (size.height / 2 - first.y);
            visit(name, field.toLocal(middle), quad[0].colour[3] < 1);
        }
    });
}

Pictures drawnPictures(const TestLevel& level) {
    Pictures drawn;
    forEachPicture(level, [&](const std::string& name, Point centre, bool faint) {
        // No expected entry ends in "faint", so a picture that is still fading counts as a
        // mismatch.
        drawn.insert(entry(name, centre) + (faint ? " faint" : ""));
    });
    return drawn;
}

Pictures expectedPictures(const rules::Board& board) {
    Pictures expected;
    for (const rules::Cell cell : rules::WINDOW_CELLS) {
        const auto expect = [&](bool shown, std::string_view prefix, auto number, Point offset = {}) {
            if (shown) {
                expected.insert(
                    entry(fmt::format("{}{}", prefix, static_cast<int>(number)), centreOf(cell) + offset));
            }
        };
        const rules::Square& square = board.at(cell);
        expect(square.ice > 0, "gem_", 39 + square.ice);
        // A platform covers the water, so a square with both expects no water picture.
        expect(square.water && !square.platform, "gem_", 35);
        expect(square.blocker.type != 0, fmt::format("block_{}_", square.blocker.skin), square.blocker.type);
        // Walls come from the plan and sit at the cell's edge: around a centre of 114,114 the top
        // one is expected at 119,6 and the left one at 6,119.
        expect(board.planned(cell).wallTop, "gem_", 160, {5, -108});
        expect(board.planned(cell).wallLeft, "gem_", 161, {-108, 5});
        if (const auto& gem = square.gem) {
            // An own gem is drawn by its type, unless it is a filler, and any other object by its
            // main type.
            const bool own = gem->mainType() == rules::MainType::Own;
            expect(own && !gem->isFiller(), "gem_", gem->type);
            expect(!own, "gem_", gem->mainType());
            expect(gem->isCaged() || gem->isChained(), "over_", gem->subType);
        }
    }
    return expected;
}

std::string missingFrom(const Pictures& some, const Pictures& all) {
    std::vector<std::string> missing;
    // Duplicates count: an entry found twice in `all` and once in `some` is listed once, which is
    // how a picture drawn twice is noticed.
    std::ranges::set_difference(all, some, std::back_inserter(missing));
    return ::testing::PrintToString(missing);
}

} // namespace

::testing::AssertionResult pictureMatchesBoard(const TestLevel& level) {
    const rules::Board& board = level.play().board();
    const Pictures drawn = drawnPictures(level);
    if (const Pictures expected = expectedPictures(board); drawn != expected) {
        return ::testing::AssertionFailure() << "not drawn: " << missingFrom(drawn, expected)
                                             << "\nnot on the board: " << missingFrom(expected, drawn) << '\n'
                                             << traceGems(board);
    }

    std::size_t overlays = 0;
    for (const rules::Cell cell : rules::WINDOW_CELLS) {
        if (const rules::Gem* gem = board.gem(cell);
            gem != nullptr && gem->subType != rules::SubType::Plain) {
            const Node* overlay = level.find<GemLayer>("GemLayer").find(gem->id)->overlay();
            if (overlay == nullptr || overlay->position() != centreOf(cell)) {
                return ::testing::AssertionFailure() << "no overlay on " << traceObject(board, cell);
            }
            ++overlays;
        }
    }
    // Each object with a subtype was found to have its overlay, so a surplus here belongs to none
    // of them.
    if (level.find("overlays").children().size() != overlays) {
        return ::testing::AssertionFailure() << "an overlay has outlived its object";
    }
    return ::testing::AssertionSuccess();
}

double highestShownGem(const TestLevel& level, int column) {
    // y grows downwards, so the highest is the smallest, and a column that shows nothing yields
    // the field's full height.
    double highest = FIELD_SIZE.height;
    forEachPicture(level, [&](const std::string& name, Point centre, bool /*faint*/) {
        if (name.starts_with("gem_") && cellAt(centre).x == column) {
            highest = std::min(highest, centre.y);
        }
    });
    return highest;
}

double highestShownOverlay(const TestLevel& level, int column) {
    const auto centres = [&] {
        std::multiset<std::pair<double, double>> shown;
        forEachShownQuad(level, [&](const DrawList::Batch& /*batch*/, const auto& quad, Point centre) {
            if (quad[0].colour[3] > 0) {
                shown.emplace(centre.y, centre.x);
            }
        });
        return shown;
    };
    // Overlay quads are told apart by painting the stage with and without their layer. No frame
    // may run in between, or whatever moved would be in the difference too. The layer is left
    // visible.
    Node& overlays = level.find("overlays");
    const auto all = centres();
    overlays.setVisible(false);
    const auto without = centres();
    overlays.setVisible(true);
    std::vector<std::pair<double, double>> drawn;
    std::ranges::set_difference(all, without, std::back_inserter(drawn));
    double highest = FIELD_SIZE.height;
    for (const auto& [y, x] : drawn) {
        if (cellAt({x, y}).x == column) {
            highest = std::min(highest, y);
        }
    }
    return highest;
}

// The cell must hold an object, since its id leads to the view.
Point offsetOfGem(const TestLevel& level, rules::Cell cell) {
    const GemView* view = level.find<GemLayer>("GemLayer").find(level.play().board().gem(cell)->id);
    return view->image().position() - centreOf(cell);
}

std::string levelText(std::string record, std::string board) {
    // Swapping 2,1 with 2,0 makes a line in the top row.
    constexpr std::string_view SMALL_BOARD = "1 1 2 1 3/3 4 1 5 2/2 5 3 4 5/4 3 2 5 1";
    // The record stands ahead of the first section and the board comes last, so `board` may go on
    // with sections of its own, such as "/[floor]/1 . .".
    std::string text = fmt::format("{}/score = [1000, 2000, 3000]/colors = 5/randomSeed = 7/[board]/{}/",
                                   record, board.empty() ? SMALL_BOARD : board);
    // This reaches the whole text, so no value may contain a slash.
    std::ranges::replace(text, '/', '\n');
    return text;
}

} // namespace lumora::test
