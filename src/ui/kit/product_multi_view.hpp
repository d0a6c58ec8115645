#pragma once

#include "ui/ui_kit.hpp"

namespace lumora {

/// A product and its bonus items in a row, centred on the origin.
class ProductMultiView : public Node {
public:
    struct Item {
        std::string texture;
        std::string amount;
    };

    /// The first item is the main one.
    ProductMultiView(const UiKit& kit, const std::vector<Item>& items, bool useSignPrefix = true);

    /// How much further down than under a `ProductView` a dialog must put what follows.
    [[nodiscard]] double extraHeight() const { return extraHeight_; }

private:
    double extraHeight_;
};

} // namespace lumora
