#pragma once

#include "display/handle.hpp"
#include "display/image.hpp"

namespace lumora {

class TimeController;

/// The picture of another of our games, wobbling and glowing in a box whose top-left corner is the origin.
class PromoSprite : public Node {
public:
    /// With no picture it stays hidden. `open` is called at the end of any touch that began on the picture.
    PromoSprite(const TimeController& time, Size box, const Texture& picture, std::function<void()> open);

private:
    void wobble(double milliseconds);

    Handle<Image> glow_;
    double phase_ = 0;
};

} // namespace lumora
