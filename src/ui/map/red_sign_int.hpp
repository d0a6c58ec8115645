#pragma once

#include "ui/ui_kit.hpp"

namespace lumora {

/// The round badge on the corner of a map button: a number or "!". It starts red and pulsing.
class RedSignInt : public Node {
public:
    static constexpr Rgb COLOR_RED = assets::UI_COLOR_RED0;
    static constexpr Rgb COLOR_GREEN = assets::UI_COLOR_GREENMID2;

    /// It takes its place beside a button that is centred on the parent's origin.
    explicit RedSignInt(const UiKit& kit, std::string_view value = {});

    [[nodiscard]] const std::string& value() const { return value_; }
    void setValue(std::string_view value);
    [[nodiscard]] Rgb color() const { return back_.tint(); }
    void setColor(Rgb colour) { back_.setTint(colour); }
    [[nodiscard]] bool animation() const { return tweening(); }
    void setAnimation(bool pulsing);

private:
    const UiKit& kit_;
    std::string value_;
    Image& back_;
    Handle<Node> glyphs_;
};

} // namespace lumora
