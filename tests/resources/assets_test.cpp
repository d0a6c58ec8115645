/*
 * Drives the loading curtain and the store behind it through whole loads in virtual time, over
 * small real files on disk. A case queues groups or levels with load, starts them with loadStart
 * and runs the clock, after which the textures, the memory count, the recorded events and the log
 * tell what happened. A release by unload does not free at once: that waits for a later load, the
 * budget or freeMemory. The later cases cover sheets that are cut, or left undecoded until a
 * picture on them is needed.
 */
#include "core/entry/back_key.hpp"
#include "display/stage.hpp"
#include "levels/level_data.hpp"
#include "platform/audio/silent_audio.hpp"
#include "platform/files.hpp"
#include "platform/image/image_codec.hpp"
#include "platform/workers.hpp"
#include "resources/assets.hpp"
#include "resources/loading/asset_store.hpp"
#include "support/paths.hpp"
#include "support/virtual_time.hpp"

#include <gmock/gmock.h>

namespace lumora {
namespace {

using namespace assets;
using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;

/// Finds every sound, without reading any.
class FilelessAudio final : public Audio {
public:
    std::shared_ptr<const AudioClip> load(const std::filesystem::path& /*file*/,
                                          AudioKind /*kind*/) override {
        // Any clip will do: it makes each sound count as loaded, so no sound files are needed.
        return SilentAudio::clipOfLength(1);
    }
    std::unique_ptr<AudioChannel> play(std::shared_ptr<const AudioClip> /*clip*/,
                                       const Playback& /*playback*/) override {
        return nullptr;
    }
    void setMasterVolume(double /*volume*/) override {}
};

/// The loader at medium definition, over a folder that holds a tiny file under every name.
class AssetsTest : public testing::Test {
protected:
    AssetsTest() {
        for (const AssetEntry& entry : assetTable(false)) {
            // Sounds are left out, since FilelessAudio finds them without a file.
            if (!entry.file.isSound()) {
                write(entry.file);
            }
        }
        // Lines are joined without a break, which is enough for the searches by substring.
        log.written.connect(lifetime, [this](Log::Severity, const std::string& line) { reports += line; });
        stage.on<Assets::LoadingStart>([this] { began = time.clock.now(); });
        stage.on<Assets::LoadingComplete>([this](const Assets::LoadingComplete& event) {
            completed = time.clock.now();
            results.push_back(event.result);
        });
        stage.on<Assets::LoadingFinish>([this] { finished = time.clock.now(); });
    }

    // A function of its own because the fatal assertions need one that returns void, which a
    // constructor is not. It is also used later to repair files that a case has damaged.
    void write(const AssetFile& file) {
        ASSERT_TRUE(savePng(Bitmap(8, 8), folder.path() / file.path()));
        if (const auto description = file.descriptionPath()) {
            // The region is named "in_" and the file's name, so a case can ask for a picture on
            // any atlas.
            const std::string atlas = R"(<atlas><region name="in_)" + file.name +
                                      R"(" x="1" y="1" width="2.5" height="3"/></atlas>)";
            const std::string font =
                R"(<font><info size="8"/><common lineHeight="8"/><chars><char id="65" x="0" y="0" width="4" height="4"/></chars></font>)";
            ASSERT_TRUE(
                writeFile(folder.path() / *description, file.kind == AssetFile::Kind::Font ? font : atlas));
        }
    }

    // Queues what is wanted and runs until the load is over. Without arguments it starts what
    // curtain.load has queued already. The 2000 ms are virtual and cost no real time.
    template <typename... Wanted>
    void loadNow(const Wanted&... wanted) {
        (curtain.load(wanted), ...);
        curtain.loadStart({.fastStart = true});
        time.run(2000);
    }

    /// The loaded pictures that are not permanent.
    std::vector<std::string> loaded() {
        // Lists names in the order of the asset table, which the exact comparisons below depend
        // on.
        std::vector<std::string> names;
        for (const AssetEntry& entry : assetTable(false)) {
            if (!entry.permanent() && store.textures().getTexture(entry.file.name)) {
                names.push_back(entry.file.name);
            }
        }
        return names;
    }

