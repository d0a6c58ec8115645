#pragma once

#include "ui/ui_kit.hpp"

#include <array>

namespace lumora {

class AnimSprite;

/// The help pages side by side, with the one in view around the origin and the arrows "previous" and "next"
/// at its sides. A page is made when an arrow first leads to it, and plays only while it rests in view.
class HelpCarousel : public Node {
public:
    static constexpr int HELP_FRAME = 15;

    /// Fades in on the first page.
    explicit HelpCarousel(const UiKit& kit);

private:
    Button& addArrow(std::string_view name, int step);
    void turn(int step);
    void buildCurrentPage();
    void settle();
    void enableArrows();

    const UiKit& kit_;
    Node& strip_;
    Button& previous_;
    Button& next_;
    std::array<Handle<AnimSprite>, HELP_FRAME> pages_;
    int current_ = 0;
};

} // namespace lumora
