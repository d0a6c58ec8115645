#include "core/application_events.hpp"
#include "display/clips/clip_library.hpp"
#include "flow/map/level_path.hpp"
#include "flow/map/map_portals.hpp"
#include "flow/map/map_progress.hpp"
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
#include <set>

namespace lumora {
namespace {

constexpr int ONE_STAR = 1000;

/// 340 main levels, and chests that wait for every tenth.
LevelSet catalogue() {
    const auto level = [](const std::string& more) {
        return "moveLimit = 10\nscore = [1000, 2000, 3000]\n" + more + "\n[board]\no o o\n";
    };
    LevelSet levels;
    for (LevelId id = FIRST_LEVEL; id <= LevelId{340}; ++id) {
        levels.add(id, level(""));
    }
    for (int chest = 1; chest <= BonusMap::LEVELS_MAX; ++chest) {
        levels.add(LevelId{-chest}, level(fmt::format("levelChestOpen = {}", 10 * chest)));
    }
    return levels;
}

class Maps : public test::UiFixture {
protected:
    Maps()
        : UiFixture({.groups = {{assets::ASSETS_START, assets::ASSETS_MAIN, assets::ASSETS_MAP_MAIN0,
                                 assets::ASSETS_MAP_MAIN1, assets::ASSETS_MAP_BONUS}}}) {
        listen<ApplicationModuleConstructed, MapShow, MainMapPortalPrev, MainMapPortalNext,
               CaveTreasureShow>();
        root.on<MapSelectLevel>([this](const MapSelectLevel& event) { selected.push_back(event.level); });
    }

    void open(Map& map) {
        map.show();
        screen.run(2300);
        EXPECT_EQ(heard(), "ApplicationModuleConstructed MapShow");
    }

    [[nodiscard]] Point onScreen(std::string_view name) {
        const Node& node = *find(root, name);
        return root.toLocal(node.parent()->toStage(node.position()));
    }

    [[nodiscard]] Point avatarFrom(LevelId level) {
        const Point offset = onScreen("player") - onScreen("level" + std::to_string(level.value()));
        return {nearest(offset.x), nearest(offset.y)};
    }

    template <typename T>
    [[nodiscard]] int count(const Node& below) const {
        int found = dynamic_cast<const T*>(&below) != nullptr ? 1 : 0;
        for (const auto& child : below.children()) {
            found += count<T>(*child);
        }
        return found;
    }

    static constexpr Point BESIDE{-125, -30};

