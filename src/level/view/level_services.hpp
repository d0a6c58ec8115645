#pragma once

namespace lumora {

class Account;
class BackKey;
class BannerAds;
class Boosters;
class ConfigStore;
class CosmeticRandom;
class FriendsHelp;
class LevelCounters;
class LevelHost;
class LevelsManager;
class LevelTester;
class Log;
class Preferences;
class Scores;
class TimeController;
class WallClock;
struct ScreenMetrics;
struct UiKit;

/// What `Level` and the scene of each play are built from. All of it must outlive them.
struct LevelServices {
    /// The parts of the player's record that a play starts from, shows and ends in.
    struct Record {
        Scores& scores;
        const LevelCounters& levelCounters;
        FriendsHelp& friendsHelp;
        const ConfigStore& config;
        const Boosters& boosters;
        const Preferences& preferences;
        /// Whether the player gets banners.
        const Account& account;
    };

    const UiKit& kit;
    const TimeController& time;
    const WallClock& wallClock;
    CosmeticRandom& random;
    Record record;
    LevelsManager& levels;
    LevelTester& tester;
    BackKey& backKey;
    BannerAds& banner;
    const ScreenMetrics& screen;
    LevelHost& host;
    Log& log;
};

} // namespace lumora
