#pragma once

#include <string_view>

// What a story scene dispatches, and the level hears on it.
namespace lumora {

/// The scene has faded in, and covers the screen. One that is shown without a fade sends none.
struct CutSceneShow {
    static constexpr std::string_view NAME = "CutSceneShow";
};

/// The player has pressed Continue, and the scene begins to fade out.
struct CutSceneHide {
    static constexpr std::string_view NAME = "CutSceneHide";
};

/// The scene has faded out, and is about to remove itself.
struct CutSceneExit {
    static constexpr std::string_view NAME = "CutSceneExit";
};

} // namespace lumora
