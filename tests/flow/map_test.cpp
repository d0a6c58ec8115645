/*
 * Drives the game's map screens through a fixture in virtual time and checks what a player would
 * see, hear as events or choose by a tap. The first tests give plain functions and small readers
 * made-up scores, friends, clips and pixels. The Maps tests show the island or the cave, run the
 * clock past the opening, and then look nodes up by name and tap them. RoadGround extends that
 * fixture with ground pictures of its own and works out independently which material each stone
 * needs. The MapScrolling tests use a bare scroller, where distances can be checked to the unit.
 * Times are in milliseconds, and many checks depend on the exact moment at which they run.
 */
#include "core/application_events.hpp"
#include "display/clips/clip_library.hpp"
#include "flow/map/level_path.hpp"
#include "flow/map/map_land.hpp"
#include "flow/map/map_portals.hpp"
#include "flow/map/map_progress.hpp"
#include "flow/map/map_road.hpp"
#include "flow/map/map_scenery.hpp"
#include "flow/map/map_scroller.hpp"
#include "flow/map/map_template.hpp"
#include "platform/arithmetic.hpp"
#include "resources/animation/anim_sprite.hpp"
#include "support/test_maps.hpp"
#include "ui/map/map_widget_events.hpp"
#include "ui/ui_fixture.hpp"

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <set>

namespace lumora {
namespace {

// The lowest of the three score limits that catalogue() writes into each level, so a level with
// this score counts as won with one star.
constexpr int ONE_STAR = 1000;

/// 340 main levels, and chests that wait for every tenth.
LevelSet catalogue() {
    // The board and limits are the same for each level, and the extra text lands before the board
    // section. With these limits 999 points give no star, 1000 give one, 2000 two and 3000 three.
    const auto level = [](const std::string& more) {
        return "moveLimit = 10\nscore = [1000, 2000, 3000]\n" + more + "\n[board]\no o o\n";
    };
    LevelSet levels;
    for (LevelId id = FIRST_LEVEL; id <= LevelId{340}; ++id) {
        levels.add(id, level(""));
    }
    for (int chest = 1; chest <= BonusMap::LEVELS_MAX; ++chest) {
        // Chests share the id space with the levels by taking negative ids. Chest 3 is level -3,
        // and its text holds levelChestOpen = 30.
        levels.add(LevelId{-chest}, level(fmt::format("levelChestOpen = {}", 10 * chest)));
    }
    return levels;
}

// Holds the island and the cave over one catalogue, with the player, the clock and the event log
// of the base fixture. Neither map is shown by the constructor, so a test can first set scores,
// the last selected level or the walk, and then call show() or open().
class Maps : public test::UiFixture {
protected:
    Maps()
        : UiFixture({.groups = {{assets::ASSETS_START, assets::ASSETS_MAIN, assets::ASSETS_MAP_MAIN0,
                                 assets::ASSETS_MAP_MAIN1, assets::ASSETS_MAP_BONUS}}}) {
        // Just these event types reach heard(), which joins their names in order of arrival and
        // starts afresh after each call. A test that expects an exact string therefore has to read
        // off whatever came before.
        listen<ApplicationModuleConstructed, MapShow, MainMapPortalPrev, MainMapPortalNext,
               CaveTreasureShow>();
        // Choices are gathered in order and with repeats, so a test can tell a tap that was
        // ignored from one that counted twice.
        root.on<MapSelectLevel>([this](const MapSelectLevel& event) { selected.push_back(event.level); });
    }

    // Shows a map and runs past its opening. The check also empties the event log, so later calls
    // of heard() report just what the test itself causes. It fails if a walk of the avatar is
    // pending, because MapShow then comes later than 2300.
    void open(Map& map) {
        map.show();
        screen.run(2300);
        EXPECT_EQ(heard(), "ApplicationModuleConstructed MapShow");
    }

    // The position is relative to the parent, so it goes up to the stage and back down into the
    // root's units. The node must exist, since the result of find is dereferenced unchecked.
    [[nodiscard]] Point onScreen(std::string_view name) {
        const Node& node = *find(root, name);
        return root.toLocal(node.parent()->toStage(node.position()));
    }

    // Both points come through several transforms, so the difference is rounded to whole units and
    // can be compared exactly with BESIDE.
    [[nodiscard]] Point avatarFrom(LevelId level) {
        const Point offset = onScreen("player") - onScreen("level" + std::to_string(level.value()));
        return {nearest(offset.x), nearest(offset.y)};
    }

    // Counts the given node as well as everything under it, at any depth.
    template <typename T>
    [[nodiscard]] int count(const Node& below) const {
        int found = dynamic_cast<const T*>(&below) != nullptr ? 1 : 0;
        for (const auto& child : below.children()) {
            found += count<T>(*child);
        }
        return found;
    }

    // Searches a node before its children and the children in order, so of several matches it
    // gives the one that comes first in the tree, or null if there is none.
    template <typename T>
    [[nodiscard]] static const T* findType(const Node& below) {
        if (const auto* found = dynamic_cast<const T*>(&below)) {
            return found;
        }
        for (const auto& child : below.children()) {
            if (const T* found = findType<T>(*child)) {
                return found;
            }
        }
        return nullptr;
    }

    // Where the avatar stands in relation to the level it waits at: 125 to the left and 30 up.
    static constexpr Point BESIDE{-125, -30};

