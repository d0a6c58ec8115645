#pragma once

#include "display/node.hpp"
#include "platform/signal.hpp"

namespace lumora {

/// The frame of an advert: it covers the stage, and has a button named "close" in its top right corner.
class FullscreenOverlay final : public Node {
public:
    FullscreenOverlay(std::string_view name, Size stage);

    /// In stage pixels.
    [[nodiscard]] Node& content() { return content_; }
    /// Removes the overlay.
    void close();

    /// Anywhere but on the button.
    Signal<> tapped;
    Signal<> closed;

private:
    Node& content_;
};

} // namespace lumora
