#pragma once

#include "ui/ui_kit.hpp"

namespace lumora {

/// The green button, named "buy", whose label is an optional prefix, a coin and a price.
class ButtonBuy : public Node {
public:
    ButtonBuy(const UiKit& kit, std::string_view price, double width, std::function<void()> listener,
              std::string_view prefix = {});

    [[nodiscard]] const std::string& text() const { return price_; }
    void setText(std::string_view price);
    [[nodiscard]] const std::string& prefixText() const { return prefix_; }
    void setPrefixText(std::string_view prefix);

private:
    void buildLine();

    const UiKit& kit_;
    std::string price_;
    std::string prefix_;
    Button& button_;
    Handle<Node> line_;
};

} // namespace lumora
