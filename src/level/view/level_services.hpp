#pragma once

namespace lumora {

class BackKey;
class BannerAds;
class CosmeticRandom;
class LevelHost;
class LevelsManager;
class LevelTester;
class Log;
class SaveManager;
class TimeController;
class WallClock;
struct ScreenMetrics;
struct UiKit;

/// What `Level` and the scene of each play are built from. All of it must outlive them.
struct LevelServices {
    const UiKit& kit;
    const TimeController& time;
    const WallClock& wallClock;
    CosmeticRandom& random;
    SaveManager& save;
    LevelsManager& levels;
    LevelTester& tester;
    BackKey& backKey;
    BannerAds& banner;
    const ScreenMetrics& screen;
    LevelHost& host;
    Log& log;
};

} // namespace lumora
