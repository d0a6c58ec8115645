#pragma once

#include <string_view>

// What bubbles up from the title screen.
namespace lumora {

/// The title screen's Play, for the map and the level where the player left off.
struct MenuPlay {
    static constexpr std::string_view NAME = "MenuPlay";
};

/// In place of `MenuPlay` on the very first launch.
struct MenuPlayFirstLevel {
    static constexpr std::string_view NAME = "MenuPlayFirstLevel";
};

/// Asks to log in to the social network, or out of it.
struct MenuConnectClick {
    static constexpr std::string_view NAME = "MenuConnectClick";
};

/// The entrance has ended: the moment for a gift, if one is due.
struct MenuFreeBonusDialogShow {
    static constexpr std::string_view NAME = "MenuFreeBonusDialogShow";
};

} // namespace lumora