    // The order of the members matters: the store refers to the folder, workers, audio and log,
    // and the curtain to the store and the stage, so each is made after what it uses and destroyed
    // before it.
    test::TempDir folder;
    test::VirtualTime time;
    Log log;
    FilelessAudio audio;
    InlineWorkers workers{time.scheduler};
    AssetStore store{folder.path(), workers, audio, log};
    BackKey backKey;
    Stage stage{{1536, 2048}, time.faults};
    Node& loaderText = stage.topLayer().add();
    Assets& curtain = stage.scene().add<Assets>(store, false, time.scheduler, backKey, loaderText);

    std::string reports;
    std::vector<Assets::LoadingResult> results;
    Millis began = 0;
    Millis completed = 0;
    Millis finished = 0;
    // Last, so it is destroyed first and the connections made with it end before the strings and
    // vectors they write to.
    Lifetime lifetime;
};

// Allows one turn of the virtual clock on either side, as events happen on its turns and not
// between them.
auto justAfter(Millis due) {
    return AllOf(Gt(due - test::VirtualTime::TURN), Le(due + test::VirtualTime::TURN));
}

TEST_F(AssetsTest, TheCurtainKeepsItsTimesAndBlocksInput) {
    // Lets go of the loading hold first, so the one found after the load must come from loadStart.
    backKey.release(BackKey::LOADING);
    const Millis start = time.clock.now();
    curtain.loadStart();
    // Added after the curtain, this node would be drawn over it and take its input if the curtain
    // did not move back to the end.
    stage.scene().add();
    // About half of the 410 ms the curtain takes to appear, so the text should be half visible.
    time.run(208);
    EXPECT_NEAR(loaderText.alpha(), 0.5, 0.03);
    EXPECT_EQ(stage.scene().children().back().get(), &curtain);
    EXPECT_NE(stage.hitTest({0, 0}), nullptr);
    EXPECT_TRUE(curtain.isLoading());

    time.run(3000);
    EXPECT_THAT(began - start, justAfter(410));
    // Nothing was queued, yet the load still lasts 500 ms: a minimum, so the curtain does not just
    // flash by.
    EXPECT_THAT(completed - began, justAfter(500));
    // The end of loading does not lift the curtain. It stays up, with the back key held, until
    // loadHide.
    EXPECT_EQ(curtain.alpha(), 1);
    EXPECT_FALSE(curtain.isLoading());
    EXPECT_FALSE(backKey.keysEnabled());

    const Millis hiding = time.clock.now();
    curtain.loadHide();
    time.run(1000);
    // The back key and the input come back only once the curtain is gone, 900 ms later.
    EXPECT_THAT(finished - hiding, justAfter(900));
    EXPECT_FALSE(loaderText.visible());
    EXPECT_EQ(stage.hitTest({0, 0}), nullptr);
    EXPECT_TRUE(backKey.keysEnabled());
}

TEST_F(AssetsTest, AListenerMayStartTheNextLoad) {
    // Runs inside the first load's own completion event, so the curtain must have finished its
    // bookkeeping before it tells anyone. Heard once, or the second load would start a third.
    stage.once<Assets::LoadingComplete>(lifetime, [this] {
        curtain.load(ASSETS_MENU);
        curtain.loadStart({.fastStart = true});
    });
    curtain.load(ASSETS_START);
    curtain.loadStart({.fastStart = true, .autoHideLoader = true});
    time.run(5000);
    EXPECT_THAT(results, ElementsAre(Assets::LOADING_SUCCESS, Assets::LOADING_SUCCESS));
    EXPECT_NE(store.textures().font(), nullptr);
    // The region is 2.5 by 3 in the description, and the medium files count double in the stage's
    // units.
    EXPECT_EQ(store.textures().getTexture("in_menu_template_md").size(), (Size{5, 6}));
    // The first load asked to be hidden by itself, but the second took over without asking, so the
    // curtain stays.
    EXPECT_EQ(curtain.alpha(), 1);
}

TEST_F(AssetsTest, AnEarlyHideDoesNotCutTheLoadShort) {
    curtain.loadStart();
    // Called before the load has even begun: the hide is remembered and carried out after the one
    // completion.
    curtain.loadHide();
    time.run(3000);
    EXPECT_EQ(results.size(), 1);
    EXPECT_FALSE(curtain.visible());
}

