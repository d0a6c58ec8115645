/*
 * Assembles the main map and the bonus map on a test's stage, wired to the player's record and to
 * a fake network. The constructor builds the services first and then adds both maps to the stage's
 * root, which holds them from then on. The stage, the player and the kit are borrowed, so they
 * must outlive this object. Tests steer the promotion and the land pictures through public fields.
 */
#pragma once

#include "core/entry/back_key.hpp"
#include "flow/map/bonus_map.hpp"
#include "flow/map/main_map.hpp"
#include "levels/levels_manager.hpp"
#include "services/avatars/avatar_manager.hpp"
#include "support/fake_http.hpp"
#include "support/test_save.hpp"
#include "support/test_stage.hpp"
#include "ui/time_controller.hpp"
#include "ui/ui_kit.hpp"

#include <map>
#include <string>

namespace lumora::test {

/// Both maps on a stage, still hidden, with all that they need beyond the player's record.
class TestMaps {
public:
    // The callbacks capture this and read promoPicture and lies when called, so a test can change
    // either after construction.
    TestMaps(TestStage& screen, TestSave& player, const UiKit& kit, LevelSet catalogue)
        : levels(std::move(catalogue), player->scores, player->config, player->levelOverrides, screen.log),
          screen_(screen),
          time_(screen.time.clock, screen.root),
          http_(screen.time.scheduler),
          avatars_(screen.store.pictureReader(), http_, screen.workers, screen.time.scheduler, screen.log),
          services_{.kit = kit,
                    .time = time_,
                    .clips = screen.clips,
                    .backKey = backKey,
                    .analytics = player.analytics,
                    .levels = levels,
                    .record = {player->scores, player->cave, player->socialLists, player->preferences,
                               player->lives, player->coins, player->inbox, player->dayTasks,
                               player->salePromotion, player->freeBonus, player->specialOffers},
                    .promotion = {[this] { return promoPicture; }, [this] { ++promoOpened; }},
                    .readPicture = [this](std::string_view name) { return lieOf(name); }},
          island(screen.root.add<MainMap>(services_, avatars_)),
          cave(screen.root.add<BonusMap>(services_, screen.random)) {
        backKey.release(BackKey::LOADING);
    }

    // Clears the whole stage while the services and avatars that the maps use are still alive; the
    // stage itself outlives this object.
    ~TestMaps() { screen_.clear(); }

    BackKey backKey;
    LevelsManager levels;
    Bitmap promoPicture;
    int promoOpened = 0;
    /// The lies of the land under the main map's road, by name; none are there unless a test puts them.
    std::map<std::string, Bitmap, std::less<>> lies;

private:
    // An unknown name gives an empty bitmap, not an error.
    [[nodiscard]] Bitmap lieOf(std::string_view name) const {
        const auto lie = lies.find(name);
        return lie != lies.end() ? lie->second : Bitmap{};
    }

    TestStage& screen_;
    TimeController time_;
    FakeHttp http_;
    AvatarManager avatars_;
    MapServices services_;

public:
    // Declared after the private members because C++ initialises in declaration order, and both
    // maps are built from services_.
    MainMap& island;
    BonusMap& cave;
};

} // namespace lumora::test
