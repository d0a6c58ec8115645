/*
 * Makes the round buttons for the settings. A toggle keeps its state inside its own click handler,
 * starting from the value passed in, and reports each change through the callback.
 */
#include "ui/options/option_buttons.hpp"

namespace lumora {
namespace {

std::string_view iconOf(Toggle toggle, bool on) {
    if (toggle == Toggle::Music) {
        return on ? assets::OPTIONS_BUTTON_MUSICONICON : assets::OPTIONS_BUTTON_MUSICOFFICON;
    }
    return on ? assets::OPTIONS_BUTTON_SOUNDONICON : assets::OPTIONS_BUTTON_SOUNDOFFICON;
}

} // namespace

Button& addToggleButton(const UiKit& kit, Node& parent, Toggle toggle, bool on,
                        std::function<void(bool)> changed) {
    Button& button =
        kit.roundButton(parent, toggle == Toggle::Music ? "music" : "sound", assets::UI_COLOR_GREEN);
    Image& icon = kit.icon(button, iconOf(toggle, on));
    icon.setAlpha(assets::UI_ALPHA_OPTIONS_BUTTONS);
    // The handler is `mutable` because it flips its own copy of `on`. That copy is the only state,
    // so a setting changed elsewhere does not reach the icon. The icon and the image factory are
    // held by reference and must live as long as the handler.
    kit.onClick(button, [&images = kit.images, &icon, toggle, on, changed = std::move(changed)]() mutable {
        on = !on;
        icon.setTexture(images.uiTexture(iconOf(toggle, on)));
        // The switched-off faces are larger than the signs.
        icon.centrePivot();
        // The callback gets the new state, after the icon has changed: a tap on a switch that is
        // on passes false.
        changed(on);
    });
    return button;
}

Button& addOptionButton(const UiKit& kit, Node& parent, std::string_view name, std::string_view icon,
                        Rgb tint) {
    Button& button = kit.roundButton(parent, name, tint);
    kit.icon(button, icon).setAlpha(assets::UI_ALPHA_OPTIONS_BUTTONS);
    return button;
}

} // namespace lumora