    // Must stay above the two references, which bind to its members; members are initialised in
    // the order of their declaration.
    test::TestMaps maps{screen, player, kit, catalogue()};
    MainMap& island = maps.island;
    BonusMap& cave = maps.cave;
    std::vector<LevelId> selected;
};

TEST_F(Maps, ALevelIsOpenOnceItOrTheOneBeforeItIsWon) {
    // The states are computed afresh for the level's whole part on each call, so a score that is
    // set between two calls shows in the second.
    const auto state = [&](LevelId level) {
        return levelStates(MapPart::of(level), maps.levels, player->scores)[MapPart::placeOf(level)];
    };
    // One point short of a star, so level 1 does not count as won. It is open all the same, as the
    // first of its part.
    player->scores.setScore(LevelId{1}, 999);
    player->scores.setScore(LevelId{2}, 2000);
    player->scores.setScore(LevelId{50}, 3000);
    // Level 340 has no score yet, so the place after it is closed. The next line wins 340, and the
    // table below then expects 341 to be open.
    EXPECT_FALSE(state(LevelId{341}).open);
    player->scores.setScore(LevelId{340}, ONE_STAR);

    // Each row gives the level, whether it is open, and its stars. The last flag is false for 341
    // and 342, which the catalogue does not hold. Level 50 is open through its own score although
    // 49 is not won, and 301 is open although 300 is not won, because it begins the second part.
    const LevelState expected[] = {
        {LevelId{1}, true, 0},           {LevelId{2}, true, 2},    {LevelId{3}, true, 0},
        {LevelId{4}, false, 0},          {LevelId{49}, false, 0},  {LevelId{50}, true, 3},
        {LevelId{51}, true, 0},          {LevelId{300}, false, 0}, {LevelId{301}, true, 0},
        {LevelId{302}, false, 0},        {LevelId{340}, true, 1},  {LevelId{341}, true, 0, false},
        {LevelId{342}, false, 0, false},
    };
    for (const LevelState& level : expected) {
        EXPECT_EQ(state(level.level), level) << level.level;
    }
}

TEST(MapFriends, OnlyTheBestAtEachLevelOfThePartIsShown) {
    // The level is the furthest one the friend has reached, and the pair is the one level that has
    // a score, with that score. The two can differ, as they do for "unscored".
    const auto player = [](std::string avatar, int level, std::pair<int, int> score) {
        return SocialFriend{.url = std::move(avatar),
                            .levelMax = LevelId{level},
                            .scores = {{LevelId{score.first}, score.second}}};
    };
    // At level 50, 1200 beats 900, and of two equal scores the friend listed first stays.
    // "unscored" has reached level 7 but has a score at 6 only, and the friend at 9 has no avatar,
    // so neither is shown. 300 and 301 lie on either side of the border between the parts.
    const std::vector friends{player("weak", 50, {50, 900}),   player("best", 50, {50, 1200}),
                              player("equal", 50, {50, 1200}), player("unscored", 7, {6, 100}),
                              player("", 9, {9, 100}),         player("top", 300, {300, 1}),
                              player("beyond", 301, {301, 1})};
    using Shown = std::map<LevelId, std::string>;
    EXPECT_EQ(friendsOnMap({0}, friends), (Shown{{LevelId{50}, "best"}, {LevelId{300}, "top"}}));
    EXPECT_EQ(friendsOnMap({1}, friends), (Shown{{LevelId{301}, "beyond"}}));
}

TEST(MapTemplates, MarksAreReadByKindIdAndDetail) {
    Log log;
    ClipLibrary clips(log);
    clips.add(R"(<clips><clip name="Marks">
        <group name="p_1" x="1" y="1"/><group name="p_1" x="10.26" y="-20"/><group name="p_2_x" x="30"/>
        <group name="spr_1" scale="2"><group name="name_cave_place_1"/></group>
        <group name="spr_1_0"><group name="name_detailed"/></group>
        <group name="spr_1"/>
    </clip></clips>)",
              "marks");
    const MapTemplate marks(clips, "Marks");
    // The later p_1 replaces the earlier one, and its 10.26 is rounded to 10.3. The text after the
    // number in p_2_x is ignored, and its missing y counts as 0. Point 0 is there although the
    // clip does not mark it, at the origin.
    EXPECT_EQ(marks.points(), (std::map<int, Point>{{0, {}}, {1, {10.3, -20}}, {2, {30, 0}}}));

