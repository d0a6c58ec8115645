/*
 * Lays a prefix, a coin and a price out in one line on a button's face. The button is made once
 * with an empty label of its own; each change of text rebuilds the line from the stored strings,
 * so either can change without the other.
 */
#include "ui/kit/button_buy.hpp"

#include "core/product_id.hpp"

namespace lumora {
namespace {

constexpr double SCALE = 0.8;
constexpr double LINE_Y = 126;
constexpr double LINE_HEIGHT = 200;
constexpr double LINE_MARGIN = 60;
constexpr double COIN_SCALE = 0.6;
constexpr double GAP_AFTER_PREFIX = 80;
constexpr double GAP_AFTER_COIN = 40;
constexpr TextStyle PREFIX_STYLE{.size = assets::UI_FONT_BUTTONSIZE};
constexpr TextStyle PRICE_STYLE{.size = assets::UI_FONT_BUTTONSIZE + 16};

} // namespace

ButtonBuy::ButtonBuy(const UiKit& kit, std::string_view price, double width, std::function<void()> listener,
                     std::string_view prefix)
    : kit_(kit),
      price_(price),
      prefix_(prefix),
      button_(kit.textButton(*this, "buy", "", width, assets::UI_COLOR_DIALOG_YES)) {
    button_.setScale(SCALE);
    kit.onClick(button_, std::move(listener));
    buildLine();
}

void ButtonBuy::setText(std::string_view price) {
    price_ = price;
    buildLine();
}

void ButtonBuy::setPrefixText(std::string_view prefix) {
    prefix_ = prefix;
    buildLine();
}

void ButtonBuy::buildLine() {
    // Removes the previous line, or the new one would be drawn over it.
    line_.remove();
    Node& line = button_.face().add();
    line_ = line;

    double x = 0;
    if (!prefix_.empty()) {
        x = kit_.snugLabel(line, prefix_, LINE_HEIGHT, PREFIX_STYLE).width() + GAP_AFTER_PREFIX;
    }
    Image& coin = kit_.picture(line, assets::boosterIcon(PRODUCT_COIN), {}, COIN_SCALE);
    coin.setPosition(x + coin.width() / 2, LINE_HEIGHT / 2);
    // With a prefix 100 wide and a coin 90 wide, the coin starts at 180 and the price at 310.
    kit_.snugLabel(line, price_, LINE_HEIGHT, PRICE_STYLE).setX(x + coin.width() + GAP_AFTER_COIN);

    const double width = button_.size().width;
    // Needs the finished line, as its centre depends on the parts.
    line.centrePivot();
    line.setPosition(width / 2, LINE_Y);
    // Shrinks a long line but never enlarges a short one: on a button 500 wide, 380 is free, so a
    // line of 475 is scaled to 0.8.
    line.setScale(std::min(1.0, (width - 2 * LINE_MARGIN) / line.width()));
}

} // namespace lumora