TEST_F(AssetsTest, TheStoreReadsAPictureOnlyOnceTheOneBeforeIsKept) {
    // No other picture waits decoded while one is handed on, to be taken in by the renderer.
    int kept = 0;
    store.pictureKept.connect(lifetime, [&](const std::shared_ptr<TexturePage>& page) {
        // The decoded pixels are still waiting on the page for a renderer to take them.
        EXPECT_TRUE(page->fresh());
        EXPECT_TRUE(store.idle());
        ++kept;
    });
    loadNow(ASSETS_MENU, ASSETS_MAP_MAIN0);
    // Fewer than the ten textures loaded, so the signal is no count of loaded files.
    EXPECT_EQ(kept, 2);
    EXPECT_EQ(loaded().size(), 10);
}

TEST_F(AssetsTest, ReleasedFilesCountUntilTheBudgetAsksButTheirPixelsGoAtTheNextLoad) {
    loadNow(ASSETS_MAP_MAIN0, ASSETS_MAP_MAIN1);
    curtain.unload(ASSETS_MAP_MAIN0);
    loadNow(ASSETS_LEVEL);
    // The released map files are no longer given out, but their sizes still count, which is why
    // the sum goes beyond the nine pictures that can be reached.
    EXPECT_EQ(curtain.currentMemory(), 16 * 1548 + 6192);
    EXPECT_EQ(loaded().size(), 9);
    EXPECT_FALSE(store.textures().getTexture("map_back1"));

    // The budget evicts the first of them alone, and the rest still count.
    loadNow(ASSETS_MENU);
    // One released file of 1548 goes and the menu's two pictures come, 1548 and 384, so the factor
    // stays at 16.
    EXPECT_EQ(curtain.currentMemory(), 16 * 1548 + 6192 + 384);
    EXPECT_EQ(loaded().size(), 11);

    // Asked for again, they are read again, and counted once: only the evicted one comes into the count.
    curtain.load(ASSETS_MAP_MAIN0);
    loadNow();
    // The evicted file adds its 1548 again, 16 to 17. The other seven of the map were still in the
    // count and must not be added twice.
    EXPECT_EQ(curtain.currentMemory(), 17 * 1548 + 6192 + 384);
    EXPECT_TRUE(store.textures().getTexture("map_back0"));
    EXPECT_TRUE(store.textures().getTexture("map_back1"));
    EXPECT_EQ(loaded().size(), 19);
}

TEST_F(AssetsTest, TheFirstMapEvictsTheMenuAfterItIsHiddenAndLoadsOverBudget) {
    loadNow(ASSETS_START, ASSETS_MAIN, ASSETS_MENU);
    EXPECT_LE(curtain.currentMemory(), AssetGroups::MEMORY_MAX);
    // A texture held here still leads to its page after the store has let go of it, so the case
    // can watch for the eviction.
    const Texture logo = store.textures().getTexture("in_menu_template_md");
    // Eviction waits until the curtain covers the screen. At this moment the menu may still have
    // been in view just before.
    stage.on<Assets::LoadingStart>([&] { EXPECT_FALSE(logo.page()->evicted()); });

    curtain.unload(ASSETS_MAIN);
    curtain.unload(ASSETS_MENU);
    // Told before anything of the map is read, so that the menu's pictures can be freed first.
    bool toldInTime = false;
    // Both must hold at once: the page is given up and no read is under way.
    store.madeRoom.connect(lifetime, [&] { toldInTime = logo.page()->evicted() && store.idle(); });
    loadNow(ASSETS_MAP_MAIN0);
    EXPECT_TRUE(toldInTime);
    EXPECT_FALSE(store.textures().getTexture("in_menu_template_md"));
    EXPECT_TRUE(store.textures().getTexture("in_interface_template_a_md"));
    EXPECT_EQ(loaded().size(), 8);
    // The budget decides what released files go, but does not refuse what a load asks for.
    EXPECT_GT(curtain.currentMemory(), AssetGroups::MEMORY_MAX);
}

TEST_F(AssetsTest, RestartingALevelKeepsItsFiles) {
    const LevelData level;
    loadNow(ASSETS_START, ASSETS_MAIN, level);
    // The same page afterwards means that the file was not read again: a release followed by a
    // request in the next load cancels out.
    const auto gems = store.textures().getTexture("gems_md").page();
    curtain.unload(level);
    loadNow(level);
    EXPECT_EQ(store.textures().getTexture("gems_md").page(), gems);
}

