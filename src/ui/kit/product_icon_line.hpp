#pragma once

#include "ui/ui_kit.hpp"

namespace lumora {

/// A tinted ribbon with one line on it, centred on the origin so that a shop can turn it across a corner.
class ProductIconLine : public Node {
public:
    static constexpr double DEFAULT_WIDTH = 310;

    /// The plate's look: a ribbon with tails, or a sash whose ends are cut at a right diagonal to it.
    enum class Plate { Ribbon, Sash };

    ProductIconLine(const UiKit& kit, std::string_view text, Rgb colour, double width = DEFAULT_WIDTH,
                    Plate plate = Plate::Ribbon);

    [[nodiscard]] const std::string& text() const { return field_->text(); }
    void setText(std::string_view text) { field_->setText(text); }

private:
    Handle<TextField> field_;
};

} // namespace lumora
