/*
 * Builds a save manager on the caller's storage, with fakes behind most of its ports, and takes it
 * through a fixed script whose results are thrown away. The configuration has to be set before
 * init, and virtual time runs after each group of requests, so that scheduled work gets its turn
 * before the next group. The script plays a level, goes online, and plays again a day later.
 */
#include "record_rig.hpp"

#include <tuple>

namespace lumora::fuzz {
namespace {

/// Read once: a fuzzer's worth is in its number of runs.
const Local& texts() {
    // Declared before TEXTS, which is built with it, so it is also destroyed after it.
    static Log log;
    static const Local TEXTS(test::dataFile("strings.xml"), {"en"}, log);
    return TEXTS;
}

constexpr Millis ROUND_TRIPS = 10 * test::VirtualTime::TURN;

} // namespace

const ConfigDocument& shippedConfiguration() {
    // Parsed on the first call and shared by later ones, so callers get a const reference.
    static const ConfigDocument DOCUMENT = parseConfig(test::dataFile("config.xml"));
    return DOCUMENT;
}

RecordRig::RecordRig(Storage& storage)
    : save({storage, time.scheduler, time.wallClock, random, network, settings, texts(), ports, log,
            Os::Android}) {
    // save was built with ports that had nothing connected yet; they are filled here, before live
    // calls init.
    levels.scores = &save.scores;
    ports.analytics.connect(analytics);
    ports.database.connect(database);
    ports.levels.connect(levels);
    ports.mobile.connect(mobile);
}

void RecordRig::live(const ConfigDocument& configuration) {
    save.config.setConfigData(configuration);
    save.init();
    time.run(ROUND_TRIPS);
    play();
    goOnline();
    // Only the wall clock jumps, so the second play meets whatever depends on the date a day
    // further on.
    time.wallClock.skip(MS_PER_DAY);
    play();
}

void RecordRig::play() {
    // Worked out anew in each call, so the second play starts from what the first one recorded.
    const LevelId level = save.scores.lastLevel() + 1;
    save.lives.take();
    save.levelCounters.countStart(level);
    save.levelCounters.countLoss(level);
    save.levelCounters.countWin(level);
    save.scores.setScore(level, 1);
    save.lives.give(1);
    save.boosters.add(BOOSTER_HAMMER, 1);
    save.cave.claimBonusPrize(LevelId{-1});
    save.dialogStates.countWelcomeDialog();
    save.dialogStates.takeNoAdsDialog();
    std::ignore = save.lives.state();
    std::ignore = save.freeBonus.freeBonusData();
    std::ignore = save.specialOffers.limited();
    std::ignore = save.specialOffers.specialOffersEnabled();
    std::ignore = save.salePromotion.salePromotionData();
    std::ignore = save.rivals.getDefaultUsers(level);
    std::ignore = save.socialLists.allFriends();
}

void RecordRig::goOnline() {
    const auto ignore = [](const auto&...) {};
    save.coins.changeCoins(-1, 0, ignore, false);
    time.run(ROUND_TRIPS);
    save.inbox.getMessages(ignore, FriendsType::Base);
    time.run(ROUND_TRIPS);
    database.friends(ignore, "me");
    database.configLoad(ignore);
    time.run(ROUND_TRIPS);
    SocialProfile profile;
    profile.fbId = "1";
    save.socialLink.setFbID(profile, ignore);
    time.run(ROUND_TRIPS);
}

} // namespace lumora::fuzz
