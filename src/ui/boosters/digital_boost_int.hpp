#pragma once

#include "ui/ui_kit.hpp"

namespace lumora {

/// The badge on a booster, centred on its origin: the stock, a plus sign in place of 0, or with an empty
/// value a cross.
class DigitalBoostInt : public Node {
public:
    DigitalBoostInt(const UiKit& kit, std::string_view value, bool useZero = false);
};

} // namespace lumora
