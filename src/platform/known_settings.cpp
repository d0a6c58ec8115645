/*
 * Holds the one table of settings that the program accepts, and hands it out as a read-only span.
 * `Settings` walks it twice over: its constructor takes each row's default as the starting value,
 * and `set` looks a key up here, refuses one that has no row, and checks the new value against the
 * row's kind. A new row is therefore enough to make a key settable, while a key that is read in
 * code but has no row makes `Settings::text` throw.
 */
#include "platform/settings.hpp"

namespace lumora {
namespace {

using enum SettingInfo::Kind;

// Each row gives the key, the kind, the default and the help text, in that order. Defaults go into
// `Settings` without the check that `set` makes, so a Flag or Number row needs one that parses:
// with "true", `flag` yields true, but with "maybe" the program would start and `flag` would throw
// at the first read. Keys must match to the letter what callers pass to `text`, `flag` and
// `number`, since a renamed key fails only when it is read. Keep keys unique too, as the lookup in
// `set` stops at the first match and checks against that row's kind.
constexpr SettingInfo SETTINGS[] = {
    {"language", Text, "", "The language of the texts, such as en or ru; by default the locale's"},
    {"audio.enabled", Flag, "true", "Whether the sound device is opened"},
    {"log.verbose", Flag, "false", "Whether notes are printed as well as warnings"},
    {"log.frames", Flag, "false",
     "Whether each frame's end and length, in milliseconds, the screen in view and the dialog on top are "
     "printed"},
    {"log.phases", Flag, "false",
     "With log.frames, whether each frame's time is also split, on the error stream, into the window's "
     "events, "
     "the loads taken in, the timers, the game's tick, painting, drawing and presenting"},
    {"drive.seed", Number, "0", "For lumora-drive: unless 0, fixes chance and the date, so that runs repeat"},

    {"drive.allow_missing", Flag, "false", "For lumora-drive: whether a run goes on when content is missing"},
    {"tester.enabled", Flag, "false", "Whether the level tester plays each level that is opened"},
    {"tester.fast", Flag, "false", "Whether the level tester's real moves take no time either"},
    {"tester.reports", Flag, "false",
     "Whether each level's result is reported, and the tester's runs counted"},
    {"tester.iterations", Number, "1", "The runs of a level in one series of the level tester"},

    {"database.url", Url, "", "Scheme, host and port of the hosted database; by default the embedded one"},
    {"database.app_id", Text, "LumoraLocalServerApplicationId0000000001",
     "The application id that the hosted database expects"},

    {"analytics.url", Url, "", "Scheme, host and port of the analytics server; by default the embedded one"},
    {"analytics.key", Text, "LumoraLocalSigning01", "The key with which analytics uploads are signed"},
    {"social.app_id", Text, "test", "The game's id with the social network"},
    {"social.invite_link", Url, "", "Where an invitation leads"},
    {"social.invite_image", Url, "", "The picture on an invitation"},
    {"time.url", Url, "", "A web server to ask for the time; by default none is asked"},
    {"social.picture_url", Url, "",
     "Scheme and host of the social network's pictures; by default there are none"},

    // The stand-ins accept any key; a service whose key is empty is not started.
    {"store.package_id", Text, "lumora", "The game's id in the platform's store"},
    {"store.license_key", Text, "test", "The store's public key for billing"},
    {"push.api_key", Text, "A1BD14B6AAA849749F764537906411", "The key of the push service"},
    {"push.sender_id", Text, "", "The sender id of the push service"},
    {"ads.a.interstitial_id", Text, "test", "Advert network A's unit for fullscreen adverts"},
    {"ads.a.banner_id", Text, "test", "Advert network A's unit for the banner"},
    {"ads.b.app_id", Text, "test", "The game's id with advert network B"},
    {"ads.b.signature", Text, "test", "The game's signature with advert network B"},
    {"analytics.outside_key", Text, "test", "The key of the outside analytics service"},
    {"attribution.advertiser_id", Text, "test", "The maker's id with the attribution service"},
    {"attribution.conversion_key", Text, "test", "The key of the attribution service"},

    {"store.url", Url, "", "The address that, followed by an app's id, is its page in a store"},
    {"ads.test", Flag, "false", "Whether the advert networks serve plain test adverts"},
    {"ads.device_id", Text, "", "The advertising id, or limited for none; by default one is drawn"},
    {"ads.a.publisher_id", Text, "test", "The maker's account with advert network A"},
    {"promo.picture_url", Url, "", "Where pictures of promoted games lie; {game} stands for this one's id"},
    {"promo.site_url", Url, "", "Scheme and host of the site that counts clicks on promotions"},
    {"links.privacy_url", Url, "", "The privacy policy; by default a short notice is shown in the game"},
    {"links.payments_url", Url, "https://store.example/payments", "The store's list of a player's payments"},
    {"mail.support", Text, "support@lumora.example", "Where support requests go"},
    {"mail.feedback", Text, "feedback@lumora.example", "Whom to tell of a purchase that did not arrive"},
};

} // namespace

// The span points at the table itself, which has static storage, so callers may keep it, and
// iterators into it, for as long as the program runs. The table is a compile-time constant, so it
// can be read even while other static objects are being set up. Its order is that of the rows
// above.
std::span<const SettingInfo> knownSettings() {
    return SETTINGS;
}

} // namespace lumora