TEST_F(AssetsTest, ALevelBringsAndReleasesItsOwnExtras) {
    // The first level brings its backdrop, guardian and blockers. In the second, cutscene 2 brings
    // a sheet and the closing cutscene 3 does not. In the third, bossType 1, episode 6 and
    // cutscene 4 bring nothing, and only the closing sheet comes.
    const std::vector<std::pair<LevelData, std::vector<std::string>>> cases{
        {{.bossType = 0, .episode = 0, .useBlockersB = true},
         {"gems_md", "level_back0", "boss_md", "blockers_b_md"}},
        {{.episode = 5, .cutscene = 2, .cutsceneEnd = 3}, {"gems_md", "level_back5", "cutscene2_md"}},
        {{.bossType = 1, .episode = 6, .cutscene = 4, .cutsceneEnd = 3, .useBlockersA = true},
         {"gems_md", "cutscene3_md", "blockers_a_md"}},
    };
    for (const auto& [level, files] : cases) {
        loadNow(level);
        EXPECT_EQ(loaded(), files);
        curtain.unload(level);
        // A release alone would leave the files counted, and the next level could then find files
        // of this one.
        curtain.freeMemory();
        EXPECT_THAT(loaded(), IsEmpty());
        EXPECT_EQ(curtain.currentMemory(), 0);
    }
}

TEST_F(AssetsTest, AGuardiansSheetKeepsItsGuardianAndStillShowsAnyOtherPictureOnIt) {
    // Ours on the left, the other guardian on the right, with room between for their borders.
    Bitmap sheet(64, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            std::ranges::fill(sheet.pixel(x, y), std::uint8_t{255});
            sheet.pixel(x + 40, y)[2] = sheet.pixel(x + 40, y)[3] = 200;
        }
    }
    // Replaces the small sheet made by the fixture, before the first load reads it.
    ASSERT_TRUE(savePng(sheet, folder.path() / "android/boss_md.png"));
    ASSERT_TRUE(writeFile(folder.path() / "android/boss_md.xml",
                          R"(<atlas><region name="ours_head" x="0" y="0" width="7.5" height="8"/>)"
                          R"(<region name="other_head" x="40" y="0" width="8" height="8"/></atlas>)"));
    const LevelData level{.bossType = 0};
    // The guardian is given as prefixes of region names: those that match are kept when the sheet
    // is cut.
    const auto loadFor = [&](std::vector<std::string> guardian) {
        curtain.load(level, guardian);
        curtain.loadStart({.fastStart = true});
        time.run(2000);
    };
    loadFor({"ours_"});
    const Texture ours = store.textures().getTexture("ours_head");
    ASSERT_TRUE(ours);
    // Three times the 7.5 by 8 of the description: cutting the sheet must not change the size a
    // picture is shown at.
    EXPECT_EQ(ours.size(), (Size{22.5, 24}));
    EXPECT_EQ(ours.page(), store.textures().getTexture("boss_md").page());
    auto kept = ours.page()->takePending();
    ASSERT_TRUE(kept);
    // Just the part with ours was kept, so the page is narrower than the 64 of the file.
    EXPECT_LT(kept->width(), sheet.width());
    // Coordinates are shares of the page from 0 to 1, so they are turned into pixels of the cut
    // page. The 3 added below lands inside the picture, clear of its border.
    const auto at = [&kept](float share, int pixels) {
        return static_cast<int>(share * static_cast<float>(pixels));
    };
    EXPECT_EQ(kept->pixel(at(ours.coordinates().left, kept->width()) + 3,
                          at(ours.coordinates().top, kept->height()) + 3)[0],
              255);

    // Left out, it comes from the file as soon as it is asked for.
    const Texture other = store.textures().getTexture("other_head");
    ASSERT_TRUE(other);
    EXPECT_NE(other.page(), ours.page());
    time.run(100);
    const auto whole = other.page()->takePending();
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->width(), sheet.width());

    // The next level, straight after, has the other guardian: the sheet is not read again, and shows it all
    // the same.
    curtain.unload(level);
    loadFor({"other_"});
    EXPECT_FALSE(ours.page()->evicted());
    // Released and asked for again without a load between, the cut page stays as it is, although
    // it was cut for the other guardian. The new one draws from the whole sheet read before.
    EXPECT_EQ(store.textures().getTexture("ours_head").page(), ours.page());
    EXPECT_EQ(store.textures().getTexture("other_head").page(), other.page());
    curtain.unload(level);
    curtain.freeMemory();
    // Both pages go together: the whole sheet read on demand belongs to the same file.
    EXPECT_FALSE(store.textures().getTexture("ours_head"));
    EXPECT_FALSE(store.textures().getTexture("other_head"));
}

