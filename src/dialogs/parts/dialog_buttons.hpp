#pragma once

#include "ui/ui_kit.hpp"

namespace lumora {

/// A small round button with a tinted sign on it.
struct IconButtonLook {
    std::string_view icon;
    Rgb tint = WHITE;
    Rgb iconTint = WHITE;
    double scale = 0.539;
    bool mirrored = false;
};

inline constexpr IconButtonLook CLOSE_BUTTON{assets::DIALOG_CLOSE_ICON, assets::UI_COLOR_REDMAGENTA,
                                             assets::UI_COLOR_REDMAGENTALIGHT};

Button& addIconButton(const UiKit& kit, Node& parent, std::string_view name, const IconButtonLook& look);

/// The blue button of the social network: its icon, and then the caption.
Button& addConnectButton(const UiKit& kit, Node& parent, std::string_view name, std::string_view captionId,
                         double width);

} // namespace lumora
