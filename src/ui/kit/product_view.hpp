#pragma once

#include "ui/ui_kit.hpp"

namespace lumora {

/// One product on its plaque, centred on the origin. An empty amount gets no plate.
class ProductView : public Node {
public:
    ProductView(const UiKit& kit, std::string_view boosterTextureName, std::string_view amountString = {},
                bool useSignPrefix = true);
};

} // namespace lumora
