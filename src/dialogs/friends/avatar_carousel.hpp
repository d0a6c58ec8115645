#pragma once

#include "ui/ui_kit.hpp"

namespace lumora {

class AvatarManager;

/// Shows one built-in avatar at the origin, between the arrows "previous" and "next".
class AvatarCarousel : public Node {
public:
    AvatarCarousel(const UiKit& kit, AvatarManager& avatars, int shown);

    [[nodiscard]] int shown() const { return shown_; }

private:
    Button& addArrow(const UiKit& kit, std::string_view name, int step);
    void enableArrows();

    int shown_;
    Node& strip_;
    Button& previous_;
    Button& next_;
};

} // namespace lumora