    const auto scenery = marks.objects(MapTemplate::MAP_SPRITE, 1);
    // Three groups begin with spr_1, but one result is expected: spr_1_0 carries a further detail
    // that was not asked for, and the last spr_1 has no name inside it. The name comes back
    // without its name_ prefix.
    ASSERT_EQ(scenery.size(), 1);
    EXPECT_EQ(scenery[0].name, "cave_place_1");
    EXPECT_EQ(scenery[0].scale, (Point{2, 2}));
}

TEST_F(Maps, TheIslandOpensOnTheChosenLevelAndTakesTapsOnOpenLevelsOnly) {
    player.winLevels(LevelId{120});
    maps.levels.setLastSelectedLevel(LevelId{121});
    island.show();
    screen.run(2100);
    // This tap comes too early, 2100 after show(), while the back key is still locked. Had it
    // counted, 121 would come first in the list of choices checked below.
    tap("level121");
    EXPECT_FALSE(maps.backKey.keysEnabled());

    screen.run(200);
    EXPECT_TRUE(maps.backKey.keysEnabled());
    EXPECT_NEAR(onScreen("level121").y, DESIGN_CENTRE.y, 1e-6);
    EXPECT_EQ(avatarFrom(LevelId{121}), BESIDE);
    // With 120 levels won, 121 is the last one open. The tap on 122 must leave no trace in the
    // list.
    for (const char* level : {"level120", "level121", "level122"}) {
        tap(level);
    }
    EXPECT_EQ(selected, (std::vector{LevelId{120}, LevelId{121}}));
    EXPECT_EQ(player.analytics.count("MAP_SHOW"), 1);
}

TEST_F(Maps, AfterAWinTheAvatarWalksOnAndTheMapFollows) {
    player.winLevels(LevelId{27});
    island.setAvatarAnimationLevel(LevelId{27});
    island.show();
    // The opening is over at this point, but the avatar still stands at the level just won and the
    // map is centred there. A map without a walk reports MapShow by 2300; this one holds it back.
    screen.run(2150);
    EXPECT_EQ(avatarFrom(LevelId{27}), BESIDE);
    EXPECT_NEAR(onScreen("level27").y, DESIGN_CENTRE.y, 1e-6);

    // The clock stands at 3100 after this step and at 3150 after the next, which pins MapShow to
    // those 50 milliseconds.
    screen.run(950);
    EXPECT_EQ(heard(), "ApplicationModuleConstructed");
    screen.run(50);
    EXPECT_EQ(heard(), "MapShow");
    // MapShow comes before the walk is over, so input must stay locked until the avatar has
    // arrived at level 28.
    EXPECT_FALSE(island.touchEnabled());

    screen.run(1100);
    EXPECT_EQ(avatarFrom(LevelId{28}), BESIDE);
    EXPECT_NEAR(onScreen("level28").y, DESIGN_CENTRE.y, 1e-6);
    EXPECT_TRUE(island.touchEnabled());

    // The walk is used up.
    open(island);
}

TEST_F(Maps, NeitherARefreshNorAHideDuringTheWalkLeavesInputLocked) {
    player.winLevels(LevelId{7});
    island.setAvatarAnimationLevel(LevelId{7});
    island.show();
    screen.run(2500);
    // The avatar is still on its way from 7 to 8 when the progress jumps. The refresh must drop
    // that walk and put the avatar at 13, the first level not yet won, with input released.
    player.winLevels(LevelId{12});
    root.broadcast(ApplicationProgressDataChanged{});
    screen.run(1300);
    EXPECT_EQ(avatarFrom(LevelId{13}), BESIDE);
    EXPECT_TRUE(island.touchEnabled());
    EXPECT_TRUE(maps.backKey.keysEnabled());
    EXPECT_TRUE(find(root, "cave")->shown());

    // Drops the events of the first showing, so that the empty string below speaks for the second
    // one alone.
    heard();
    island.show();
    // The map is hidden in the middle of its opening, and then once more when it is already
    // hidden. The key lock taken by show() must be gone at once, and the long run afterwards shows
    // that no delayed step still sends MapShow.
    island.hide();
    island.hide();
    EXPECT_TRUE(maps.backKey.keysEnabled());
    screen.run(5000);
    EXPECT_EQ(heard(), "");
}

TEST_F(Maps, PortalsLeadBetweenThePartsAndDoNotPileUp) {
    player.winLevels(LevelId{299});
    maps.levels.setLastSelectedLevel(LevelId{300});
    open(island);
    // Level 300 is open but not won, so the way on is not there yet. The first part has no part
    // before it, so it has no way back either.
    EXPECT_EQ(find(root, "portalNext"), nullptr);
    EXPECT_EQ(find(root, "portalPrev"), nullptr);

    // A refresh builds parts of the map again. An equal number of animated clips before and after
    // shows that the old ones were taken away and not merely covered.
    const int clips = count<AnimSprite>(island);
    root.broadcast(ApplicationSocialDataChanged{});
    EXPECT_EQ(count<AnimSprite>(island), clips);

    player->scores.setScore(LevelId{300}, ONE_STAR);
    island.setAvatarAnimationLevel(LevelId{300});
    open(island);
    // The next level after 300 lies on the other part, so there is no avatar on this one. No walk
    // takes place either, since open() finds MapShow at its usual time.
    EXPECT_EQ(find(root, "player"), nullptr);
    tap("portalNext");
    EXPECT_EQ(heard(), "MainMapPortalNext");

    // The pointer is kept to compare addresses: the buttons are reused when the part changes, so
    // the node that was level1 is expected to answer to level301 afterwards.
    const Node* button = find(root, "level1");
    // There are two parts, 0 and 1. A number beyond them settles on the last one, as the assets
    // checked below show.
    island.setPart(5);
    maps.levels.setLastSelectedLevel(LevelId{301});
    open(island);
    EXPECT_EQ(island.assets(), assets::ASSETS_MAP_MAIN1);
    EXPECT_EQ(find(root, "level301"), button);
    EXPECT_EQ(avatarFrom(LevelId{301}), BESIDE);
    tap("portalPrev");
    EXPECT_EQ(heard(), "MainMapPortalPrev");
}

TEST_F(Maps, AMapShownUnderADialogKeepsItsDetailsHiddenUntilThatCloses) {
    // The overlay is announced before the map is shown, so the map has to remember it and apply it
    // when it opens.
    root.broadcast(ApplicationModalOverlayChanged{true});
    open(island);
    // Relies on the widgets being the topmost layer, which is the last child of the island.
    const Node& widgets = *island.children().back();
    EXPECT_FALSE(find(root, "level1")->shown());
    EXPECT_EQ(widgets.alpha(), 0);

    root.broadcast(ApplicationModalOverlayChanged{false});
    EXPECT_TRUE(find(root, "level1")->shown());
    EXPECT_EQ(widgets.alpha(), 1);
}

TEST_F(Maps, ADragThatStartsOnALevelDoesNotChooseIt) {
    open(island);
    const Point start = find(root, "level1")->boundsIn(root).centre();
    // A travel of 30 is more than the sixteen units after which the scroller treats the touch as a
    // drag, so the release is no longer a tap on the level.
    screen.drag(start, start + Point{0, 30});
    EXPECT_EQ(selected, std::vector<LevelId>{});
}

TEST_F(Maps, TheWheelScrollsTheMapAndLetsGoOfTheLevelUnderIt) {
    open(island);
    const auto place = [this] { return find(root, "level1")->boundsIn(root).centre(); };
    const Point start = place();
    // The finger goes down and up at one point of the screen without moving. Only the wheel moves
    // the map in between, and that must be enough to cancel the press.
    screen.stage.pointerDown(root.toStage(start));
    screen.stage.wheel(root.toStage(start), {0, 1});
    screen.run(1500);
    screen.stage.pointerUp(root.toStage(start));
    EXPECT_EQ(selected, std::vector<LevelId>{});
    // Level 1 starts near the bottom end, so the wheel can move it just one way, down the screen.
    // Half a notch leaves room for the rounding of the glide.
    EXPECT_GT(place().y, start.y + Inertia::WHEEL_NOTCH / 2);
}

TEST_F(Maps, TheIslandHoldsOnlyThePicturesNearTheScreenAndReadsThemBeforeTheyComeIntoSight) {
    PictureStream& stream = kit.images.stream();
    const auto page = [this](int picture) {
        return screen.store.textures().getTexture(ImageFactory::mapBackName(picture)).page();
    };
    // Gives the numbers of the pictures that are ready now. For each one it also checks that the
    // stream and the texture page agree, so each call is a test of its own.
    const auto held = [&] {
        std::set<int> pictures;
        for (int picture = 0; picture < 8; ++picture) {
            EXPECT_EQ(stream.ready(ImageFactory::mapBackName(picture)), !page(picture)->released());
            if (stream.ready(ImageFactory::mapBackName(picture))) {
                pictures.insert(picture);
            }
        }
        return pictures;
    };
    /// Of the images drawn in sight, how many are previews.
    const auto previewsInSight = [&] {
        const Node& scenery = *findType<MapScenery>(root);
        int previews = 0;
        for (const auto& child : scenery.children()) {
            const auto& image = dynamic_cast<const Image&>(*child);
            // Invisible nodes are left out: a picture with a preview has two nodes in one place,
            // and the one that is not in use does not count.
            const bool inSight =
                image.visible() && image.boundsIn(root).overlaps(screen.viewport.visibleArea());
            // A preview is known by a page narrower than that of a full picture. Picture 0 serves
            // as the measure for them all.
            previews += inSight && image.texture().page()->width() < page(0)->width() ? 1 : 0;
        }
        return previews;
    };

    open(island);
    const std::set<int> first = held();
    EXPECT_FALSE(first.empty());
    EXPECT_LE(first.size(), 3);
    EXPECT_EQ(previewsInSight(), 0);

    // Faster than a fling.
    constexpr int FRAMES = 40;
    constexpr double STEP = 800;
    const Point finger{700, 600};
    screen.stage.pointerDown(root.toStage(finger));
    // The finger moves 40 times by 800, 32000 units in all, with one turn of the clock after each
    // move. The previews are counted right after the move and before the clock runs, when the
    // stream has had no time to catch up. Four pictures may be held on the way, against three at
    // rest.
    for (int frame = 1; frame <= FRAMES; ++frame) {
        screen.stage.pointerMove(root.toStage(finger + Point{0, STEP * frame}));
        EXPECT_EQ(previewsInSight(), 0) << frame;
        EXPECT_LE(held().size(), 4) << frame;
        screen.run(test::VirtualTime::TURN);
    }
    screen.stage.pointerUp(root.toStage(finger + Point{0, STEP * FRAMES}));
    screen.run(1000);
    const std::set<int> last = held();
    ASSERT_FALSE(last.empty());
    // The lowest picture held now lies above the highest one held at the start, so the two sets
    // share nothing and the whole first set has been let go.
    EXPECT_GT(*last.begin(), *first.rbegin()) << *last.begin();
    EXPECT_TRUE(page(*first.begin())->released());

    island.hide();
    // The release is not checked until one turn of the clock after the map is hidden.
    screen.run(test::VirtualTime::TURN);
    EXPECT_TRUE(held().empty());
}

TEST_F(Maps, ThePromotionOpensItsGame) {
    maps.promoPicture = Bitmap(200, 100);
    open(cave);
    // The bitmap is 200 wide and the node about 250, so the picture is fitted to its place on the
    // map and not shown at its own size.
    EXPECT_NEAR(find(root, "promo")->width(), 250, 10);
    tap("promo");
    EXPECT_EQ(maps.promoOpened, 1);
}

TEST_F(Maps, AChestComesAliveWithItsLevelAndOpensOnTheTap) {
    // Chest 2 is marked in the saved state beforehand, while the ten levels won are just enough
    // for chest 1, which opens at 10.
    player->cave.setStateChestInMap(2);
    player.winLevels(LevelId{10});
    open(cave);
    EXPECT_EQ(find(root, "chest2"), nullptr);
    EXPECT_EQ(find(root, "messages"), nullptr);
    EXPECT_EQ(find(root, "island")->parent()->position(), (Point{1386, 166}));

    tap("chest1");
    EXPECT_TRUE(player->cave.getStateChestInMap(1));
    // The first tap stores the chest as opened. The second must still choose its level, which is
    // why -1 is expected twice.
    tap("chest1");
    EXPECT_EQ(selected, (std::vector{LevelId{-1}, LevelId{-1}}));
    tap("island");
    // The log has not been read since open(), so it covers all three taps, and exactly one event
    // is expected from them together.
    EXPECT_EQ(heard(), "CaveTreasureShow");
    EXPECT_EQ(player.analytics.count("MAP_BONUS_SHOW"), 1);
}

/// The stones of a map's road, its pads, and the pages that they are drawn from.
struct Road {
    std::vector<Point> stones;
    int pads = 0;
    std::set<const TexturePage*> pages;