    test::TestMaps maps{screen, player, kit, catalogue()};
    MainMap& island = maps.island;
    BonusMap& cave = maps.cave;
    std::vector<LevelId> selected;
};

TEST_F(Maps, ALevelIsOpenOnceItOrTheOneBeforeItIsWon) {
    const auto state = [&](LevelId level) {
        return levelStates(MapPart::of(level), maps.levels, player->scores)[MapPart::placeOf(level)];
    };
    player->scores.setScore(LevelId{1}, 999);
    player->scores.setScore(LevelId{2}, 2000);
    player->scores.setScore(LevelId{50}, 3000);
    EXPECT_FALSE(state(LevelId{341}).open);
    player->scores.setScore(LevelId{340}, ONE_STAR);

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
    const auto player = [](std::string avatar, int level, std::pair<int, int> score) {
        return SocialFriend{.url = std::move(avatar),
                            .levelMax = LevelId{level},
                            .scores = {{LevelId{score.first}, score.second}}};
    };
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
    EXPECT_EQ(marks.points(), (std::map<int, Point>{{0, {}}, {1, {10.3, -20}}, {2, {30, 0}}}));

    const auto scenery = marks.objects(MapTemplate::MAP_SPRITE, 1);
    ASSERT_EQ(scenery.size(), 1);
    EXPECT_EQ(scenery[0].name, "cave_place_1");
    EXPECT_EQ(scenery[0].scale, (Point{2, 2}));
}

TEST_F(Maps, TheIslandOpensOnTheChosenLevelAndTakesTapsOnOpenLevelsOnly) {
    player.winLevels(LevelId{120});
    maps.levels.setLastSelectedLevel(LevelId{121});
    island.show();
    screen.run(2100);
    tap("level121");
    EXPECT_FALSE(maps.backKey.keysEnabled());

    screen.run(200);
    EXPECT_TRUE(maps.backKey.keysEnabled());
    EXPECT_NEAR(onScreen("level121").y, DESIGN_CENTRE.y, 1e-6);
    EXPECT_EQ(avatarFrom(LevelId{121}), BESIDE);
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
    screen.run(2150);
    EXPECT_EQ(avatarFrom(LevelId{27}), BESIDE);
    EXPECT_NEAR(onScreen("level27").y, DESIGN_CENTRE.y, 1e-6);

    screen.run(950);
    EXPECT_EQ(heard(), "ApplicationModuleConstructed");
    screen.run(50);
    EXPECT_EQ(heard(), "MapShow");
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
    player.winLevels(LevelId{12});
    root.broadcast(ApplicationProgressDataChanged{});
    screen.run(1300);
    EXPECT_EQ(avatarFrom(LevelId{13}), BESIDE);
    EXPECT_TRUE(island.touchEnabled());
    EXPECT_TRUE(maps.backKey.keysEnabled());
    EXPECT_TRUE(find(root, "cave")->shown());

    heard();
    island.show();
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
    EXPECT_EQ(find(root, "portalNext"), nullptr);
    EXPECT_EQ(find(root, "portalPrev"), nullptr);

    const int clips = count<AnimSprite>(island);
    root.broadcast(ApplicationSocialDataChanged{});
    EXPECT_EQ(count<AnimSprite>(island), clips);

    player->scores.setScore(LevelId{300}, ONE_STAR);
    island.setAvatarAnimationLevel(LevelId{300});
    open(island);
    EXPECT_EQ(find(root, "player"), nullptr);
    tap("portalNext");
    EXPECT_EQ(heard(), "MainMapPortalNext");

    const Node* button = find(root, "level1");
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
    root.broadcast(ApplicationModalOverlayChanged{true});
    open(island);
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
    screen.drag(start, start + Point{0, 30});
    EXPECT_EQ(selected, std::vector<LevelId>{});
}

TEST_F(Maps, TheWheelScrollsTheMapAndLetsGoOfTheLevelUnderIt) {
    open(island);
    const auto place = [this] { return find(root, "level1")->boundsIn(root).centre(); };
    const Point start = place();
    screen.stage.pointerDown(root.toStage(start));
    screen.stage.wheel(root.toStage(start), {0, 1});
    screen.run(1500);
    screen.stage.pointerUp(root.toStage(start));
    EXPECT_EQ(selected, std::vector<LevelId>{});
    EXPECT_GT(place().y, start.y + Inertia::WHEEL_NOTCH / 2);
}

TEST_F(Maps, ThePromotionOpensItsGame) {
    maps.promoPicture = Bitmap(200, 100);
    open(cave);
    EXPECT_NEAR(find(root, "promo")->width(), 250, 10);
    tap("promo");
    EXPECT_EQ(maps.promoOpened, 1);
}

TEST_F(Maps, AChestComesAliveWithItsLevelAndOpensOnTheTap) {
    player->cave.setStateChestInMap(2);
    player.winLevels(LevelId{10});
    open(cave);
    EXPECT_EQ(find(root, "chest2"), nullptr);
    EXPECT_EQ(find(root, "messages"), nullptr);
    EXPECT_EQ(find(root, "island")->parent()->position(), (Point{1386, 166}));

    tap("chest1");
    EXPECT_TRUE(player->cave.getStateChestInMap(1));
    tap("chest1");
    EXPECT_EQ(selected, (std::vector{LevelId{-1}, LevelId{-1}}));
    tap("island");
    EXPECT_EQ(heard(), "CaveTreasureShow");
    EXPECT_EQ(player.analytics.count("MAP_BONUS_SHOW"), 1);
}

/// The stones of a map's road, its pads, and the pages that they are drawn from.
struct Road {
    std::vector<Point> stones;
    int pads = 0;
    std::set<const TexturePage*> pages;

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
        const double reach = std::hypot(to.x - from.x, to.y - from.y) / 2;
        return std::ranges::any_of(
            stones, [&](Point stone) { return std::hypot(stone.x - middle.x, stone.y - middle.y) < reach; });
    }
};

TEST_F(Maps, ARoadOfOneBatchJoinsEachPlaceToTheNextAcrossEveryRepeatAndToTheGates) {
    const TexturePage* atlas = kit.images.uiTexture(assets::MAP_BUTTON_LEVEL_SHADOW).page().get();
    for (const int part : {0, 1}) {
        island.setPart(part);
        open(island);
        std::vector<Point> places;
        if (const auto gate = MapPortals::previousPlace(MapPart{part})) {
            places.push_back(*gate);
        }
        for (LevelId level = MapPart{part}.first(); level <= MapPart{part}.last(); ++level) {
            places.push_back(find(root, fmt::format("level{}", level))->position());
        }
        places.push_back(MapPortals::nextPlace(LevelPath::MAIN_MAP_SECTOR_TOPDISP - places.back().y));

        const Road road(*find(root, "road"));
        EXPECT_EQ(road.pages, std::set{atlas});
        EXPECT_EQ(road.pads, MapPart::LEVELS);
        for (std::size_t place = 1; place < places.size(); ++place) {
            EXPECT_TRUE(road.joins(places[place - 1], places[place]))
                << "part " << part << ", place " << place;
        }
        island.hide();
    }

    open(cave);
    const Road road(*find(root, "road"));
    EXPECT_EQ(road.pages, std::set{atlas});
    const auto chests = MapTemplate(screen.clips, "BonusMapTemplate").points();
    for (int chest = 2; chest <= BonusMap::LEVELS_MAX; ++chest) {
        EXPECT_TRUE(road.joins(chests.at(chest - 1), chests.at(chest))) << "chest " << chest;
    }
}

class MapScrolling : public test::UiFixture {
protected:
    static constexpr Point FINGER{700, 1200};

