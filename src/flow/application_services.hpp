#pragma once

namespace lumora {

class AnalyticsManager;
class AssetStore;
class AvatarManager;
class ClipLibrary;
class CosmeticRandom;
class Database;
class KVMobileUtils;
class LevelsManager;
class LevelTester;
class Log;
class Main;
class Reachability;
class SaveManager;
class ServerTime;
class Settings;
class SocialNetwork;
class Storage;
class WallClock;
struct UiKit;
struct Viewport;

/// What `Application` is built from; all of it must outlive it. It goes no further than the wiring: each
/// screen and each flow is handed the few parts that it uses.
/// The whole `save` stays here alone, because `Application` opens the record and the wiring cuts it up.
struct ApplicationServices {
    const UiKit& kit;
    /// The kit's, which `Application` keeps true to the stage.
    Viewport& viewport;
    AssetStore& assetStore;
    const ClipLibrary& clips;

    Main& main;
    SaveManager& save;
    LevelsManager& levels;
    LevelTester& tester;
    AnalyticsManager& analytics;
    KVMobileUtils& mobile;
    Database& database;
    SocialNetwork& socialNetwork;
    AvatarManager& avatars;
    ServerTime& serverTime;
    Storage& storage;

    const Settings& settings;
    const Reachability& network;
    const WallClock& wallClock;
    CosmeticRandom& random;
    Log& log;
};

} // namespace lumora