    // Looks at the direct children alone. Images named "pad" are counted, and the other images are
    // taken as stones; the pages of both are gathered. Page addresses serve as identities here and
    // are valid while the road exists.
    explicit Road(const Node& road) {
        for (const auto& child : road.children()) {
            if (const auto* image = dynamic_cast<const Image*>(child.get())) {
                pages.insert(image->texture().page().get());
                if (image->name() == "pad") {
                    ++pads;
                } else {
                    stones.push_back(image->position());
                }
            }
        }
    }

    /// Whether some stone lies about halfway from one place to the other.
    [[nodiscard]] bool joins(Point from, Point to) const {
        const Point middle = (from + to) / 2;
        // Half the distance is the limit, and it is exclusive. From (0, 0) to (200, 0) the middle
        // is (100, 0) and the reach 100, so a stone at (150, 0) joins the two, while stones at
        // either end are exactly 100 away and do not.
        const double reach = std::hypot(to.x - from.x, to.y - from.y) / 2;
        return std::ranges::any_of(
            stones, [&](Point stone) { return std::hypot(stone.x - middle.x, stone.y - middle.y) < reach; });
    }
};

TEST_F(Maps, ARoadOfOneBatchJoinsEachPlaceToTheNextAcrossEveryRepeatAndToTheGates) {
    // The road must come from the page that holds the shadow of the level buttons. If a stone or
    // pad came from another page, the set of pages would differ and the road could not be drawn as
    // one batch.
    const TexturePage* atlas = kit.images.uiTexture(assets::MAP_BUTTON_LEVEL_SHADOW).page().get();
    for (const int part : {0, 1}) {
        island.setPart(part);
        open(island);
        std::vector<Point> places;
        // A gate back is the first place of the road where the part has one. Without it the list
        // starts at the part's first level.
        if (const auto gate = MapPortals::previousPlace(MapPart{part})) {
            places.push_back(*gate);
        }
        for (LevelId level = MapPart{part}.first(); level <= MapPart{part}.last(); ++level) {
            places.push_back(find(root, fmt::format("level{}", level))->position());
        }
        // The place of the gate ahead depends on how far the last level lies below the top of the
        // sector, so this needs that level to be the last entry of the list.
        places.push_back(MapPortals::nextPlace(LevelPath::MAIN_MAP_SECTOR_TOPDISP - places.back().y));

        const Road road(*find(root, "road"));
        EXPECT_EQ(road.pages, std::set{atlas});
        EXPECT_EQ(road.pads, MapPart::LEVELS);
        // Compares neighbours, so it starts at the second place. The pairs include the gate back
        // to the first level and the last level to the gate ahead.
        for (std::size_t place = 1; place < places.size(); ++place) {
            EXPECT_TRUE(road.joins(places[place - 1], places[place]))
                << "part " << part << ", place " << place;
        }
        island.hide();
    }

    open(cave);
    const Road road(*find(root, "road"));
    EXPECT_EQ(road.pages, std::set{atlas});
    // The expected places of the chests are read from the clip directly and not from the nodes of
    // the cave. The points are numbered like the chests, from 1.
    const auto chests = MapTemplate(screen.clips, "BonusMapTemplate").points();
    for (int chest = 2; chest <= BonusMap::LEVELS_MAX; ++chest) {
        EXPECT_TRUE(road.joins(chests.at(chest - 1), chests.at(chest))) << "chest " << chest;
    }
}

TEST(MapLands, ALieNamesItsGroundByTheRedOfEachPixel) {
    // One pixel each, from the left: red and alpha.
    const std::vector<std::pair<int, int>> pixels{{40, 255},  {80, 255},  {120, 255}, {160, 255}, {200, 255},
                                                  {240, 255}, {58, 255},  {63, 255},  {255, 255}, {0, 255},
                                                  {15, 255},  {200, 127}, {200, 128}, {0, 0}};
    // A red belongs to the nearest of 40, 80, 120, 160, 200 and 240. So 58 is 18 from trail and 22
    // from sand and reads as trail, while 63 reads as sand. 255 is 15 above sky and still counts,
    // but 15 is 25 below trail and names nothing. Alpha must be at least 128: the same red 200 is
    // unknown at 127 and water at 128.
    const std::vector<Ground> grounds{Ground::Trail, Ground::Sand,    Ground::Snow,    Ground::Cliff,
                                      Ground::Water, Ground::Sky,     Ground::Trail,   Ground::Sand,
                                      Ground::Sky,   Ground::Unknown, Ground::Unknown, Ground::Unknown,
                                      Ground::Water, Ground::Unknown};
    Bitmap lie(static_cast<int>(pixels.size()), 2);
    for (int x = 0; x < lie.width(); ++x) {
        const auto [red, alpha] = pixels[static_cast<std::size_t>(x)];
        lie.pixel(x, 0)[0] = static_cast<std::uint8_t>(red);
        lie.pixel(x, 0)[3] = static_cast<std::uint8_t>(alpha);
        // The bottom row is sky throughout.
        lie.pixel(x, 1)[0] = 240;
        lie.pixel(x, 1)[3] = 255;
    }
    // Picture 0 has an empty bitmap and picture 1 the lie. That gives the last loop three kinds of
    // nothing: a number below zero, a picture without a lie, and a number past the end.
    const MapLand land({Bitmap{}, lie});
    const double across = 1.0 / lie.width();
    for (std::size_t x = 0; x < pixels.size(); ++x) {
        // Aims at the middle of each pixel. With 14 pixels the first middle is at 0.5 / 14, about
        // 0.036, and 0.25 is the middle of the upper of two rows.
        EXPECT_EQ(land.at(1, {(static_cast<double>(x) + 0.5) * across, 0.25}), grounds[x]) << "pixel " << x;
    }
    // Beyond its edges a picture's lie reads on from its nearest pixel.
    EXPECT_EQ(land.at(1, {-0.5, -0.5}), Ground::Trail);
    // A share of 1 is just past the last pixel and falls back to it. In the top row that is the
    // pixel with red 0 and alpha 0, so the ground is unknown.
    EXPECT_EQ(land.at(1, {1, 0}), Ground::Unknown);
    // Half the height is where the second of the two rows begins, so this reads the row of sky.
    EXPECT_EQ(land.at(1, {1.5, 0.5}), Ground::Sky);
    EXPECT_EQ(land.at(1, {0.5 * across, 1}), Ground::Sky);
    // A picture without a lie, or none at all, knows nothing.
    for (const int picture : {-1, 0, 2}) {
        EXPECT_EQ(land.at(picture, {0.5, 0.5}), Ground::Unknown) << "picture " << picture;
    }
}

/// Both parts of the main map over lies of the test's own, in which every kind of ground comes up on each
/// picture, and each picture's top and bottom rows differ from those of its neighbours.
class RoadGround : public Maps {
protected:
    static constexpr int LIE_WIDTH = 4;
    static constexpr int LIE_HEIGHT = 16;
    static constexpr int PICTURES_A_PART = 8;

