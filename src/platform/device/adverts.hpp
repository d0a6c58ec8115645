#pragma once

#include "platform/signal.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace lumora {

/// The moment for which a network keeps an advert ready. Most networks know only the default one.
enum class AdSlot { Default, Startup, LevelComplete, GameOver };

struct AdAccount {
    std::string id;
    /// The advert unit or the app's signature, whichever the network asks for.
    std::string key;
};

/// A network that serves fullscreen adverts. Its signals always come later than the call that caused them.
class InterstitialNetwork {
public:
    virtual ~InterstitialNetwork() = default;

    /// Why it could not start, if it could not.
    [[nodiscard]] virtual std::optional<std::string> start(const AdAccount& account) = 0;

    [[nodiscard]] virtual bool ready(AdSlot slot) const = 0;
    virtual void load(AdSlot slot) = 0;
    Signal<AdSlot> loaded;
    Signal<AdSlot> loadFailed;

    /// Uses up the advert that is ready.
    virtual void show(AdSlot slot) = 0;
    [[nodiscard]] virtual bool onScreen() const = 0;
    Signal<> displayed;
    Signal<> dismissed;
};

enum class BannerEdge { Top, Bottom };

/// The network that serves the banner. It also knows the device's advertising id.
class BannerNetwork {
public:
    /// In place of the id, when the player limits tracking.
    static constexpr std::string_view LIMITED = "limited";

    virtual ~BannerNetwork() = default;

    virtual void showBanner(const std::string& unitId, BannerEdge edge) = 0;
    virtual void destroyBanner() = 0;

    virtual void requestAdvertisingId() = 0;
    Signal<std::string> advertisingIdReported;
};

} // namespace lumora
