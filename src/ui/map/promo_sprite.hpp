#pragma once

#include "display/handle.hpp"
#include "display/image.hpp"

namespace lumora {

class Bitmap;
class ImageFactory;
class TimeController;

/// The picture of another of our games, wobbling and glowing in a box whose top-left corner is the origin.
class PromoSprite : public Node {
public:
    /// All promotions take turns on one square texture.
    static constexpr const char* PROMO_TEXTURE_ID = "promo_texture";
    static constexpr int PROMO_TEXTURE_SIZE_MAX = 512;

    /// With no picture it stays hidden. `open` is called at the end of any touch that began on the picture.
    PromoSprite(const ImageFactory& images, const TimeController& time, Size box, const Bitmap& picture,
                std::function<void()> open);

private:
    void wobble(double milliseconds);

    Handle<Image> glow_;
    double phase_ = 0;
};

} // namespace lumora
