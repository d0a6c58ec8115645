#pragma once

#include "platform/clock.hpp"
#include "ui/ui_kit.hpp"

#include <array>

namespace lumora {

/// The three stars of a level in an arc around the origin, all empty at first.
class StarRow : public Node {
public:
    static constexpr int STARS = 3;

    explicit StarRow(const UiKit& kit);

    void light(int count);
    /// Drops them in one after another, each with its sound. `entering` is told where each will land, and
    /// `jingle` follows the last, for as long as `jingleOwner` lives, which may be longer than this row.
    void dropIn(int count, std::string_view jingle, const Lifetime& jingleOwner,
                const std::function<void(Point)>& entering = {});

    /// When the star after that many would enter.
    [[nodiscard]] static Millis entranceTime(int count);
    /// Where that star lands.
    [[nodiscard]] static Point centreOf(int star);

private:
    const UiKit& kit_;
    std::array<Image*, STARS> stars_{};
};

} // namespace lumora
