#include "dialogs/parts/dialog_buttons.hpp"

#include "core/text/local.hpp"

namespace lumora {
namespace {

/// At the usual scale of a small button, its sign has its own size.
constexpr double ICON_SCALE = 1 / IconButtonLook{}.scale;

constexpr double CONNECT_ICON_SCALE = 0.5;
constexpr double CONNECT_ICON_ROOM = 170;
constexpr double CONNECT_FONT_SIZE = 124;

} // namespace

Button& addIconButton(const UiKit& kit, Node& parent, std::string_view name, const IconButtonLook& look) {
    Button& button = kit.roundButton(parent, name, look.tint);
    button.setScale(look.scale);
    Image& icon = kit.icon(button, look.icon);
    icon.setScale(look.mirrored ? -ICON_SCALE : ICON_SCALE, ICON_SCALE);
    icon.setTint(look.iconTint);
    return button;
}

Button& addConnectButton(const UiKit& kit, Node& parent, std::string_view name, std::string_view captionId,
                         double width) {
    Button& button = kit.textButton(parent, name, kit.local.text(captionId), width,
                                    assets::UI_COLOR_BLUECONNECT, CONNECT_FONT_SIZE);
    TextField& caption = *button.caption();
    const Size box = caption.size();
    caption.setSize(box.width - CONNECT_ICON_ROOM, box.height);
    caption.setX(caption.x() + CONNECT_ICON_ROOM);
    // Next to the words, however short they are, so that the pair stands in the middle.
    Image& icon = kit.picture(button.face(), assets::MENU_BUTTON_CONNECT_ICON, {}, CONNECT_ICON_SCALE);
    const double left = caption.x() + caption.textBounds().x - CONNECT_ICON_ROOM;
    icon.setPosition(left + icon.width() / 2, box.height / 2);
    return button;
}

} // namespace lumora
