/*
 * Measures on rendered pictures how much room a level button, its stars, the map pointer and the
 * avatar take, then checks by arithmetic that they do not collide at the places of the map. Boxes
 * are kept relative to a level's place, so one measurement can be moved to any of the 300 places.
 * The measuring has to come before the comparison, and each step removes what it added before the
 * next takes its empty picture.
 */
#include "display/clips/clip_library.hpp"
#include "flow/map/map_button.hpp"
#include "resources/animation/anim_sprite.hpp"
#include "support/test_maps.hpp"
#include "ui/ui_fixture.hpp"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace lumora {
namespace {

constexpr LevelId MAIN_LEVELS = LevelId{340};
constexpr int PLACES = 300;
/// Faint edges of a glow do not count as covering.
constexpr int CHANGE_THRESHOLD = 24;
constexpr Millis FRAME = 17;
// With the step of 2 used below this gives 31 shots, 34 ms apart, or 1020 ms from the first to the
// last.
constexpr int POINTER_FRAMES = 61;

LevelSet catalogue() {
    LevelSet levels;
    for (LevelId id = FIRST_LEVEL; id <= MAIN_LEVELS; ++id) {
        levels.add(id, "moveLimit = 10\nscore = [1000, 2000, 3000]\n\n[board]\no o o\n");
    }
    return levels;
}

/// The smallest box, in design units, around the pixels in which two shots of the stage differ.
Rect changed(const Bitmap& before, const Bitmap& after, const Node& space) {
    // Stays unset if nothing differs, and the result is then an empty box, which the test treats
    // as a failed measurement. Both pictures are read over the size of after, so before must be at
    // least as large.
    std::optional<Rect> found;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const auto a = before.pixel(x, y);
            const auto b = after.pixel(x, y);
            bool differs = false;
            for (int channel = 0; channel < Bitmap::CHANNELS; ++channel) {
                // A difference of 24 in a channel is still ignored; 25 counts.
                differs = differs || std::abs(a[channel] - b[channel]) > CHANGE_THRESHOLD;
            }
            if (differs) {
                // Takes in the whole pixel, so a lone difference at (7, 3) gives a box of 1 by 1
                // and not one without size.
                const Rect pixel{static_cast<double>(x), static_cast<double>(y), 1, 1};
                found = found ? found->united(pixel) : pixel;
            }
        }
    }
    const Rect pixels = found.value_or(Rect{});
    const Point from = space.toLocal(pixels.topLeft());
    const Point to = space.toLocal({pixels.right(), pixels.bottom()});
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

/// The level buttons of the main map, and the boxes that its markers cover about the place of their level,
/// all measured on the real pictures and clips.
class MapMarkers : public test::UiFixture {
protected:
    MapMarkers()
        : UiFixture({.groups = {{assets::ASSETS_START, assets::ASSETS_MAIN, assets::ASSETS_MAP_MAIN0,
                                 assets::ASSETS_MAP_MAIN1}}}) {}

    /// Where each place of the shown part has its button, in the map's own units.
    std::vector<Point> places(LevelId first) {
        std::vector<Point> found;
        // The map needs a button for all 300 levels, since the result of find is used unchecked.
        // The second part runs to level 600, beyond the 340 defined ones.
        for (LevelId level = first; level < first + PLACES; ++level) {
            found.push_back(find(root, fmt::format("level{}", level))->position());
        }
        return found;
    }

    /// A level's button with its number, or with its three stars only.
    void measureButton() {
        const Point centre = screen.viewport.visibleArea().centre();
        const Bitmap empty = screen.shoot();
        Node& shadows = root.add();
        Node& buttons = root.add();
        Node& numbers = root.add();
        // Keeps the shadow out of the measured box.
        shadows.setVisible(false);
        auto& button = buttons.add<MapButton>(kit, centre, shadows, numbers);
        // These have one to three digits, and 588 and 600 lie beyond the defined levels, so the
        // united box covers both looks of a button.
        for (const int number : {1, 44, 288, 340, 588, 600}) {
            const LevelId level{number};
            button.setState({.level = level, .open = true, .stars = 0, .defined = level <= MAIN_LEVELS});
            // Moved so that the place of the level becomes (0, 0).
            const Rect box = changed(empty, screen.shoot(), root).moved({-centre.x, -centre.y});
            button_ = button_.empty() ? box : button_.united(box);
        }
        button.setState({.level = LevelId{340}, .open = true, .stars = 0});
        // Compared with the same button without stars, so the difference is the stars alone.
        const Bitmap plain = screen.shoot();
        button.setState({.level = LevelId{340}, .open = true, .stars = 3});
        stars_ = changed(plain, screen.shoot(), root).moved({-centre.x, -centre.y});
        for (Node* layer : {&shadows, &buttons, &numbers}) {
            layer->remove();
        }
        screen.run(FRAME);
    }