TEST_F(AssetsTest, AGuardiansRegionThatADamagedDescriptionPutsBeyondItsSheetDrawsFromTheWholeSheet) {
    ASSERT_TRUE(savePng(Bitmap(64, 8), folder.path() / "android/boss_md.png"));
    const std::string head = R"(<region name="ours_head" x="0" y="0" width="8" height="8"/>)";
    struct Case {
        std::string_view what;
        std::string beyond;
        /// Whether any region of ours still fits on the sheet, so that there is a cut to make.
        bool cut;
    };
    // On a sheet of 64 by 8 the regions end at 160 across, at 9 down and at 80 down.
    const std::vector<Case> cases{
        {"past its right edge", R"(<region name="ours_wide" x="60" y="0" width="100" height="8"/>)", true},
        {"past its bottom edge", R"(<region name="ours_wide" x="20" y="4" width="8" height="5"/>)", true},
        {"the only one of ours", R"(<region name="ours_wide" x="0" y="0" width="8" height="80"/>)", false},
    };
    const LevelData level{.bossType = 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the head no region of ours fits, which leaves nothing to cut to.
        ASSERT_TRUE(writeFile(folder.path() / "android/boss_md.xml",
                              "<atlas>" + (c.cut ? head : "") + c.beyond + "</atlas>"));
        results.clear();
        curtain.load(level, {"ours_"});
        curtain.loadStart({.fastStart = true});
        time.run(2000);
        // A bad region does not fail the load.
        EXPECT_THAT(results, ElementsAre(Assets::LOADING_SUCCESS));
        const Texture sheet = store.textures().getTexture("boss_md");
        ASSERT_TRUE(sheet);
        const Texture wide = store.textures().getTexture("ours_wide");
        ASSERT_TRUE(wide);
        // With a cut, the head lives on the narrow page, and the bad region has to come from a
        // second page with the whole sheet. Without one, the sheet's own page is whole already and
        // serves both.
        if (c.cut) {
            EXPECT_EQ(store.textures().getTexture("ours_head").page(), sheet.page());
            EXPECT_NE(wide.page(), sheet.page());
        } else {
            EXPECT_EQ(wide.page(), sheet.page());
        }
        EXPECT_EQ(wide.page()->width(), 64);
        curtain.unload(level);
        curtain.freeMemory();
    }
}

TEST_F(AssetsTest, AStorysSheetWaitsAsItsFileUntilAPictureOnItIsAskedFor) {
    // Kept apart because a page may be announced in two ways: as taken in during a load, or as
    // unpacked later on demand.
    std::vector<std::shared_ptr<TexturePage>> kept;
    std::vector<std::shared_ptr<TexturePage>> unpacked;
    store.pictureKept.connect(lifetime,
                              [&](const std::shared_ptr<TexturePage>& page) { kept.push_back(page); });
    store.pictureUnpacked.connect(
        lifetime, [&](const std::shared_ptr<TexturePage>& page) { unpacked.push_back(page); });
    loadNow(LevelData{.cutsceneEnd = 3});
    const Texture picture = store.textures().getTexture("in_cutscene3_md");
    ASSERT_TRUE(picture);
    // The size is known although nothing has been decoded, so a scene can be laid out before the
    // picture is there.
    EXPECT_EQ(picture.size(), (Size{5, 6}));
    EXPECT_FALSE(picture.page()->fresh());
    EXPECT_EQ(std::ranges::count(kept, picture.page()), 0);

    store.textures().unpack(picture);
    // The first request is still under way, as no time has run between them, so this one must join
    // it.
    store.textures().unpack(picture);
    time.run(100);
    // Once, though asked for twice, and for the screen in view, which may take it a band at a time.
    EXPECT_EQ(std::ranges::count(unpacked, picture.page()), 1);
    EXPECT_EQ(std::ranges::count(kept, picture.page()), 0);
    EXPECT_TRUE(picture.page()->fresh());
    EXPECT_EQ(picture.page()->takePending()->width(), 8);

    // Let go of while its file is read again, it takes nothing of what comes.
    const LevelData level{.cutsceneEnd = 3};
    curtain.unload(level);
    // Drops the first page for good, so the next load has to make a new one, still undecoded.
    curtain.freeMemory();
    loadNow(level);
    const Texture again = store.textures().getTexture("in_cutscene3_md");
    ASSERT_TRUE(again);
    ASSERT_NE(again.page(), picture.page());
    store.textures().unpack(again);
    // No time has run since unpack, so the read is unfinished when its page is given up. The late
    // result must be thrown away without a word to any renderer.
    curtain.unload(level);
    curtain.freeMemory();
    time.run(100);
    EXPECT_TRUE(again.page()->evicted());
    EXPECT_FALSE(again.page()->fresh());
    EXPECT_EQ(std::ranges::count(kept, again.page()), 0);
    EXPECT_EQ(std::ranges::count(unpacked, again.page()), 0);
}

