/*
 * Draws a promotion as two copies of one picture, the upper one blended additively as a glow. Each
 * frame advances a single phase that drives both the stretch of the node and the strength of the
 * glow.
 */
#include "ui/map/promo_sprite.hpp"

#include "ui/time_controller.hpp"
#include "ui/ui_kit.hpp"

namespace lumora {
namespace {

constexpr double RADIANS_PER_MS = 0.006;
constexpr double WOBBLE = 0.025;
constexpr double MEAN_GLOW = 0.15;

// The smaller ratio keeps the whole picture inside the box: 400 by 200 in a box of 200 by 200 is
// scaled by 0.5 and set 50 down.
void fit(Image& image, Size box) {
    image.setScale(std::min(box.width / image.size().width, box.height / image.size().height));
    image.setPosition((box.width - image.width()) / 2, (box.height - image.height()) / 2);
}

} // namespace

PromoSprite::PromoSprite(const ImageFactory& images, const TimeController& time, Size box,
                         const Bitmap& picture, std::function<void()> open)
    : Node("promo") {
    Image* image = images.promoImage(*this, picture, PROMO_TEXTURE_ID, PROMO_TEXTURE_SIZE_MAX);
    if (image == nullptr) {
        setVisible(false);
        // Leaving here means that no listeners are added, so `wobble` never runs without a glow.
        return;
    }
    fit(*image, box);
    glow_ = *images.promoImageCopy(*this, picture, PROMO_TEXTURE_ID, PROMO_TEXTURE_SIZE_MAX);
    glow_->setBlend(Blend::Add);
    glow_->setAlpha(0);
    fit(*glow_, box);

    on<EnterFrame>([this, &time] { wobble(time.deltaTimeIndependent()); });
    onTouchEnd(*this, std::move(open));
}

// Width and height swing in opposite directions: at the peak the scale is 1.025 by 0.975 and the
// glow 0.3, at the trough 0.975 by 1.025 and 0. One full swing takes about 1,047 ms.
void PromoSprite::wobble(double milliseconds) {
    phase_ += RADIANS_PER_MS * milliseconds;
    const double swing = std::sin(phase_);
    setScale(1 + WOBBLE * swing, 1 - WOBBLE * swing);
    glow_->setAlpha(MEAN_GLOW * (1 + swing));
}

} // namespace lumora
