/*
 * Plays the part of the advert networks, drawing plain panels in the stage's top layer. Requests
 * go through a Responder, which runs either the success or the failure callback it is given. An
 * interstitial has to be loaded into `ready_` before show takes it out again and puts it up,
 * whereas a banner is painted as soon as its request succeeds. Signals report the interstitials'
 * progress, but a banner that fails does so silently.
 */
#include "standins/device/test_adverts.hpp"

#include "display/nine_slice.hpp"
#include "display/plain_shapes.hpp"
#include "display/stage.hpp"
#include "display/text_field.hpp"
#include "display/viewport.hpp"

namespace lumora {
namespace {

// The three boxes share one vertical axis: 558 + 420 / 2 and 100 + 1336 / 2 are both 768.
constexpr Rect BADGE{558, 520, 420, 420};
constexpr double BADGE_RADIUS = 110;
constexpr double LETTER_SIZE = 250;
constexpr Rect HEADLINE{100, 1020, 1336, 220};
constexpr double HEADLINE_SIZE = 150;
constexpr Rect REMARK{100, 1250, 1336, 140};
constexpr double REMARK_SIZE = 84;
constexpr Rgb BANNER_COLOUR = 0x4A5A8C;

Quad& addGradient(Node& parent, Size size, Rgb colour) {
    auto& quad = parent.add<Quad>(size.width, size.height, colour);
    // Only the lower corners are darkened, so the colour fades from the top down.
    for (const auto corner : {Quad::BOTTOM_LEFT, Quad::BOTTOM_RIGHT}) {
        quad.setCornerColour(corner, mix(colour, BLACK, 0.6));
    }
    return quad;
}

void addLine(Node& parent, const Font& font, const Rect& box, std::string_view text, const TextStyle& style) {
    parent.add<TextField>(font, box.size(), text, style).setPosition(box.topLeft());
}

} // namespace

TestInterstitials::TestInterstitials(char letter, Rgb colour, Stage& stage, const StandInSkin& skin,
                                     Scheduler& scheduler)
    : loading(scheduler),
      letter_(letter),
      colour_(colour),
      stage_(stage),
      skin_(skin),
      scheduler_(scheduler) {
    loading.set(Responder::Mode::Fail);
}

void TestInterstitials::load(AdSlot slot) {
    loading.answer(
        [this, slot] {
            // Recorded before the signal, so that a listener may call ready or show at once.
            ready_.insert(slot);
            loaded.emit(slot);
        },
        [this, slot] { loadFailed.emit(slot); });
}

void TestInterstitials::show(AdSlot slot) {
    // One load pays for one show: the slot is used up here, and a slot that is not loaded shows
    // nothing and emits nothing.
    if (ready_.erase(slot) == 0) {
        return;
    }
    advert_.remove();
    advert_ = stage_.topLayer().add<FullscreenOverlay>("TestAdvert", stage_.size());
    paint(advert_->content());
    advert_->closed.connect(lifetime_, [this] { dismissed.emit(); });
    // Posted rather than emitted here, so that the caller is not called back from inside show.
    scheduler_.post(lifetime_, [this] { displayed.emit(); });
}

bool TestInterstitials::close() {
    // Noted beforehand, since closing changes what onScreen returns.
    const bool wasUp = onScreen();
    if (wasUp) {
        advert_->close();
    }
    return wasUp;
}

void TestInterstitials::paint(Node& content) const {
    addGradient(content, stage_.size(), colour_);
    Node& design = content.add();
    // The gradient above covers the whole stage in its own units, while the badge and the lines
    // are placed in design units under this matrix.
    design.setMatrix(Viewport::fitting(stage_.size()).toStage());

    const auto shape = roundedShape(BADGE_RADIUS);
    design.add<NineSlice>(shape.texture, shape.centre, BADGE.width, BADGE.height)
        .setPosition(BADGE.topLeft());
    const Font font = skin_.font();
    addLine(design, font, BADGE, {&letter_, 1}, {.size = LETTER_SIZE, .colour = mix(colour_, BLACK, 0.4)});
    addLine(design, font, HEADLINE, skin_.texts.testAdvert, {.size = HEADLINE_SIZE});
    addLine(design, font, REMARK, skin_.texts.advertPlace, {.size = REMARK_SIZE});
}

TestBanners::TestBanners(std::string advertisingId, Stage& stage, const StandInSkin& skin,
                         Scheduler& scheduler)
    : loading(scheduler),
      identifying(scheduler),
      advertisingId_(std::move(advertisingId)),
      stage_(stage),
      skin_(skin) {
    loading.set(Responder::Mode::Fail);
}

void TestBanners::showBanner(const std::string& /*unitId*/, BannerEdge edge) {
    destroyBanner();
    loading.answer(request_.guard([this, edge] { paint(edge); }), [] {});
}

void TestBanners::destroyBanner() {
    // An earlier request may still be waiting for its answer. Renewing the lifetime that guards
    // its paint keeps a withdrawn or replaced banner from appearing late.
    request_.renew();
    banner_.remove();
}

void TestBanners::requestAdvertisingId() {
    identifying.answer([this] { advertisingIdReported.emit(advertisingId_); }, [] {});
}

void TestBanners::paint(BannerEdge edge) {
    // Rounded up to a whole unit: a stage 2048 high gives 146.3 and so a banner of 147, which at
    // the bottom edge starts at 1901.
    const Size size{stage_.size().width, std::ceil(stage_.size().height * HEIGHT_SHARE)};
    banner_ = addGradient(stage_.topLayer(), size, BANNER_COLOUR);
    banner_->setName("TestBanner");
    banner_->setY(edge == BannerEdge::Top ? 0 : stage_.size().height - size.height);
    // Behind the rest of the top layer, where dialogs and interstitials are shown too.
    banner_->sendToBack();
    banner_->add<TextField>(skin_.font(), size, skin_.texts.testAdvert, TextStyle{.size = size.height / 2});
}

} // namespace lumora
