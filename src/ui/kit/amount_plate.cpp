#include "ui/kit/amount_plate.hpp"

namespace lumora {
namespace {

constexpr double PADDING = 120;
constexpr double NARROWEST = 192;
constexpr double TEXT_HEIGHT = 164;
constexpr TextStyle STYLE{.size = 110, .colour = assets::UI_COLOR_MAGENTADARK};
/// What a prize that is not drawn yet shows, on a badge of its own, so that it reads as a secret.
constexpr std::string_view UNKNOWN = "?";
constexpr TextStyle UNKNOWN_STYLE{.size = 104, .colour = WHITE};

} // namespace

AmountPlate::AmountPlate(const UiKit& kit, std::string_view amount, bool useSignPrefix) {
    if (amount == UNKNOWN) {
        Image& badge = kit.picture(*this, assets::DIALOG_PRODUCTS_AMOUNT_MYSTERY);
        badge.setPosition(NARROWEST / 2, badge.size().height / 2);
        kit.snugLabel(*this, std::string(useSignPrefix ? "+" : "").append(amount), TEXT_HEIGHT, UNKNOWN_STYLE)
            .setSize(NARROWEST, TEXT_HEIGHT);
        return;
    }
    NineSlice& plate =
        kit.panel(*this, assets::DIALOG_PRODUCTS_AMOUNT, assets::DIALOG_PRODUCTS_AMOUNTRECT, {});
    TextField& text =
        kit.snugLabel(*this, std::string(useSignPrefix ? "+" : "").append(amount), TEXT_HEIGHT, STYLE);
    const double width = std::max(std::trunc(text.size().width + PADDING), NARROWEST);
    plate.setSize(width, plate.texture().height());
    text.setSize(width, TEXT_HEIGHT);
}

} // namespace lumora