    /// By kind of ground, from trail to sky: its red in a lie, and the pictures that the road lays on it.
    struct Kind {
        int red;
        std::string_view material;
    };
    // The index is the number of the kind that kindAt returns. Trail and cliff share the stones,
    // and water and sky share the planks, so a change of ground need not be a change of material.
    static constexpr std::array<Kind, 6> KINDS{{{40, "map_road_stone"},
                                                {80, "map_road_sand"},
                                                {120, "map_road_snow"},
                                                {160, "map_road_stone"},
                                                {200, "map_road_plank"},
                                                {240, "map_road_plank"}}};
    // These two are positions in KINDS and have to follow its order.
    static constexpr std::size_t WATER = 4;
    static constexpr std::size_t SKY = 5;

    // The lies are laid down before a test opens the map. There are 16 of them, map_land0 to
    // map_land15, with eight for each part.
    RoadGround() {
        for (int picture = 0; picture < 2 * PICTURES_A_PART; ++picture) {
            Bitmap lie(LIE_WIDTH, LIE_HEIGHT);
            for (int row = 0; row < LIE_HEIGHT; ++row) {
                for (int column = 0; column < LIE_WIDTH; ++column) {
                    lie.pixel(column, row)[0] =
                        static_cast<std::uint8_t>(KINDS.at(kindAt(picture, column, row)).red);
                    lie.pixel(column, row)[3] = 255;
                }
            }
            maps.lies[fmt::format("map_land{}", picture)] = std::move(lie);
        }
    }

    // Numbers the kinds from 0 to 5. For picture 0 the top row is 0 and the bottom row 3; for
    // picture 1 they are 2 and 5, so a seam read from the wrong picture gives the wrong kind. The
    // 14 rows between run through all six kinds in each half, with the right half three kinds
    // ahead: in row 1 of picture 0 the left is 1 and the right 4.
    static std::size_t kindAt(int picture, int column, int row) {
        if (row == 0) {
            return static_cast<std::size_t>(2 * picture) % KINDS.size();
        }
        if (row == LIE_HEIGHT - 1) {
            return static_cast<std::size_t>(2 * picture + 3) % KINDS.size();
        }
        return static_cast<std::size_t>(picture + row + (column < LIE_WIDTH / 2 ? 0 : 3)) % KINDS.size();
    }

    template <typename T>
    [[nodiscard]] static T* first(Node& below) {
        auto* found = dynamic_cast<T*>(&below);
        for (const auto& child : below.children()) {
            // Once something is found, the remaining children are passed over without a search, so
            // the earliest match in the tree wins.
            found = found != nullptr ? found : first<T>(*child);
        }
        return found;
    }

