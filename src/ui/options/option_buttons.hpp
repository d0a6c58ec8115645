#pragma once

#include "ui/ui_kit.hpp"

namespace lumora {

/// The two switches that the options panel and the options dialog share.
enum class Toggle { Music, Sound };

/// A round green button, named "music" or "sound", whose icon shows its state. A tap flips it and tells
/// `changed`.
Button& addToggleButton(const UiKit& kit, Node& parent, Toggle toggle, bool on,
                        std::function<void(bool)> changed);

/// A round button with one of the options' icons.
Button& addOptionButton(const UiKit& kit, Node& parent, std::string_view name, std::string_view icon,
                        Rgb tint);

} // namespace lumora
