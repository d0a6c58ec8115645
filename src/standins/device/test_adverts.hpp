#pragma once

#include "display/fullscreen_overlay.hpp"
#include "display/handle.hpp"
#include "platform/device/adverts.hpp"
#include "standins/device/responder.hpp"
#include "standins/device/stand_in_skin.hpp"

#include <set>

namespace lumora {

/// A network that has nothing to show, until `loading` is set to succeed: then it serves a plain test
/// advert, as a node named "TestAdvert".
class TestInterstitials final : public InterstitialNetwork {
public:
    /// Its letter and its colour tell its adverts from those of the other networks.
    TestInterstitials(char letter, Rgb colour, Stage& stage, const StandInSkin& skin, Scheduler& scheduler);
    ~TestInterstitials() override { advert_.remove(); }

    [[nodiscard]] std::optional<std::string> start(const AdAccount& /*account*/) override {
        return startError;
    }
    [[nodiscard]] bool ready(AdSlot slot) const override { return ready_.contains(slot); }
    void load(AdSlot slot) override;
    void show(AdSlot slot) override;
    [[nodiscard]] bool onScreen() const override { return static_cast<bool>(advert_); }

    /// For the back key. False when no advert is up.
    bool close();

    std::optional<std::string> startError;
    Responder loading;

private:
    void paint(Node& content) const;

    char letter_;
    Rgb colour_;
    Stage& stage_;
    const StandInSkin& skin_;
    Scheduler& scheduler_;
    std::set<AdSlot> ready_;
    Handle<FullscreenOverlay> advert_;
    Lifetime lifetime_;
};

/// The same for the banner, a node named "TestBanner".
class TestBanners final : public BannerNetwork {
public:
    /// The share of the stage's height that a banner takes.
    static constexpr double HEIGHT_SHARE = 50.0 / 700;

    TestBanners(std::string advertisingId, Stage& stage, const StandInSkin& skin, Scheduler& scheduler);
    ~TestBanners() override { banner_.remove(); }

    void showBanner(const std::string& unitId, BannerEdge edge) override;
    void destroyBanner() override;
    void requestAdvertisingId() override;

    Responder loading;
    Responder identifying;

private:
    void paint(BannerEdge edge);

    std::string advertisingId_;
    Stage& stage_;
    const StandInSkin& skin_;
    Handle<Node> banner_;
    Lifetime request_;
};

} // namespace lumora