    [[nodiscard]] static Point onStage(const Node& piece) {
        return piece.parent()->toStage(piece.position());
    }

    /// The kind of ground at that point of the stage, by the picture that is drawn there; past the first or
    /// the last picture, by its nearest row.
    [[nodiscard]] std::size_t kindUnder(Point onStage) {
        // A picture that has a preview stands on two nodes, the preview and the picture, at one place.
        std::vector<Rect> pictures;
        for (const auto& node : first<MapScenery>(root)->children()) {
            // Nodes that follow each other at the same height are the preview and the picture of
            // one place and are entered once. Otherwise the index would no longer be the number of
            // the picture.
            if (const Rect drawn = node->stageBounds(); pictures.empty() || pictures.back().y != drawn.y) {
                pictures.push_back(drawn);
            }
        }
        // Picture 0 is the lowest on the stage and y grows downwards. A point above the last
        // picture takes the last, and any other starts with picture 0, which stands if the loop
        // finds nothing.
        std::size_t under = onStage.y < pictures.back().y ? pictures.size() - 1 : 0;
        for (std::size_t picture = 0; picture < pictures.size(); ++picture) {
            // The upper edge belongs to a picture and the lower edge to the one below it, so a
            // point on a seam has one answer.
            if (onStage.y >= pictures[picture].y &&
                onStage.y < pictures[picture].y + pictures[picture].height) {
                under = picture;
            }
        }
        const Rect drawn = pictures[under];
        const auto cell = [](double share, int cells) {
            // Rounds down before clamping. With 16 cells a share of 0.5 gives cell 8, 1.0 gives 16
            // and is drawn back to 15, and -0.2 gives -4 and becomes 0.
            return std::clamp(static_cast<int>(std::floor(share * cells)), 0, cells - 1);
        };
        // The second part goes on where the first ends: its third picture is 8 + 2, number 10.
        const int picture = island.part() * PICTURES_A_PART + static_cast<int>(under);
        return kindAt(picture, cell((onStage.x - drawn.x) / drawn.width, LIE_WIDTH),
                      cell((onStage.y - drawn.y) / drawn.height, LIE_HEIGHT));
    }

    /// What a stone or pad should be laid with, by the ground under its face: a pad's deck reaches 100 by 46
    /// from its middle, a stone's 42 by 30 at full size. Planks wherever any of it lies over water or sky,
    /// else what lies under its middle.
    [[nodiscard]] std::string_view materialUnder(const Image& piece) {
        // A pad's reach is fixed, while a stone's follows its scale: at 0.5 it is 21 by 15.
        const Size reach =
            piece.name() == "pad" ? Size{100, 46} : Size{42 * piece.scaleX(), 30 * piece.scaleY()};
        const std::size_t middle = kindUnder(onStage(piece));
        // Samples the rim at eight points, 45 degrees apart. For a pad the point at 45 degrees
        // lies about 71 across and 33 down from the middle. The first point over water or sky
        // decides, and it does not matter which of the two it is, as both ask for planks.
        for (const double turn : {0, 45, 90, 135, 180, 225, 270, 315}) {
            const double radians = turn * std::numbers::pi / 180;
            const Point rim =
                piece.position() + Point{std::cos(radians) * reach.width, std::sin(radians) * reach.height};
            if (const std::size_t kind = kindUnder(piece.parent()->toStage(rim));
                kind == WATER || kind == SKY) {
                return KINDS.at(kind).material;
            }
        }
        // The middle needs no test of its own for water or sky, since its material is then planks
        // already.
        return KINDS.at(middle).material;
    }

    // Textures are compared by their page and upper left corner and not by address, so a copy that
    // was put aside earlier still equals the picture it was taken from.
    [[nodiscard]] static bool same(const Texture& one, const Texture& other) {
        return one.page() == other.page() && one.coordinates().left == other.coordinates().left &&
               one.coordinates().top == other.coordinates().top;
    }
    [[nodiscard]] bool looksLike(const Texture& texture, std::string_view picture) const {
        return same(texture, kit.images.uiTexture(picture));
    }

    /// Whether a stone or pad is one of the pictures of that material.
    [[nodiscard]] bool laidWith(const Image& piece, std::string_view material) const {
        if (piece.name() == "pad") {
            return looksLike(piece.texture(), fmt::format("{}_pad", material));
        }
        // Stones come in three looks per material, such as map_road_sand0 to map_road_sand2. Any
        // of them will do here; the tests check separately that a stone keeps its look.
        return std::ranges::any_of(std::array{0, 1, 2}, [&](int look) {
            return looksLike(piece.texture(), fmt::format("{}{}", material, look));
        });
    }

    /// The stones and pads of the road, and any pictures that they are leaving.
    [[nodiscard]] std::vector<Image*> pieces() {
        std::vector<Image*> found;
        for (const auto& child : find(root, "road")->children()) {
            // Casts to a reference, so a child of the road that is not an image throws and fails
            // the test instead of being skipped.
            found.push_back(&dynamic_cast<Image&>(*child));
        }
        return found;
    }

    /// Each stone and pad that lies in another material than the ground under it asks for, or not whole.
    [[nodiscard]] std::vector<std::string> misplaced() {
        std::vector<std::string> wrong;
        for (const Image* piece : pieces()) {
            const Point place = onStage(*piece);
            const std::string_view wanted = materialUnder(*piece);
            // A piece that is still fading counts as wrong even in the right material. An empty
            // list therefore also means that no change is under way.
            if (!laidWith(*piece, wanted) || piece->alpha() != 1) {
                wrong.push_back(
                    fmt::format("{} at {:.0f}, {:.0f} is not {}", piece->name(), place.x, place.y, wanted));
            }
        }
        return wrong;
    }

    // Moves the map at once, without a glide, so the ground under the road has changed as soon as
    // this returns.
    void scrollTo(LevelId level) {
        first<MapScroller>(root)->centreOn(find(root, fmt::format("level{}", level))->y());
    }

