#pragma once

#include "ui/ui_kit.hpp"

namespace lumora {

/// A product's icon. Coins are drawn smaller than boosters, so they are enlarged to look as weighty.
Image& addProductIcon(const UiKit& kit, Node& parent, std::string_view texture, Point centre, double scale);

/// One product on its plaque, centred on the origin. An empty amount gets no plate.
class ProductView : public Node {
public:
    ProductView(const UiKit& kit, std::string_view boosterTextureName, std::string_view amountString = {},
                bool useSignPrefix = true);
};

} // namespace lumora