    /// How far the content has moved from its start.
    [[nodiscard]] double offset() const { return scroller->y() - screen.viewport.totalBottom; }

    MapScroller* scroller = &root.add<MapScroller>(screen.viewport, 5000);
};

TEST_F(MapScrolling, ADragBeginsAfterSixteenUnitsAndGlidesToAWholeUnit) {
    screen.drag(FINGER, FINGER + Point{600, 16.9});
    screen.run(500);
    EXPECT_EQ(offset(), 0);

    screen.drag(FINGER, FINGER + Point{0, 18}, 1);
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
    turn(-1);
    EXPECT_EQ(offset(), 0);
    turn(1);
    EXPECT_GT(offset(), Inertia::WHEEL_NOTCH * 0.9);
    EXPECT_LE(offset(), Inertia::WHEEL_NOTCH);
    EXPECT_EQ(offset(), std::trunc(offset()));
    // Quick turns add up, as far as the end.
    for (int notch = 0; notch < 30; ++notch) {
        screen.stage.wheel(root.toStage(FINGER), {0, 1});
        screen.run(50);
    }
    screen.run(3000);
    EXPECT_EQ(offset(), 5000 - DESIGN_HEIGHT);

    root.setTouchable(false);
    turn(-1);
    EXPECT_EQ(offset(), 5000 - DESIGN_HEIGHT);
}

TEST_F(MapScrolling, ItStopsAtTheEndsAndContentShorterThanTheScreenStaysPut) {
    screen.drag(FINGER, FINGER + Point{0, 800}, 2);
    screen.run(2000);
    EXPECT_EQ(offset(), 5000 - DESIGN_HEIGHT);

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
        const double top = bottom + content - viewport.totalHeight;
        EXPECT_DOUBLE_EQ(MapScenery::parallaxY(viewport, PICTURES, content, bottom), bottom) << content;
        EXPECT_DOUBLE_EQ(MapScenery::parallaxY(viewport, PICTURES, content, top) - pictures,
                         viewport.totalTop)
            << content;
        const double halfway = MapScenery::parallaxY(viewport, PICTURES, content, (bottom + top) / 2);
        EXPECT_DOUBLE_EQ(halfway - bottom, (pictures - viewport.totalHeight) / 2) << content;
    }
}

TEST_F(MapScrolling, ALockUnderTheFingerEndsTheDragWithoutAGlide) {
    screen.stage.pointerDown(root.toStage(FINGER));
    screen.stage.pointerMove(root.toStage(FINGER + Point{0, 100}));
    root.setTouchable(false);
    screen.stage.pointerMove(root.toStage(FINGER + Point{0, 300}));
    screen.stage.pointerUp(root.toStage(FINGER + Point{0, 300}));
    screen.run(500);
    EXPECT_EQ(offset(), 50);
}

} // namespace
} // namespace lumora
