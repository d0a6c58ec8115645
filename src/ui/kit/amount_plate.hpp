#pragma once

#include "ui/ui_kit.hpp"

namespace lumora {

/// The plate that says how many of a product there are, as wide as its text needs.
class AmountPlate : public Node {
public:
    AmountPlate(const UiKit& kit, std::string_view amount, bool useSignPrefix);
};

} // namespace lumora