    /// The pointer bobs: it covers all that it reaches in one loop.
    void measurePointer() {
        const Point centre = screen.viewport.visibleArea().centre();
        const Bitmap empty = screen.shoot();
        AnimSprite* pointer = kit.loop(root, "AnimMapPointer", centre);
        // A failure here leaves just this function; pointer_ stays empty, and the test then stops
        // at its check for empty boxes.
        ASSERT_NE(pointer, nullptr);
        for (int frame = 0; frame < POINTER_FRAMES; frame += 2) {
            const Rect box = changed(empty, screen.shoot(), root).moved({-centre.x, -centre.y});
            pointer_ = pointer_.empty() ? box : pointer_.united(box);
            screen.run(2 * FRAME);
        }
        pointer->remove();
        screen.run(FRAME);
    }

    /// The player's avatar beside the next level, drawn as the map draws it; friends' pictures stand the same
    /// way.
    void measureAvatar() {
        // With 120 levels won, the avatar stands beside level 121.
        player.winLevels(LevelId{120});
        maps.island.show();
        screen.run(2300);
        const Node& level = *find(root, "level121");
        const auto& shown = *find<Image>(root, "player");
        const Point offset = shown.position() - level.position();
        // The map's own picture goes with the map.
        const auto texture = shown.texture();
        // Read before the map is hidden, because shown refers to a node of the map.
        const Point pivot = shown.pivot();
        const double scaleX = shown.scaleX();
        const double scaleY = shown.scaleY();
        maps.island.hide();
        screen.run(FRAME);

        // The avatar is drawn again alone, at the same offset from the centre as from its level,
        // so the difference holds nothing of the map.
        const Point centre = screen.viewport.visibleArea().centre();
        const Bitmap empty = screen.shoot();
        auto& avatar = root.add<Image>(texture);
        avatar.setPivot(pivot);
        avatar.setScale(scaleX, scaleY);
        avatar.setPosition(centre + offset);
        avatar_ = changed(empty, screen.shoot(), root).moved({-centre.x, -centre.y});
        avatar.remove();
        screen.run(FRAME);
    }

    test::TestMaps maps{screen, player, kit, catalogue()};
    Rect button_;
    Rect stars_;
    Rect pointer_;
    Rect avatar_;
};

TEST_F(MapMarkers, NoMarkerCoversAnotherLevelsButtonAndNoTwoButtonsCrowd) {
    measureButton();
    measurePointer();
    measureAvatar();
    // An empty box would overlap nothing and let the comparison pass without testing it.
    ASSERT_FALSE(button_.empty() || stars_.empty() || pointer_.empty() || avatar_.empty());

    maps.island.show();
    screen.run(2300);
    const std::vector<Point> first = places(LevelId{1});
    maps.island.hide();
    maps.island.setPart(1);
    maps.island.show();
    screen.run(2300);
    // The loop below uses first for the levels of both parts, which holds only if these are equal.
    EXPECT_EQ(places(LevelId{301}), first) << "both parts share their places";

    const std::vector<std::pair<std::string, Rect>> markers{
        {"stars", stars_}, {"pointer", pointer_}, {"avatar", avatar_}};
    const double size = std::max(button_.width, button_.height);
    // Conflicts are gathered, so a single failure lists them all.
    std::vector<std::string> faults;
    for (LevelId level = FIRST_LEVEL; level <= MAIN_LEVELS; ++level) {
        // Level 340 gives (340 - 1) % 300 = 39, the same place as level 40.
        const int place = (level - FIRST_LEVEL) % PLACES;
        for (int other = 0; other < PLACES; ++other) {
            if (other == place) {
                continue;
            }
            const Point from = first[place];
            const Point to = first[other];
            // Two places closer than the longer side of a button count as crowded, whatever the
            // direction between them.
            if (std::hypot(to.x - from.x, to.y - from.y) < size) {
                faults.push_back(fmt::format("level {} crowds place {}", level, other + 1));
            }
            for (const auto& [what, box] : markers) {
                // The marker is moved to its own level and the button to the other place, both
                // from boxes measured around (0, 0).
                if (box.moved(from).overlaps(button_.moved(to))) {
                    faults.push_back(
                        fmt::format("the {} of level {} covers place {}", what, level, other + 1));
                }
            }
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

} // namespace
} // namespace lumora
