#pragma once

#include "core/product_id.hpp"

#include <string>
#include <string_view>

/// What `Application` broadcasts to the whole display tree, and the two events that bubble up to it from
/// more than one sender.
namespace lumora {

/// Bubbles from a screen once it is built, and lifts the loading curtain.
struct ApplicationModuleConstructed {
    static constexpr std::string_view NAME = "ApplicationModuleConstructed";
    /// Milliseconds from a screen's `show` to this event.
    static constexpr int CONSTRUCTED_DELAY = 10;
};

/// Bubbles from wherever the player taps a booster that they do not own.
struct ApplicationBuyDialogShow {
    static constexpr std::string_view NAME = "ApplicationBuyDialogShow";
    ProductId id;
    std::string location;
};

/// The game's clock stops, and with it the board, the map's glide and the widgets' timed fetches: a dialog
/// has opened, a cut scene is playing, or the game has gone to the background.
struct ApplicationPause {
    static constexpr std::string_view NAME = "ApplicationPause";
};

/// Held back while a dialog is open.
struct ApplicationResume {
    static constexpr std::string_view NAME = "ApplicationResume";
};

/// The game is back in the foreground; the level lays itself out again and the social network's time-outs
/// count again.
struct ApplicationActivate {
    static constexpr std::string_view NAME = "ApplicationActivate";
};

/// The game is going to the background, its sound already muted: a level being played opens its pause
/// window.
struct ApplicationDeactivate {
    static constexpr std::string_view NAME = "ApplicationDeactivate";
};

/// The stage has its size, in pixels. Nothing answers: what is laid out reads the visible edges as it lays
/// itself out.
struct ApplicationResize {
    static constexpr std::string_view NAME = "ApplicationResize";
    double width = 0;
    double height = 0;
};

/// The device has gone on or off line. Nothing answers: each request asks the network when it is made.
struct ApplicationInternetChanged {
    static constexpr std::string_view NAME = "ApplicationInternetChanged";
    bool internetStatus = false;
};

/// The first dialog has opened, or the last has closed.
struct ApplicationModalOverlayChanged {
    static constexpr std::string_view NAME = "ApplicationModalOverlayChanged";
    bool modalEnabled = false;
};

/// An attempt at a fullscreen advert has ended, whether one was shown or not.
struct ApplicationAdsFinished {
    static constexpr std::string_view NAME = "ApplicationAdsFinished";
};

/// The booster bar is choosing a target, and the options button is disabled meanwhile.
struct ApplicationOptionsButtonHide {
    static constexpr std::string_view NAME = "ApplicationOptionsButtonHide";
};

/// The booster bar has closed, and the options button is enabled again.
struct ApplicationOptionsButtonShow {
    static constexpr std::string_view NAME = "ApplicationOptionsButtonShow";
};

/// The options panel has opened. It opens only where there is no booster bar, so that nothing answers.
struct ApplicationBoostButtonHide {
    static constexpr std::string_view NAME = "ApplicationBoostButtonHide";
};

/// The options panel has closed; nothing answers, as for its opening.
struct ApplicationBoostButtonShow {
    static constexpr std::string_view NAME = "ApplicationBoostButtonShow";
};

/// The product `trade` has been bought.
struct ApplicationStoreUpdated {
    static constexpr std::string_view NAME = "ApplicationStoreUpdated";
    ProductId trade;
};

/// The balance of coins may have changed: the coin widget shows it again from the record.
struct ApplicationStoreCoinsUpdated {
    static constexpr std::string_view NAME = "ApplicationStoreCoinsUpdated";
};

/// Coins have been bought for a continue, which is about to follow.
struct ApplicationPreApplyBooster {
    static constexpr std::string_view NAME = "ApplicationPreApplyBooster";
    ProductId boosterID;
};

/// The lost level goes on with this booster.
struct ApplicationApplyBooster {
    static constexpr std::string_view NAME = "ApplicationApplyBooster";
    ProductId boosterID;
};

/// A start booster has been bought over the start dialog.
struct ApplicationUpdateStartBooster {
    static constexpr std::string_view NAME = "ApplicationUdateStartBooster";
    ProductId boosterID;
};

/// The player has logged in or out of the social network: the messages button counts afresh.
struct ApplicationSocialStatusChanged {
    static constexpr std::string_view NAME = "ApplicationSocialStatusChanged";
};

/// Friends, or the player's own name or avatar, have changed.
struct ApplicationSocialDataChanged {
    static constexpr std::string_view NAME = "ApplicationSocialDataChanged";
};

/// A merge with the database has changed the scores.
struct ApplicationProgressDataChanged {
    static constexpr std::string_view NAME = "ApplicationProgressDataChanged";
};

/// The map's offer buttons may be out of date.
struct ApplicationMainMapUpdate {
    static constexpr std::string_view NAME = "ApplicationMainMapUpdate";
};

} // namespace lumora
