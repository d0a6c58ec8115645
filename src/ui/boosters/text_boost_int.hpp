#pragma once

#include "ui/ui_kit.hpp"

namespace lumora {

/// The plate with a word on it that hangs under a free booster. Its origin is the middle of its top edge.
class TextBoostInt : public Node {
public:
    TextBoostInt(const UiKit& kit, std::string_view value);
};

} // namespace lumora