    // How long a stone takes to change its picture. The tests run 50 more to be past the end.
    static constexpr Millis CHANGE_TIME = 200;
};

TEST_F(RoadGround, EachStoneAndPadIsLaidForTheGroundDrawnUnderItAsTheMapScrolls) {
    for (const int part : {0, 1}) {
        island.setPart(part);
        open(island);
        EXPECT_EQ(misplaced(), std::vector<std::string>{}) << "part " << part;
        // The road stays as it is laid for the whole part. Stones change their pictures but are
        // neither added nor taken away, and this number is held against each later step.
        const std::size_t laid = pieces().size();
        const MapPart shown{part};
        int changed = 0;
        // Up the part in steps, to its top, and back down at once.
        for (const LevelId level : {shown.first() + 40, shown.first() + 80, shown.first() + 160, shown.last(),
                                    shown.first() + 150}) {
            // Textures and places are copied before the scroll, because the images themselves are
            // altered by it. The materials are worked out anew as well, since the scenery moves at
            // another pace than the road and different ground slides under each stone.
            std::vector<Texture> looks;
            std::vector<std::string_view> wanted;
            std::vector<Point> places;
            for (const Image* piece : pieces()) {
                looks.push_back(piece->texture());
                wanted.push_back(materialUnder(*piece));
                places.push_back(piece->position());
            }
            scrollTo(level);
            screen.run(CHANGE_TIME + 50);

            const std::string where = fmt::format("part {}, level {}", part, level);
            EXPECT_EQ(misplaced(), std::vector<std::string>{}) << where;
            const auto now = pieces();
            // An equal count shows that the pictures being left were removed once their change was
            // over.
            ASSERT_EQ(now.size(), laid) << where;
            for (std::size_t piece = 0; piece < laid; ++piece) {
                EXPECT_EQ(now[piece]->position(), places[piece]) << where;
                // Where the material asked for is the same as before, the very same look must
                // remain, and not just another stone of that material. A stone that goes from
                // trail to cliff falls under this too.
                if (materialUnder(*now[piece]) == wanted[piece]) {
                    EXPECT_TRUE(same(now[piece]->texture(), looks[piece])) << where << ", piece " << piece;
                } else {
                    ++changed;
                }
            }
        }
        // Keeps the test from passing without proof: if the scenery stood still under the road,
        // the checks above would hold with nothing changed.
        EXPECT_GT(changed, 100) << "part " << part;
        island.hide();
    }
}

TEST_F(RoadGround, AStoneThatChangesFadesFromItsOldPictureAndTurnsBackWithTheMap) {
    open(island);
    scrollTo(LevelId{60});
    screen.run(CHANGE_TIME + 50);
    // These pointers are used throughout the test. They stay good because a stone keeps its node
    // and changes just its texture.
    const auto laid = pieces();
    std::vector<Texture> looks;
    std::vector<std::string_view> wanted;
    for (const Image* piece : laid) {
        looks.push_back(piece->texture());
        wanted.push_back(materialUnder(*piece));
    }

    // No time runs between this and the checks below, so they see the very first moment of the
    // change.
    scrollTo(LevelId{180});
    // At first each changing stone still shows its old picture whole, in its place.
    const auto changing = pieces();
    std::size_t changed = 0;
    for (std::size_t piece = 0; piece < laid.size(); ++piece) {
        if (materialUnder(*laid[piece]) != wanted[piece]) {
            ++changed;
            // The copies that show the old pictures are added behind the laid pieces, so the
            // search begins after those. A copy has to match in place, turn and scale, or the
            // stone would seem to jump as the change begins.
            EXPECT_TRUE(std::ranges::any_of(std::span(changing).subspan(laid.size()),
                                            [&](const Image* old) {
                                                return same(old->texture(), looks[piece]) &&
                                                       old->alpha() == 1 &&
                                                       old->position() == laid[piece]->position() &&
                                                       old->rotation() == laid[piece]->rotation() &&
                                                       old->scaleX() == laid[piece]->scaleX();
                                            }))
                << "piece " << piece;
        }
    }
    EXPECT_GT(changed, 100);
    // One copy for each changed stone and none for the others.
    EXPECT_EQ(changing.size(), laid.size() + changed);

    // Back before the change is done: the old pictures, which still show whole, stay, and the copies go.
    screen.run(CHANGE_TIME / 2);
    scrollTo(LevelId{60});
    const auto turning = pieces();
    for (std::size_t piece = 0; piece < laid.size(); ++piece) {
        // Searches all the pieces, because at this moment the old look may be shown whole by the
        // stone itself or by another image at its place.
        EXPECT_TRUE(std::ranges::any_of(turning,
                                        [&](const Image* shown) {
                                            return same(shown->texture(), looks[piece]) &&
                                                   shown->alpha() == 1 &&
                                                   shown->position() == laid[piece]->position();
                                        }))
            << "piece " << piece;
    }
    screen.run(CHANGE_TIME + 50);
    EXPECT_EQ(misplaced(), std::vector<std::string>{});
    const auto back = pieces();
    ASSERT_EQ(back.size(), laid.size());
    for (std::size_t piece = 0; piece < laid.size(); ++piece) {
        // Compares with the looks noted at the start: after the turn back each stone has its
        // former picture, and not another look of the same material.
        EXPECT_TRUE(same(back[piece]->texture(), looks[piece])) << "piece " << piece;
    }

    scrollTo(LevelId{180});
    screen.run(CHANGE_TIME + 50);
    EXPECT_EQ(misplaced(), std::vector<std::string>{});
    EXPECT_EQ(pieces().size(), laid.size());
}

TEST_F(RoadGround, AStoneTurningBackGoesOnToTheNewGroundWhenTheMapMovesThereAgain) {
    open(island);
    scrollTo(LevelId{60});
    screen.run(CHANGE_TIME + 50);
    // Each pair: how long the change runs before the map turns back, and how long the turn back runs before
    // the map moves on again.
    for (const auto& [forth, back] :
         {std::pair<Millis, Millis>{CHANGE_TIME / 2, 0}, {CHANGE_TIME / 4, 20}, {CHANGE_TIME * 3 / 4, 40}}) {
        // With a change time of 200 the three rounds run 100 and 0, 50 and 20, then 150 and 40.
        // They turn back halfway, early and late, and the first moves on again without any time in
        // between.
        scrollTo(LevelId{180});
        screen.run(forth);
        scrollTo(LevelId{60});
        screen.run(back);
        scrollTo(LevelId{180});
        screen.run(CHANGE_TIME + 50);
        EXPECT_EQ(misplaced(), std::vector<std::string>{}) << forth << ", " << back;
        // Brings the road back to rest at level 60, so that each round begins from the same state.
        scrollTo(LevelId{60});
        screen.run(CHANGE_TIME + 50);
    }
}

class MapScrolling : public test::UiFixture {
protected:
    static constexpr Point FINGER{700, 1200};

    /// How far the content has moved from its start.
    [[nodiscard]] double offset() const { return scroller->y() - screen.viewport.totalBottom; }

