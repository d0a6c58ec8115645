/*
 * Checks the game's built content against what its code and data ask for, once in each definition.
 * The first test gathers names from the sources, the cave's template and the tutorials, and looks
 * for each picture in the groups that are loaded where it is asked for. The others load real
 * assets through a test stage and check the fonts, the levels, the guardians' cut sheets and the
 * nine-slice frames. Names that were not found pile up in the stage's `missing` list, which two of
 * the tests compare with `NOTHING`.
 */
#include "asked_names.hpp"
#include "core/avatar_id.hpp"
#include "display/atlas.hpp"
#include "display/draw_list.hpp"
#include "flow/map/map_template.hpp"
#include "flow/story/storyboard.hpp"
#include "platform/files.hpp"
#include "platform/image/image_codec.hpp"
#include "platform/text/utf8.hpp"
#include "resources/loading/asset_groups.hpp"
#include "resources/loading/guardian_pictures.hpp"
#include "support/paths.hpp"
#include "support/test_level.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <set>
#include <tuple>

namespace lumora::test {
namespace {

using namespace assets;
using Kind = AskedName::Kind;

const std::vector<std::string> NOTHING;

/// Clips that are kept ready, though no code names them.
constexpr std::string_view SPARE_CLIPS = "AnimSmoke0 Anim{Hero,HeroWin,HeroLoss}Static";

/// What the marks of the maps' templates name. The main map takes nothing but points from its own.
std::vector<AskedName> namesInTheCave(const ClipLibrary& clips, int chests) {
    // Chests count from 1, and the caller passes the number of bonus levels, so a level that is
    // added has its marks checked too. The names carry the group of the cave's map, the only one
    // besides the permanent groups that may supply them.
    const MapTemplate cave(clips, "BonusMapTemplate");
    std::vector<AskedName> names;
    const auto add = [&](Kind kind, const std::vector<MapTemplateEntry>& marks) {
        for (const MapTemplateEntry& mark : marks) {
            names.push_back({kind, mark.name, "the cave's template", {ASSETS_MAP_BONUS}});
        }
    };
    for (int chest = 1; chest <= chests; ++chest) {
        add(Kind::Picture, cave.objects(MapTemplate::MAP_SPRITE, chest));
        add(Kind::Picture, cave.objects(MapTemplate::MAP_BONUS_CHEST, chest));
        for (const std::string_view detail : {"", "0", "1"}) {
            add(Kind::Clip, cave.objects(MapTemplate::MAP_ANIM_FX, chest, detail));
        }
    }
    return names;
}

std::vector<LevelId> allLevels(const LevelsManager& levels) {
    std::vector<LevelId> ids;
    // Bonus levels have negative ids, so with 2 of them and 3 others the loop runs from -2 to 3,
    // and leaves out `NO_LEVEL`, which has no layout to read.
    for (LevelId id{-levels.bonusLevelsTotal()}; id <= LevelId{levels.levelsTotal()}; ++id) {
        if (id != NO_LEVEL) {
            ids.push_back(id);
        }
    }
    return ids;
}

std::vector<AskedName> namesInLessons(const LevelsManager& levels) {
    std::vector<AskedName> names;
    for (const LevelId id : allLevels(levels)) {
        for (const TutorialStep& step : levels.layout(id).tutorial) {
            for (const TutorialAnimation& animation : step.animations) {
                names.push_back({Kind::Clip, animation.clip, fmt::format("level {}", id), {ASSETS_LEVEL}});
            }
        }
    }
    return names;
}

std::vector<std::string> picturesOf(const AskedName& asked, const ClipLibrary& clips) {
    if (asked.kind == Kind::Picture) {
        return {asked.name};
    }
    auto clip = clips.require(asked.name);
    if (!clip) {
        return {};
    }
    AnimClassData data(asked.name, std::move(*clip));
    // The frames, counted from 1, are visited for their effect on `data`, and their results
    // dropped: `textureNames` is read only when all have been through, so that pictures of late
    // frames are in it.
    for (int frame = 1; frame <= data.totalFrames(); ++frame) {
        data.frame(frame);
    }
    EXPECT_NE(data.textureNames(), NOTHING) << asked.name << " draws no picture";
    return data.textureNames();
}

/// The parameter is high definition.
class Content : public testing::TestWithParam<bool> {
protected:
    [[nodiscard]] bool isAtHand(const TextureStore& textures, const std::string& picture,
                                const std::vector<AssetGroup>& groups) const {
        // To be in the store is not enough. A picture cut from a sheet shares the page of that
        // sheet, so it is at hand if its page is that of an entry which is permanent or in one of
        // the groups. Without a page the answer is no at once, or two missing pictures would seem
        // to match.
        const auto page = textures.getTexture(picture).page();
        return page && std::ranges::any_of(table_, [&](const AssetEntry& entry) {
                   return (entry.permanent() || std::ranges::count(groups, entry.group) > 0) &&
                          textures.getTexture(entry.file.name).page() == page;
               });
    }

private:
    std::vector<AssetEntry> table_ = assetTable(GetParam());
};

TEST_P(Content, EveryNameIsInAGroupThatIsLoadedWhereItIsAskedFor) {
    TestLevel t({}, {.stage = {.highDefinition = GetParam()}});
    std::vector<AskedName> names = askedNames();
    std::ranges::copy(namesInTheCave(t.clips, t.levels.bonusLevelsTotal()), std::back_inserter(names));
    std::ranges::copy(namesInLessons(t.levels), std::back_inserter(names));
    for (const std::string& clip : spellOut(SPARE_CLIPS)) {
        names.push_back({Kind::Clip, clip, "nobody", {ASSETS_LEVEL}});
    }

    // Sets, since a name that several files ask for must count once towards the least numbers at
    // the end.
    std::map<Kind, std::set<std::string>> seen;
    for (const AskedName& asked : names) {
        seen[asked.kind].insert(asked.name);
        if (asked.kind == Kind::Sound) {
            // A sound has no page, so its groups are not looked at; it must be there and last
            // longer than 0 ms.
            const auto sound = t.store.sounds().getSound(asked.name);
            EXPECT_TRUE(sound && sound->lengthMs() > 0) << asked.file << " asks for " << asked.name;
            continue;
        }
        for (const std::string& picture : picturesOf(asked, t.clips)) {
            EXPECT_TRUE(isAtHand(t.store.textures(), picture, asked.groups))
                << asked.file << " asks for " << asked.name << ", which needs the picture " << picture;
        }
    }
    // fmt turns the doubled braces into single ones for `spellOut`: with 12 avatars the last
    // pattern would read avatar_{0..11}.
    for (const std::string& loose : spellOut(
             fmt::format("window_icon avatar_{{frame,placeholder}} avatar_{{0..{}}}", AVATARS_COUNT - 1))) {
        EXPECT_FALSE(t.store.loadPicture(loose).empty());
    }
    EXPECT_NE(t.images.font(), nullptr);
    EXPECT_EQ(t.missing, NOTHING);

    // Fewer would mean that the reading of the sources has gone blind.
    EXPECT_GE(seen[Kind::Clip].size(), 137U);
    EXPECT_GE(seen[Kind::Sound].size(), 71U);
    EXPECT_GE(seen[Kind::Picture].size(), 290U);
}

TEST_P(Content, BothFontsDrawEveryCharacterOfEveryText) {
    TestLevel t({}, {.stage = {.highDefinition = GetParam(), .groups = {{ASSETS_START}}}});
    // The game reads the plain face itself, as it starts.
    t.store.enqueue({.kind = AssetFile::Kind::Font,
                     .name = std::string(PLAIN_FONT),
                     .options = {.scale = GetParam() ? 1 : 0.5},
                     .halved = !GetParam()});
    // `enqueue` only queues the font; this turn of virtual time lets it arrive before it is used.
    t.run(test::VirtualTime::TURN);
    pugi::xml_document strings;
    ASSERT_TRUE(strings.load_string(readFile(sourceDir() / "data" / "strings.xml").value().c_str()));
    // The narrow space that parts the digits of a large number in Russian.
    std::set<char32_t> characters{U'\u202F'};
    // The set tries a character once, however many texts use it. A string without one of the
    // languages adds nothing, for pugixml gives an empty value for an attribute that is absent.
    for (const pugi::xml_node string : strings.document_element().children("string")) {
        for (const char* language : {"en", "ru"}) {
            for (const char32_t c : utf8::decode(string.attribute(language).value())) {
                characters.insert(c);
            }
        }
    }
    for (const Font* font : {&t.images.font(), &t.images.plainFont()}) {
        ASSERT_NE(*font, nullptr);
        for (const char32_t c : characters) {
            EXPECT_NE((*font)->glyph(c), nullptr) << "U+" << fmt::format("{:04X}", static_cast<unsigned>(c));
        }
    }
}

TEST_P(Content, EveryLevelBringsItsOwnBackgroundStoryGuardianAndBlockers) {
    TestLevel t({}, {.stage = {.highDefinition = GetParam(), .groups = {{ASSETS_START, ASSETS_MAIN}}}});
    AssetGroups groups(t.store, GetParam());

    // Levels that need the same files follow each other, so that few are read twice.
    std::vector<LevelId> ids = allLevels(t.levels);
    std::ranges::sort(ids, {}, [&t](LevelId id) {
        const LevelData& data = t.levels.levelData(id);
        return std::tuple(data.bossType, data.useBlockersA, data.useBlockersB, data.episode);
    });

    // Each level goes through a full cycle: load its groups, show and paint it, ask for the
    // pictures that a first frame may leave out, then hide and unload it before the next one's
    // turn.
    for (const LevelId id : ids) {
        const LevelData& data = t.levels.levelData(id);
        groups.load(data, guardianPictures(t.levels.layout(id)));
        groups.freeMemory();
        groups.beginLoading();
        // The test has no main loop, so it runs the due tasks by hand until the groups are loaded.
        while (groups.busy()) {
            t.time.scheduler.runDue();
        }

        t.level.show({.id = id, .cutscene = true});
        t.frame();
        DrawList picture;
        t.stage.paint(picture);
        // Those below the window too, which are drawn only once the field has scrolled.
        for (const LayoutElement& element : t.levels.layout(id).elements) {
            if (layout_code::isBlocker(element.code)) {
                // The texture itself is dropped; asking is enough, because a name that is not
                // found ends up in `missing`. Code 120 with detail 1 asks for block_1_120.
                std::ignore = t.images.gemTexture(fmt::format("block_{}_{}", element.detail, element.code));
            }
        }
        for (const int scene : {data.cutscene.value_or(0), data.cutsceneEnd.value_or(0)}) {
            for (std::size_t page = 0; page < storyboard(scene).size(); ++page) {
                std::ignore = t.images.cutsceneTexture(scene, std::to_string(page));
            }
        }

        // `exchange` empties the list for the next level, so a missing name is reported under the
        // level that asked for it and no other.
        EXPECT_EQ(std::exchange(t.missing, {}), NOTHING) << "level " << id;
        t.level.hide();
        groups.unload(data);
    }
}

TEST_P(Content, AGuardiansLevelCutsOutEveryPictureThatItsGuardianDraws) {
    TestStage t({.highDefinition = GetParam(), .groups = std::vector<AssetGroup>()});
    const std::vector<AssetEntry> table = assetTable(GetParam());
    AssetFile sheet = std::ranges::find(table, ASSETS_LEVEL_BOSSES, &AssetEntry::group)->file;
    const auto regions = parseAtlas(readFile(buildDir() / "assets" / *sheet.descriptionPath()).value_or(""));
    ASSERT_TRUE(regions);
    const auto onTheSheet = [&regions](const std::string& picture) {
        return std::ranges::count(*regions, picture, &AtlasRegion::name) > 0;
    };
    // The sheet's size is taken from the far edges of its regions, so empty space beyond the last
    // picture does not make the comparison below easier.
    double right = 0;
    double bottom = 0;
    for (const AtlasRegion& region : *regions) {
        right = std::max(right, region.pixels.right());
        bottom = std::max(bottom, region.pixels.bottom());
    }
    // The measure for each cut, which must stay below a sixth of it: against a sheet of 4096 by
    // 4096, a page of 1600 by 1700 passes, since 6 times 2,720,000 is 16,320,000, below
    // 16,777,216.
    const double sheetArea = right * bottom;
    // The sheet is cut as its rows come, and never held whole; what it shows must be what the whole shows.
    const auto whole = loadImage(buildDir() / "assets" / sheet.path());
    ASSERT_TRUE(whole);
    // A copy, for `trimRegions` changes its argument. It holds what trimming the whole sheet
    // gives, the measure for each cut below.
    std::vector<AtlasRegion> trimmed = *regions;
    trimRegions(trimmed, *whole);
    const double scale = sheet.options.scale;
    bool readAgain = false;
    constexpr int KINDS = 3;
    constexpr int COLOURINGS = 5;
    for (int kind = 0; kind < KINDS; ++kind) {
        for (int colouring = 0; colouring < COLOURINGS; ++colouring) {
            const LevelLayout layout{.elements = {{.code = layout_code::BOSS + kind, .detail = colouring}}};
            sheet.kept = guardianPictures(layout);
            t.store.enqueue(sheet);
            while (!t.store.idle()) {
                t.time.scheduler.runDue();
            }
            const Texture cut = t.store.textures().getTexture(sheet.name);
            ASSERT_TRUE(cut);
            // Three kinds in five colourings share the sheet, and each kind's faces serve all five.
            EXPECT_LT(6.0 * cut.page()->width() * cut.page()->height(), sheetArea);
            for (const std::string_view action : {"", "a", "b", "c"}) {
                const std::string clip = fmt::format("AnimBoss{}_{}{}", kind, colouring, action);
                // Being found would prove too little, as a picture that the cut left out still has
                // a texture, on another page. So each one that is on the sheet must lie on the
                // cut's own page; pictures from elsewhere are passed over.
                for (const std::string& picture : picturesOf({Kind::Clip, clip, "", {}}, t.clips)) {
                    EXPECT_TRUE(!onTheSheet(picture) ||
                                t.store.textures().getTexture(picture).page() == cut.page())
                        << clip << " draws " << picture << ", which the cut for its level left out";
                }
            }
            for (const AtlasRegion& region : trimmed) {
                const Texture texture = t.store.textures().getTexture(region.name);
                ASSERT_TRUE(texture) << region.name;
                // Regions are in the sheet's pixels, while a texture's parts have the scale taken
                // out: at a scale of 0.5, a part 10 pixels wide is 20 wide here.
                std::vector<Rect> shown;
                for (const Rect& part : region.shown) {
                    shown.push_back(
                        {part.x / scale, part.y / scale, part.width / scale, part.height / scale});
                }
                EXPECT_EQ(texture.parts() != nullptr ? *texture.parts() : std::vector<Rect>(), shown)
                    << region.name << " is trimmed otherwise than on the whole sheet";
                // Only the first picture that was left out goes on to the comparison with the
                // whole sheet; all others end here.
                if (readAgain || texture.page() == cut.page()) {
                    continue;
                }
                // One that the cut left out draws from the whole sheet, read again from its file.
                readAgain = true;
                // Real time, not the test's own: the limit of 60 seconds keeps a page that does
                // not get fresh from hanging the test.
                const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
                while (!texture.page()->fresh() && std::chrono::steady_clock::now() < giveUp) {
                    t.time.scheduler.runDue();
                }
                const auto pixels = texture.page()->takePending();
                ASSERT_TRUE(pixels) << region.name;
                EXPECT_TRUE(std::ranges::equal(pixels->bytes(), whole->bytes())) << region.name;
            }
            // Removed so that the next guardian's cut, enqueued under the same name, does not meet
            // the pages of this one.
            t.store.textures().remove(sheet.name);
        }
    }
    // Were each region on its cut, the comparison with the whole would not have run, and the test
    // would pass without it.
    EXPECT_TRUE(readAgain);
}

TEST_P(Content, EveryNineSliceCentreLeavesCornersThatHoldTheFramesBorders) {
    // `topLeft` and `bottomRight` are the widths of the frame's borders, zero where none are
    // given. `within` is set when the frame is just a part of the picture; `centre` is then
    // measured from that part's corner.
    struct Slice {
        std::string_view picture;
        Rect centre;
        Point topLeft;
        Point bottomRight;
        Rect within{};
    };
    std::vector<Slice> slices = {
        {BOSSLIVE, BOSSLIVE_RECT},
        {BOSSLIVEBACK, BOSSLIVEBACK_RECT},
        {LEVEL_HEADER_BACK, LEVEL_HEADER_BACKRECT},
        {LEVEL_LINE_EMPTY, LEVEL_LINE_EMPTYRECT, LEVEL_LINE_EMPTYDISP, LEVEL_LINE_EMPTYDISP},
        {LEVEL_LINE_FULL, LEVEL_LINE_FULLRECT, LEVEL_LINE_FULLDISP, LEVEL_LINE_FULLDISP},
        {LEVEL_LINE_LEFT, LEVEL_LINE_LEFTRECT, LEVEL_LINE_LEFTDISP, LEVEL_LINE_LEFTDISP},
        {LEVEL_LINE_RIGHT, LEVEL_LINE_RIGHTRECT, LEVEL_LINE_RIGHTDISP, LEVEL_LINE_RIGHTDISP},
        {MENU_BUTTON_PLAY, MENU_BUTTON_PLAYRECT},
        {OPTIONS_BACK, OPTIONS_BACKRECT},
        {MAP_WIDGET_BACK, MAP_WIDGET_BACKRECT},
        {MAP_WIDGET_BACKRED, MAP_WIDGET_BACKRECT},
        {DIALOG_BACK, DIALOG_BACKRECT},
        {DIALOG_BACK, DIALOG_BACK_HEADER_RECT},
        {DIALOG_BACK, DIALOG_BACK_HEADER_SUBRECT, {}, {}, DIALOG_BACK_HEADER_RECT},
        {DIALOG_RECORDS, DIALOG_RECORDSRECT},
        {DIALOG_RECORDS_BUTBACK, DIALOG_RECORDS_BUTBACKRECT},
        {DIALOG_PRODUCTLINE_BACK, DIALOG_PRODUCTLINE_BACKRECT, DIALOG_PRODUCTLINE_DISPTL,
         DIALOG_PRODUCTLINE_DISPBR},
        {DIALOG_SCROLL_BACK, DIALOG_SCROLL_BACKRECT, DIALOG_SCROLL_DISPTL, DIALOG_SCROLL_DISPBR},
        {DIALOG_MISSION, DIALOG_MISSION_RECT},
        {DIALOG_PRODUCTS_BACK, DIALOG_PRODUCTS_BACK_RECT, DIALOG_PRODUCTS_BACK_DISPTL,
         DIALOG_PRODUCTS_BACK_DISPBR},
        {DIALOG_PRODUCTS_BACK, DIALOG_PRODUCTS_BACK_RECT, DIALOG_PRODUCTS_BACK_DISPTL2,
         DIALOG_PRODUCTS_BACK_DISPBR2},
        {DIALOG_PRODUCTS_AMOUNT, DIALOG_PRODUCTS_AMOUNTRECT},
        {DIALOGS_DAYTASK_PROGRESS, DIALOGS_DAYTASK_PROGRESS_RECT},
        {DAYTASKS_BACK, DAYTASKS_BACKRECT},
        {SELECT_BACK, SELECT_BACK_BACKRECT, SELECT_BACK_DISPTL, SELECT_BACK_DISPBR},
        {SELECT_BACK_SMALL, SELECT_BACK_BACKRECT, SELECT_BACK_DISPTL, SELECT_BACK_DISPBR},
        {BOOSTERS_BACK_FREE, BOOSTERS_BACK_FREE_RECT, BOOSTERS_BACK_FREE_DISPTL, BOOSTERS_BACK_FREE_DISPBR},
    };
    // The strings live here because a `Slice` holds only a view. They are complete before the
    // first view is taken: growing the vector later could move them and leave the views dangling.
    std::vector<std::string> infoBorders;
    for (const std::string_view colour : DIALOG_TEXTINFO_COLORS) {
        infoBorders.push_back(fmt::format("{}{}", DIALOG_TEXTINFO_PREFIX, colour));
    }
    for (const std::string& border : infoBorders) {
        slices.push_back({border, DIALOG_TEXTINFO_RECT, DIALOG_TEXTINFO_DISPTL, DIALOG_TEXTINFO_DISPBR});
    }

    TestLevel t({}, {.stage = {.highDefinition = GetParam()}});
    for (const Slice& slice : slices) {
        const std::string name(slice.picture);
        Texture picture = t.store.textures().getTexture(name);
        if (!picture) {
            ADD_FAILURE() << name << " is missing";
            continue;
        }
        if (!slice.within.empty()) {
            picture = picture.region(slice.within);
        }
        // For a picture 100 wide with a centre from 40 to 60, the corners are 40 wide on both
        // sides: a border of 40 fits, one of 41 fails.
        const Rect& centre = slice.centre;
        // A centre at an edge would stretch the frame's border with it.
        EXPECT_TRUE(centre.x > 0 && centre.y > 0 && centre.right() < picture.width() &&
                    centre.bottom() < picture.height())
            << name << " is " << picture.width() << " by " << picture.height();
        EXPECT_TRUE(slice.topLeft.x <= centre.x && slice.topLeft.y <= centre.y &&
                    slice.bottomRight.x <= picture.width() - centre.right() &&
                    slice.bottomRight.y <= picture.height() - centre.bottom())
            << "the border of " << name << " is wider than its corners";
    }
}

// Runs each test twice, under names that end in /hd and /md.
INSTANTIATE_TEST_SUITE_P(, Content, testing::Bool(),
                         [](const auto& info) { return info.param ? "hd" : "md"; });

} // namespace
} // namespace lumora::test