TEST_F(AssetsTest, AStorysSheetWhoseFileChangedSinceItWasCheckedTakesNothingOfTheNewOne) {
    // Announced to a renderer either way, as kept or as unpacked for the screen in view.
    std::vector<std::shared_ptr<TexturePage>> announced;
    // One list for both signals, as no announcement of either kind may come.
    const auto announce = [&](const std::shared_ptr<TexturePage>& page) { announced.push_back(page); };
    store.pictureKept.connect(lifetime, announce);
    store.pictureUnpacked.connect(lifetime, announce);
    const auto file =
        folder.path() / AssetFile{.kind = AssetFile::Kind::Atlas, .name = "cutscene3_md"}.path();
    struct Case {
        std::string_view what;
        std::function<void()> change;
        std::string_view named;
    };
    // The file functions are found through their argument, a std::filesystem::path. The last
    // change leaves a good picture of 16 by 8 where one of 8 by 8 was checked, so the places of
    // its regions would no longer hold.
    const std::vector<Case> cases{
        {"removed", [&] { remove(file); }, "no longer decodes"},
        {"broken", [&] { resize_file(file, file_size(file) / 2); }, "no longer decodes"},
        {"of another size", [&] { ASSERT_TRUE(savePng(Bitmap(16, 8), file)); }, "changed its size"},
    };
    const LevelData level{.cutsceneEnd = 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Mends what the case before did to the file, since the load must see a good one.
        write({.kind = AssetFile::Kind::Atlas, .name = "cutscene3_md"});
        reports.clear();
        loadNow(level);
        const Texture picture = store.textures().getTexture("in_cutscene3_md");
        ASSERT_TRUE(picture);
        // Has to fall between the load, which checks the file, and the unpacking, which reads it
        // again.
        c.change();
        store.textures().unpack(picture);
        time.run(100);
        EXPECT_FALSE(picture.page()->fresh());
        EXPECT_EQ(std::ranges::count(announced, picture.page()), 0);
        EXPECT_THAT(reports, HasSubstr(c.named));
        curtain.unload(level);
        curtain.freeMemory();
    }
}

TEST_F(AssetsTest, ADamagedFileIsNamedAndTriedAgainByTheNextLoad) {
    const AssetFile atlas{AssetFile::Kind::Atlas, "menu_template_md"};
    const auto truncate = [](const std::filesystem::path& file) { resize_file(file, file_size(file) / 2); };
    // The picture and its description are each removed and each cut in half, as an atlas needs
    // both.
    const std::vector<std::function<void()>> damages{
        [&] { remove(folder.path() / atlas.path()); },
        [&] { remove(folder.path() / *atlas.descriptionPath()); },
        [&] { truncate(folder.path() / atlas.path()); },
        [&] { truncate(folder.path() / *atlas.descriptionPath()); },
    };
    for (const auto& damage : damages) {
        results.clear();
        reports.clear();
        damage();
        loadNow(ASSETS_MENU);
        // A second load over the same damage: the failure must not be remembered as done, so it is
        // tried, and fails, again.
        loadNow(ASSETS_MENU);
        EXPECT_THAT(reports, HasSubstr(atlas.name));
        // The good file of the group is kept in spite of the error, and counted once over the two
        // loads. The damaged atlas adds nothing to the count.
        EXPECT_THAT(loaded(), ElementsAre("menu_back"));
        EXPECT_EQ(curtain.currentMemory(), 1548);

        // With the file mended, the next load succeeds without any reset in between.
        write(atlas);
        loadNow(ASSETS_MENU);
        EXPECT_THAT(results,
                    ElementsAre(Assets::LOADING_ERROR, Assets::LOADING_ERROR, Assets::LOADING_SUCCESS));
        // Empties the store, or the next damage would go unnoticed behind the atlas already
        // loaded.
        curtain.unload(ASSETS_MENU);
        curtain.freeMemory();
    }
}

} // namespace
} // namespace lumora