    // The root owns the scroller. The pointer can be set to a newer one, and offset() then reads
    // that.
    MapScroller* scroller = &root.add<MapScroller>(screen.viewport, 5000);
};

TEST_F(MapScrolling, ADragBeginsAfterSixteenUnitsAndGlidesToAWholeUnit) {
    // A long way sideways does not count, and 16.9 upright is not yet enough, so the content must
    // not stir.
    screen.drag(FINGER, FINGER + Point{600, 16.9});
    screen.run(500);
    EXPECT_EQ(offset(), 0);

    screen.drag(FINGER, FINGER + Point{0, 18}, 1);
    // The content has covered half of the finger's 18 units when the finger lifts; the glide does
    // the rest. The pause holds it at this place, and after the resume it runs on to 131, a whole
    // unit.
    EXPECT_EQ(offset(), 9);
    root.broadcast(ApplicationPause{});
    screen.run(500);
    EXPECT_EQ(offset(), 9);
    root.broadcast(ApplicationResume{});
    screen.run(2000);
    EXPECT_EQ(offset(), 131);
}

TEST_F(MapScrolling, TheWheelGlidesToAWholeUnitWithinTheEndsOfADrag) {
    const auto turn = [this](double notches) {
        screen.stage.wheel(root.toStage(FINGER), {0, notches});
        screen.run(2000);
    };
    // The content is at its start, so a turn this way has nowhere to go.
    turn(-1);
    EXPECT_EQ(offset(), 0);
    turn(1);
    EXPECT_GT(offset(), Inertia::WHEEL_NOTCH * 0.9);
    // The glide may stop a little short of a full notch because it ends on a whole unit, but it
    // must not go beyond.
    EXPECT_LE(offset(), Inertia::WHEEL_NOTCH);
    EXPECT_EQ(offset(), std::trunc(offset()));
    // Quick turns add up, as far as the end.
    for (int notch = 0; notch < 30; ++notch) {
        screen.stage.wheel(root.toStage(FINGER), {0, 1});
        screen.run(50);
    }
    screen.run(3000);
    EXPECT_EQ(offset(), 5000 - DESIGN_HEIGHT);

    // While touches are locked the wheel is ignored too. The turn points away from the end, so it
    // would show if it were taken.
    root.setTouchable(false);
    turn(-1);
    EXPECT_EQ(offset(), 5000 - DESIGN_HEIGHT);
}

TEST_F(MapScrolling, ItStopsAtTheEndsAndContentShorterThanTheScreenStaysPut) {
    screen.drag(FINGER, FINGER + Point{0, 800}, 2);
    screen.run(2000);
    EXPECT_EQ(offset(), 5000 - DESIGN_HEIGHT);

    // The new scroller's content is shorter than the screen, which leaves no range at all, so
    // neither direction may move it.
    scroller = &root.add<MapScroller>(screen.viewport, 1500);
    for (const double step : {300, -300}) {
        screen.drag(FINGER, FINGER + Point{0, step});
        screen.run(500);
        EXPECT_EQ(offset(), 0);
    }
}

TEST_F(MapScrolling, ThePicturesSpanExactlyTheScrollRange) {
    const Viewport& viewport = screen.viewport;
    const double bottom = viewport.totalBottom;
    constexpr int PICTURES = 8;
    const double pictures = PICTURES * MapScenery::PICTURE_SIZE;
    for (const double content : {5000.0, 40000.0}) {
        // The scroller's y at the far end of its range, where the top of the content meets the top
        // of the view.
        const double top = bottom + content - viewport.totalHeight;
        EXPECT_DOUBLE_EQ(MapScenery::parallaxY(viewport, PICTURES, content, bottom), bottom) << content;
        // At that end the pictures' upper edge lies exactly on the top of the view, so no gap
        // shows. At the start they sit on the bottom edge in the same way.
        EXPECT_DOUBLE_EQ(MapScenery::parallaxY(viewport, PICTURES, content, top) - pictures,
                         viewport.totalTop)
            << content;
        const double halfway = MapScenery::parallaxY(viewport, PICTURES, content, (bottom + top) / 2);
        // Checks that the way between is even: halfway through the content, half of the pictures'
        // spare height has passed, whether the content is 5000 or 40000 high.
        EXPECT_DOUBLE_EQ(halfway - bottom, (pictures - viewport.totalHeight) / 2) << content;
    }
}

TEST(MapScenery, ThePicturesInSightAndThoseAheadAreHeldNearestFirst) {
    constexpr double SIZE = MapScenery::PICTURE_SIZE;
    struct Case {
        double low;
        double high;
        double direction;
        int count;
        std::vector<int> wanted;
    };
    // The order is part of what is expected: the pictures in sight come first, from the lowest,
    // then the one ahead. From 2000 to 4000 pictures 1 and 2 are in sight; going up adds 3, going
    // down adds 0. At rest a view that ends at 1400 already wants picture 1, while one that keeps
    // 500 clear of both edges of picture 2 wants nothing else.
    const auto cases = std::to_array<Case>({
        // At rest, a little on both sides.
        {0, 1400, 0, 8, {0, 1}},
        {2 * SIZE + 500, 3 * SIZE - 500, 0, 8, {2}},
        // A whole picture ahead, and a little behind.
        {2000, 4000, 1, 8, {1, 2, 3}},
        {2000, 4000, -1, 8, {1, 2, 0}},
        // Nothing beyond the ends.
        {3000, 5000, 1, 3, {1, 2}},
        {0, 2000, -1, 8, {0, 1}},
    });
    for (const Case& c : cases) {
        EXPECT_EQ(MapScenery::wanted(c.low, c.high, c.direction, c.count), c.wanted)
            << c.low << " to " << c.high << " travelling " << c.direction;
    }
}

TEST_F(MapScrolling, ALockUnderTheFingerEndsTheDragWithoutAGlide) {
    screen.stage.pointerDown(root.toStage(FINGER));
    screen.stage.pointerMove(root.toStage(FINGER + Point{0, 100}));
    root.setTouchable(false);
    // The touch is locked by now, so neither this move nor the lift may count. The content stays
    // at 50, half of the first 100, and does not glide on.
    screen.stage.pointerMove(root.toStage(FINGER + Point{0, 300}));
    screen.stage.pointerUp(root.toStage(FINGER + Point{0, 300}));
    screen.run(500);
    EXPECT_EQ(offset(), 50);
}

} // namespace
} // namespace lumora
